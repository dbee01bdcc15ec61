#pragma once
// Runs routines (Tasks). Start runs a routine at once up to its first wait; the engine's frame then
// resumes waiters in three passes, in this order of the frame:
//   ResumeFixedStep  once per fixed step    NextFixedStep
//   ResumeFrame      after the Tick calls   NextFrame, GameSeconds, RealSeconds, Until (those now due)
//   ResumeFrameEnd   after drawing          FrameEnd
// Each pass resumes its waiters in the order they began to wait; waits asked during a pass of their own
// kind (including by routines started during it) wait for the next pass of that kind.
//
// Stopping: Stop(id) destroys a suspended routine's frame at once, with the frames of the sub-tasks it
// is awaiting. A routine that is executing (itself, or one that started the caller) is only flagged,
// and torn down when it next suspends or returns from a sub-task; code after such a request must check
// (IsStopRequested, or RoutineContext::StopRequested via co_await CurrentRoutine{}) and co_return.
// A routine with an owner is dropped without resuming once the owner is gone, and StopAll(owner) (called
// from the owner's Destroyed hook) stops its routines at once.
//
// Single-threaded; the scheduler reads time from the clock it is given, which must outlive it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/time/Awaitables.h"
#include "platform/time/Task.h"
#include "platform/world/Ref.h"

namespace PX::Platform {

class Clock;

class Scheduler {
 public:
  explicit Scheduler(const Clock& clock);
  // Destroys every routine frame still alive.
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Runs the routine up to its first wait. Returns its id, or kNoRoutine when it already finished (or
  // the task was empty, or the owner is already gone, in which case it does not run at all).
  RoutineId Start(Task task, RefBase owner = {});
  // Calls fn once `seconds` of game time have passed (due by the GameSeconds rule).
  RoutineId After(double seconds, std::function<void()> fn, RefBase owner = {});

  void Stop(RoutineId id);
  // Stops every routine started with this owner; a null owner stops nothing.
  void StopAll(RefBase owner);

  // Started, not yet finished, and not asked to stop.
  bool IsRunning(RoutineId id) const;
  // Asked to stop, or no longer alive at all.
  bool IsStopRequested(RoutineId id) const;
  // Routines for which IsRunning holds.
  std::size_t RunningCount() const;
  // The innermost routine executing right now, or kNoRoutine.
  RoutineId ExecutingRoutine() const { return executing_; }

  void ResumeFixedStep();
  void ResumeFrame();
  void ResumeFrameEnd();

  const Clock& GetClock() const { return clock_; }

 private:
  friend void detail::SuspendRoutine(Task::Handle waiting, detail::WaitKind kind, double seconds);
  friend void detail::SuspendRoutineUntil(Task::Handle waiting, detail::WaitTest test, void* subject);

  struct Routine {
    Task::Handle root;                    // owns the frame chain; null while the slot is free
    std::coroutine_handle<> resumePoint;  // the (sub-)task to resume; null unless waiting
    RefBase owner;
    std::uint32_t generation = 1;
    bool hasOwner = false;
    bool executing = false;
    bool stopRequested = false;
  };
  struct Waiter {
    std::uint32_t slot;
    std::uint32_t generation;
    detail::WaitKind kind;
    std::int64_t due;  // frame count, sub-ticks or ticks, by kind
    detail::WaitTest test;
    void* subject;
  };
  // Waiters of one pass. While the pass walks `waiting`, new waiters go to `arriving`, and join the end
  // of the list when the walk is over.
  struct WaitList {
    std::vector<Waiter> waiting;
    std::vector<Waiter> arriving;
    bool walking = false;
  };

  Routine* Find(RoutineId id);
  const Routine* Find(RoutineId id) const;
  bool IsCurrent(const Waiter& waiter) const;
  std::uint32_t TakeSlot();
  void Resume(std::uint32_t slot);
  void Settle(std::uint32_t slot);
  void Destroy(std::uint32_t slot);
  bool OwnerGone(const Routine& routine) const;
  bool IsDue(const Waiter& waiter);
  bool TestUntil(const Waiter& waiter);
  template <class DuePredicate>
  void RunPass(WaitList& list, const char* reentryError, DuePredicate isDue);
  std::int64_t DueValue(detail::WaitKind kind, double seconds) const;
  void Enqueue(Task::Handle waiting, detail::WaitKind kind, std::int64_t due, detail::WaitTest test,
               void* subject);
  WaitList& ListFor(detail::WaitKind kind);

  const Clock& clock_;
  std::vector<Routine> routines_;
  std::vector<std::uint32_t> freeSlots_;
  WaitList fixedStep_;
  WaitList frame_;
  WaitList frameEnd_;
  std::size_t running_ = 0;
  RoutineId executing_ = kNoRoutine;
  bool shuttingDown_ = false;
};

}  // namespace PX::Platform
