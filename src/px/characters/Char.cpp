#include "px/characters/Char.h"

#include <vector>

#include "px/core/KickStarter.h"
#include "px/speech/RuntimeLanguages.h"

namespace PX {

std::string Char::GetTranslatableString() const {
  return speechLabel.empty() ? Name() : speechLabel;
}

std::string Char::GetName(int language) const {
  std::string name = GetTranslatableString();
  if (language <= 0 || GetTranslationID() < 0) return name;
  const RuntimeLanguages* languages = KickStarter::runtimeLanguages();
  if (!languages) return name;
  std::vector<std::string> translations = languages->GetTranslations(GetTranslationID());
  const auto index = static_cast<std::size_t>(language - 1);
  if (index >= translations.size() || translations[index].empty()) return name;
  return translations[index];
}

void Char::SetName(const std::string& newName, int newLineID) {
  speechLabel = newName;
  displayLineID = newLineID >= 0 ? newLineID : lineID;
}

void Char::Created() {
  Super::Created();
  displayLineID = lineID;
}

void Char::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, animationEngine, customAnimationClass, speechLabel, lineID, speechColor, walkSpeedScale,
            runSpeedScale, reverseSpeedFactor, turnSpeed, acceleration, deceleration, turnBeforeWalking,
            runDistanceThreshold, antiGlideMode, retroPathfinding, turningAngleThreshold, sortingMapScale,
            spriteChild, idleAnimSprite, walkAnimSprite, runAnimSprite, talkAnimSprite, spriteDirection,
            doDirections, doDiagonals, frameFlipping, spriteScale, lockScale, lockDirection, headTurnSpeed);
}

}  // namespace PX
