/*
 * Changes the engine clock's time scale, either directly or through a coroutine that the engine's
 * scheduler steps each frame. Run records the target speed with the player input, starts the blend
 * and, when waiting, is called again until the scheduler no longer runs it. Skip drops any blend
 * and goes straight to the target. AssignValues must come before both, since they use the runtime
 * scale it sets.
 */
#include "px/scripting/actions/ActionTimescale.h"

#include <algorithm>

#include "platform/app/Engine.h"
#include "platform/time/Awaitables.h"
#include "px/core/KickStarter.h"
#include "px/core/Resources.h"
#include "px/core/StateHandler.h"
#include "px/interaction/PlayerInput.h"
#include "px/scripting/ParameterBinding.h"

namespace PX {

namespace {

// Normal speed stands in when there is no active engine.
float ClockScale() {
  Platform::Engine* engine = Resources::ActiveEngine();
  return engine ? engine->GetClock().TimeScale() : 1.f;
}

// A paused game keeps its clock stopped; it resumes at the speed player input keeps.
void SetClockScale(float scale) {
  StateHandler* handler = KickStarter::stateHandler();
  if (handler && handler->IsPaused()) return;
  if (Platform::Engine* engine = Resources::ActiveEngine()) engine->GetClock().SetTimeScale(scale);
}

double UnscaledTime() {
  Platform::Engine* engine = Resources::ActiveEngine();
  return engine ? engine->GetClock().UnscaledTime() : 0.0;
}

Platform::Scheduler* Scheduler() {
  Platform::Engine* engine = Resources::ActiveEngine();
  return engine ? &engine->GetScheduler() : nullptr;
}

}  // namespace

ActionTimescale::ActionTimescale() {
  DescribeKind("ActionTimescale");
}

std::unique_ptr<ActionTimescale> ActionTimescale::CreateNew(float newTimeScale, float transitionTime,
                                                            bool waitUntilFinish) {
  auto action = std::make_unique<ActionTimescale>();
  action->timeScale = newTimeScale;
  action->blendTime = transitionTime;
  action->willWait = waitUntilFinish;
  return action;
}

void ActionTimescale::AssignValues(Parameters parameters) {
  runtimeTimeScale_ = timeScale;
  if (CheckParameterType(parameters, parameterID, {ParameterType::Float}, "timeScale"))
    runtimeTimeScale_ = ParameterBinding::AssignFloat(parameters, parameterID, timeScale);
}

float ActionTimescale::Run() {
  Platform::Scheduler* scheduler = Scheduler();
  if (isRunning) {
    // Later calls only poll the blend, so the wait also ends if the routine was stopped or the
    // scheduler is gone.
    if (scheduler && scheduler->IsRunning(blend_)) return defaultPauseTime;
    isRunning = false;
    return 0.f;
  }
  // Stored before any blending, so un-pausing midway finds the final speed and not a passing one.
  if (PlayerInput* input = KickStarter::playerInput()) input->timeScale = runtimeTimeScale_;
  // Blend divides by its duration, so zero or less must be handled here; without a scheduler
  // nothing could step a blend.
  if (blendTime <= 0.f || !scheduler) {
    SetClockScale(runtimeTimeScale_);
    return 0.f;
  }
  // An earlier run that did not wait may have left its blend going, and two routines would then
  // set the clock in turn every frame.
  if (scheduler->IsRunning(blend_)) scheduler->Stop(blend_);
  blend_ = scheduler->Start(Blend(ClockScale(), runtimeTimeScale_, blendTime));
  if (!willWait) return 0.f;
  isRunning = true;
  return defaultPauseTime;
}

void ActionTimescale::Skip() {
  // The blend has to stop first, or its next step would overwrite the final speed set below.
  if (Platform::Scheduler* scheduler = Scheduler(); scheduler && scheduler->IsRunning(blend_))
    scheduler->Stop(blend_);
  isRunning = false;
  if (PlayerInput* input = KickStarter::playerInput()) input->timeScale = runtimeTimeScale_;
  SetClockScale(runtimeTimeScale_);
}

// Eases linearly on real time, so the blend takes as long whatever speed it passes through.
Platform::Task ActionTimescale::Blend(float from, float to, double seconds) {
  // Going from 1 to 0.5 over 2 seconds, 0.5 seconds in gives progress 0.25 and a scale of 0.875.
  // The clamp to 1 keeps a late frame from overshooting. The routine works on its own copies of
  // the values and does not touch the action object.
  const double start = UnscaledTime();
  for (;;) {
    co_await Platform::NextFrame{};
    const double progress = std::min(1.0, (UnscaledTime() - start) / seconds);
    SetClockScale(static_cast<float>(from + (to - from) * progress));
    if (progress >= 1.0) co_return;
  }
}

void ActionTimescale::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, timeScale, parameterID, blendTime);
}

}  // namespace PX
