#pragma once
// "Engine: Check platform": passes when the game runs on the chosen platform: a desktop computer, a phone
// or tablet, or one operating system. The engine says what it runs on; a headless run is the desktop it
// was built for unless its configuration says otherwise.

#include <memory>

#include "px/scripting/ActionCheck.h"
#include "px/scripting/PlatformType.h"

namespace PX {

class ActionPlatformCheck : public ActionCheck {
  PX_ACTION(ActionPlatformCheck, ActionCheck)

  PlatformType platformType = PlatformType::Desktop;

  ActionPlatformCheck();
  static std::unique_ptr<ActionPlatformCheck> CreateNew(PlatformType platformToCheck);

  bool CheckCondition() override;

  void VisitFields(FieldVisitor& v) override;
};

}  // namespace PX
