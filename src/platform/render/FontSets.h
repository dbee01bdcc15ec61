#pragma once
// The designers' font sets ("fonts/FontSets.json"): each names its faces in fallback order. A code point
// is drawn with the set's first face that has it; faces that list the text's language come first (so
// Chinese text takes its punctuation from a Chinese face). Font files are looked up in the game's data
// folder, then in the system's font folders; none ship with the game.

#include <string>
#include <vector>

#include "platform/world/Reflected.h"

namespace PX::Platform {

class FieldVisitor;

struct FontFace {
  // A font file (.ttf, .otf, .ttc): a path under the data folder, or a file name found in the system's
  // font folders.
  std::string file;
  // The bold face's file; empty synthesises bold from `file`.
  std::string boldFile;
  // The face inside a collection (.ttc).
  int index = 0;
  // Primary language subtags ("zh") for which this face comes first.
  std::vector<std::string> languages;

  void VisitFields(FieldVisitor& v);
};

struct FontSet {
  std::string name;
  std::vector<FontFace> faces;

  void VisitFields(FieldVisitor& v);
};

class FontSets final : public Reflected {
  PX_TYPE(FontSets, Reflected)

 public:
  static constexpr const char* kFile = "fonts/FontSets.json";
  static constexpr const char* kDefaultSet = "Default";

  std::vector<FontSet> fontSets;

  // DejaVu Sans (Latin, Greek, Cyrillic, Hebrew, Arabic) then WenQuanYi Micro Hei (Chinese first).
  static FontSets BuiltIn();
  const FontSet* Find(const std::string& name) const;

  void VisitFields(FieldVisitor& v) override;
};

}  // namespace PX::Platform
