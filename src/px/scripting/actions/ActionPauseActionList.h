#pragma once
// "Pause or resume": pauses the target list or asset (it stops once the actions running in it have
// finished) or resumes it where it paused, optionally running the paused actions again. With willWait a
// pause waits until the target has finished pausing.

#include <vector>

#include <memory>

#include "px/scripting/Action.h"
#include "px/scripting/ActionDataLinks.h"
#include "px/scripting/ActionListTarget.h"
#include "px/scripting/PauseResume.h"

namespace PX {

class ActionPauseActionList : public Action {
  PX_ACTION(ActionPauseActionList, Action)

  PauseResume pauseResume = PauseResume::Pause;
  ActionListTarget target;
  bool rerunPausedActions = false;

  ActionPauseActionList();
  static std::unique_ptr<ActionPauseActionList> CreateNew_Pause(ActionList* list,
                                                                bool waitUntilFinish = false);
  static std::unique_ptr<ActionPauseActionList> CreateNew_Resume(ActionList* list,
                                                                 bool rerunPausedActions = false);

  void AssignValues(Parameters parameters) override;
  float Run() override;

  void CollectDataLinks(ActionDataLinks& links) const override { links.List(target, "its target"); }

  void VisitFields(FieldVisitor& v) override;

 private:
  void PauseTarget();
  bool TargetsStillPausing() const;

  std::vector<Ref<ActionList>> pausing_;
};

}  // namespace PX
