/*
 * Looks up the prefix's text in a language by its line.
 */
#include "px/interaction/HotspotPrefix.h"

#include "px/core/LanguageText.h"

namespace PX {

std::string HotspotPrefix::GetLabel(int language) const {
  return LanguageText::Translate(label, lineID, language);
}

}  // namespace PX
