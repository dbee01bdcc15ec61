#pragma once
// "Engine: Change timescale": sets how fast game time runs (1 normal, 0 stands still), at once or blended
// over blendTime seconds of real time; with willWait the branch waits for the blend to end. The new speed
// is also the one un-pausing goes back to; while the game is paused only that is changed.

#include <memory>

#include "platform/time/Task.h"
#include "px/scripting/Action.h"

namespace PX {

class ActionTimescale : public Action {
  PX_ACTION(ActionTimescale, Action)

  float timeScale = 1.f;
  int parameterID = -1;   // a Float parameter that gives the time scale instead
  float blendTime = 0.f;  // seconds of real time; 0 changes at once

  ActionTimescale();
  static std::unique_ptr<ActionTimescale> CreateNew(float newTimeScale, float transitionTime = 0.f,
                                                    bool waitUntilFinish = false);

  void AssignValues(Parameters parameters) override;
  float Run() override;
  void Skip() override;

  void VisitFields(FieldVisitor& v) override;

 private:
  static Platform::Task Blend(float from, float to, double seconds);

  float runtimeTimeScale_ = 1.f;
  Platform::RoutineId blend_ = Platform::kNoRoutine;
};

}  // namespace PX
