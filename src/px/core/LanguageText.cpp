/*
 * Looks up translations through the run-time languages component and joins label parts. The
 * returning CombineLanguageString goes through the one that fills `out`, so the joining rule is
 * kept in one place.
 */
#include "px/core/LanguageText.h"

#include "px/core/KickStarter.h"
#include "px/speech/RuntimeLanguages.h"

namespace PX {

std::string LanguageText::Translate(const std::string& text, int lineID, int language) {
  if (language <= 0 || lineID < 0) return text;
  RuntimeLanguages* languages = KickStarter::runtimeLanguages();
  return languages ? languages->GetTranslation(text, lineID, language) : text;
}

std::string LanguageText::CombineLanguageString(std::string_view a, std::string_view b,
                                                bool separateWithSpace) {
  std::string out;
  CombineLanguageString(a, b, separateWithSpace, out);
  return out;
}

void LanguageText::CombineLanguageString(std::string_view a, std::string_view b, bool separateWithSpace,
                                         std::string& out) {
  // `out` is emptied before the parts are read, so neither view may point into it.
  out.clear();
  if (a.empty()) {
    out.append(b);
    return;
  }
  out.append(a);
  if (b.empty()) return;
  if (separateWithSpace) out.push_back(' ');
  out.append(b);
}

}  // namespace PX
