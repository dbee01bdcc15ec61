#pragma once
// What a routine can wait for (co_await inside a Task):
//   NextFrame       the frame pass of a later frame than the one it was asked in
//   FrameEnd        the next end-of-frame pass (after drawing); asked during that pass, the next frame's
//   NextFixedStep   the next fixed-step pass
//   GameSeconds{t}  the first frame pass whose scaled game time is at least now + t
//   RealSeconds{t}  the same on unscaled time (it runs while the game is paused by a time scale of 0)
//   Until{pred}     the first frame pass at which pred() returns true
//   CurrentRoutine  does not suspend; gives the routine's id and scheduler
// t is rounded to the nearest tick. A wait of 0 ticks (t < 1/600 s) is due at the next frame pass: in
// the same frame when asked before that frame's pass, otherwise in the next frame. Until does not test
// its predicate when asked, only at frame passes, so a routine looping on Until always yields a frame.
// A wait asked during a pass of its own kind is never resumed by that pass.

#include <coroutine>
#include <cstdint>

#include "platform/time/Task.h"

namespace PX::Platform {

namespace detail {
enum class WaitKind : std::uint8_t { FixedStep, NextFrame, GameSeconds, RealSeconds, Until, FrameEnd };
using WaitTest = bool (*)(void* subject);
void SuspendRoutine(Task::Handle waiting, WaitKind kind, double seconds);
void SuspendRoutineUntil(Task::Handle waiting, WaitTest test, void* subject);
}  // namespace detail

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const { detail::SuspendRoutine(h, detail::WaitKind::NextFrame, 0.0); }
  void await_resume() const noexcept {}
};

struct FrameEnd {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const { detail::SuspendRoutine(h, detail::WaitKind::FrameEnd, 0.0); }
  void await_resume() const noexcept {}
};

struct NextFixedStep {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const { detail::SuspendRoutine(h, detail::WaitKind::FixedStep, 0.0); }
  void await_resume() const noexcept {}
};

struct GameSeconds {
  double seconds = 0.0;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const {
    detail::SuspendRoutine(h, detail::WaitKind::GameSeconds, seconds);
  }
  void await_resume() const noexcept {}
};

struct RealSeconds {
  double seconds = 0.0;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const {
    detail::SuspendRoutine(h, detail::WaitKind::RealSeconds, seconds);
  }
  void await_resume() const noexcept {}
};

// Pred is any callable returning bool, kept by value inside the awaiting frame: a lambda capturing by
// reference is fine (it is not itself a coroutine). A Pred with a destructor (std::function) must not be
// a temporary in the co_await expression under g++ 12: wrap it, `Until{std::ref(pred)}`, or name the
// awaitable, `Until wait{pred}; co_await wait;`.
template <class Pred>
struct Until {
  Pred pred;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) { detail::SuspendRoutineUntil(h, &Until::Test, this); }
  void await_resume() const noexcept {}

 private:
  static bool Test(void* self) { return static_cast<bool>(static_cast<Until*>(self)->pred()); }
};
template <class Pred>
Until(Pred) -> Until<Pred>;

// What a routine learns about itself.
struct RoutineContext {
  Scheduler* scheduler = nullptr;
  RoutineId id = kNoRoutine;

  // True once Stop was asked for this routine (by itself or another); the routine should return.
  bool StopRequested() const;
};

struct CurrentRoutine {
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Task::Handle h) noexcept {
    context = {h.promise().GetScheduler(), h.promise().Routine()};
    return false;  // carry straight on
  }
  RoutineContext await_resume() const noexcept { return context; }

  RoutineContext context;
};

}  // namespace PX::Platform
