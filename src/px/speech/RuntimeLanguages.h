#pragma once
// The languages and translations during play.

#include <string>
#include <vector>

#include "px/core/Framework.h"

namespace PX {

class RuntimeLanguages : public Component {
  PX_TYPE(RuntimeLanguages, Component)

  // The line's text in each language after the first; none until translations are loaded.
  virtual std::vector<std::string> GetTranslations(int /*lineID*/) const { return {}; }
  // The line's text in the current language; empty until translations are loaded.
  virtual std::string GetCurrentLanguageText(int /*lineID*/) const { return {}; }
  // The text of a line in a language (0: the designers' own); the untranslated text until translations
  // are loaded, and whenever the line has none.
  virtual std::string GetTranslation(const std::string& original, int /*lineID*/, int /*language*/) const {
    return original;
  }
  // Whether the language reads right to left; none does until languages are loaded.
  virtual bool LanguageReadsRightToLeft(int /*language*/) const { return false; }
  // Run start-up, called by the state handler when the persistent engine object is made.
  virtual void OnAwake() {}
};

}  // namespace PX
