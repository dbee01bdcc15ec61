#pragma once
// "Custom: Unlock Steam Achievement": would unlock an achievement in an online store; this game has no
// store link, so it finishes at once. The achievement's name is kept so that data naming one loads.

#include <string>

#include "px/scripting/Action.h"

namespace PX {

class ActionUnlockAchievement : public Action {
  PX_ACTION(ActionUnlockAchievement, Action)

  std::string achievementName;

  ActionUnlockAchievement() { DescribeKind("ActionUnlockAchievement"); }

  float Run() override { return 0.f; }

  void VisitFields(FieldVisitor& v) override {
    Super::VisitFields(v);
    PX_FIELDS(v, achievementName);
  }
};

}  // namespace PX
