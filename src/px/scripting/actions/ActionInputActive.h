#pragma once
// "Input: Toggle active": turns one of the settings' active inputs (a button or axis that runs an action
// list) on or off, by its ID. An ID no active input has is reported and changes nothing.

#include <string>

#include "px/core/KickStarter.h"
#include "px/core/RecordKinds.h"
#include "px/core/SettingsManager.h"
#include "px/scripting/Action.h"

namespace PX {

enum class ActiveInputChange { Enable = 0, Disable = 1 };
PX_ENUM_NAMES(ActiveInputChange, Enable, Disable)

class ActionInputActive : public Action {
  PX_ACTION(ActionInputActive, Action)

  int activeInputID = 0;
  ActiveInputChange changeType = ActiveInputChange::Enable;

  ActionInputActive() { DescribeKind("ActionInputActive"); }

  float Run() override {
    SettingsManager* settings = KickStarter::settingsManagerForRun();
    if (settings)
      for (ActiveInput& input : settings->activeInputs)
        if (input.ID == activeInputID) {
          input.SetEnabled(changeType == ActiveInputChange::Enable);
          return 0.f;
        }
    LogWarning("There is no active input with ID " + std::to_string(activeInputID) + "; nothing changed.");
    return 0.f;
  }

  void VisitFields(FieldVisitor& v) override {
    Super::VisitFields(v);
    v.RecordID("activeInputID", activeInputID, RecordKinds::kActiveInput);
    PX_FIELDS(v, changeType);
  }
};

}  // namespace PX
