#pragma once
// Anything that owns texts designers translate (a hotspot's name, a menu's labels, a character's name):
// each of its texts, by index, with the line it is stored under.

#include <string>

#include "px/speech/PX_TextType.h"

namespace PX {

class ITranslatable {
 public:
  virtual ~ITranslatable() = default;
  // The designers' own text at that index.
  virtual std::string GetTranslatableString(int index) const = 0;
  // The line ID the text is translated under; -1 when it has none.
  virtual int GetTranslationID(int index) const = 0;
  // The kind of text, which decides whether it is translated at all.
  virtual PX_TextType GetTranslationType(int index) const = 0;
};

}  // namespace PX
