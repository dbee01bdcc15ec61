#pragma once
// Text routines the framework shares for shown text: a designer's text in a language, and two label parts
// joined.

#include <string>
#include <string_view>

namespace PX {

class LanguageText {
 public:
  // The text in that language: unchanged for language 0 (the designers' own) or without a line; else the
  // run-time languages' translation of the line, which falls back to the text itself.
  static std::string Translate(const std::string& text, int lineID, int language);
  // Joins two parts of a label, with one space between them when separateWithSpace is set; either part
  // empty gives the other. The parts are joined in logical (reading) order in every language: the text
  // layout orders right-to-left text when it is drawn, so no swap is made here.
  static std::string CombineLanguageString(std::string_view a, std::string_view b, bool separateWithSpace);
  // The same into `out`, reusing its storage.
  static void CombineLanguageString(std::string_view a, std::string_view b, bool separateWithSpace,
                                    std::string& out);
};

}  // namespace PX
