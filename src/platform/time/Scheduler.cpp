#include "platform/time/Scheduler.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "platform/base/Log.h"
#include "platform/time/Clock.h"

namespace PX::Platform {

namespace {

RoutineId MakeId(std::uint32_t slot, std::uint32_t generation) {
  return (static_cast<RoutineId>(generation) << 32u) | slot;
}
std::uint32_t SlotOf(RoutineId id) {
  return static_cast<std::uint32_t>(id);
}
std::uint32_t GenerationOf(RoutineId id) {
  return static_cast<std::uint32_t>(id >> 32u);
}

std::string ExceptionText() {
  try {
    throw;
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

Task CallAfter(double seconds, std::function<void()> fn) {
  co_await GameSeconds{seconds};
  fn();
}

}  // namespace

Scheduler::Scheduler(const Clock& clock) : clock_(clock) {}

Scheduler::~Scheduler() {
  shuttingDown_ = true;
  // Destroying a frame runs its locals' destructors, which may call back in; Stop and Destroy cope with
  // that, and Start refuses new routines from here on.
  for (std::uint32_t slot = 0; slot < routines_.size(); ++slot) {
    if (routines_[slot].root) Destroy(slot);
  }
}

RoutineId Scheduler::Start(Task task, RefBase owner) {
  const Task::Handle handle = task.Release();
  if (!handle) return kNoRoutine;
  const bool ownerGone = !owner.IsNull() && !owner.IsAlive();
  if (handle.done() || ownerGone || shuttingDown_) {
    handle.destroy();
    return kNoRoutine;
  }
  const std::uint32_t slot = TakeSlot();
  Routine& routine = routines_[slot];
  routine.root = handle;
  routine.resumePoint = handle;
  routine.owner = owner;
  routine.hasOwner = !owner.IsNull();
  const RoutineId id = MakeId(slot, routine.generation);
  handle.promise().scheduler_ = this;
  handle.promise().routine_ = id;
  ++running_;
  Resume(slot);
  return Find(id) ? id : kNoRoutine;
}

RoutineId Scheduler::After(double seconds, std::function<void()> fn, RefBase owner) {
  if (!fn) {
    Log::Warning("Scheduler::After: nothing to call");
    return kNoRoutine;
  }
  return Start(CallAfter(seconds, std::move(fn)), owner);
}

void Scheduler::Stop(RoutineId id) {
  Routine* routine = Find(id);
  if (!routine || routine->stopRequested) return;
  if (routine->executing) {
    routine->stopRequested = true;
    --running_;
    return;
  }
  Destroy(SlotOf(id));
}

void Scheduler::StopAll(RefBase owner) {
  if (owner.IsNull()) return;
  for (std::uint32_t slot = 0; slot < routines_.size(); ++slot) {
    const Routine& routine = routines_[slot];
    if (routine.root && routine.hasOwner && routine.owner == owner) Stop(MakeId(slot, routine.generation));
  }
}

bool Scheduler::IsRunning(RoutineId id) const {
  const Routine* routine = Find(id);
  return routine && !routine->stopRequested;
}

bool Scheduler::IsStopRequested(RoutineId id) const {
  const Routine* routine = Find(id);
  return !routine || routine->stopRequested;
}

std::size_t Scheduler::RunningCount() const {
  return running_;
}

void Scheduler::ResumeFixedStep() {
  RunPass(fixedStep_, "Scheduler::ResumeFixedStep was called from inside itself; ignored",
          [](const Waiter&) { return true; });
}

void Scheduler::ResumeFrame() {
  RunPass(frame_, "Scheduler::ResumeFrame was called from inside itself; ignored",
          [this](const Waiter& waiter) { return IsDue(waiter); });
}

void Scheduler::ResumeFrameEnd() {
  RunPass(frameEnd_, "Scheduler::ResumeFrameEnd was called from inside itself; ignored",
          [](const Waiter&) { return true; });
}

template <class DuePredicate>
void Scheduler::RunPass(WaitList& list, const char* reentryError, DuePredicate isDue) {
  if (list.walking) {
    Log::Error(reentryError);
    return;
  }
  list.walking = true;
  // Compacts in place: waiters not yet due move down, in order; the walk never sees `arriving`.
  std::size_t kept = 0;
  const std::size_t count = list.waiting.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Waiter waiter = list.waiting[i];
    if (!IsCurrent(waiter)) continue;  // stopped since it began to wait
    if (OwnerGone(routines_[waiter.slot])) {
      Destroy(waiter.slot);
      continue;
    }
    const bool due = isDue(waiter);
    if (!IsCurrent(waiter)) continue;  // an Until predicate stopped it
    if (due) {
      Resume(waiter.slot);
    } else {
      list.waiting[kept++] = waiter;
    }
  }
  list.waiting.erase(list.waiting.begin() + static_cast<std::ptrdiff_t>(kept), list.waiting.end());
  if (list.waiting.empty()) {
    list.waiting.swap(list.arriving);  // the common case of everyone waiting again: no copy
  } else {
    list.waiting.insert(list.waiting.end(), list.arriving.begin(), list.arriving.end());
    list.arriving.clear();
  }
  list.walking = false;
}

bool Scheduler::IsDue(const Waiter& waiter) {
  switch (waiter.kind) {
    case detail::WaitKind::NextFrame:
      return clock_.FrameCount() > waiter.due;
    case detail::WaitKind::GameSeconds:
      return clock_.GameSubTicks() >= waiter.due;
    case detail::WaitKind::RealSeconds:
      return clock_.UnscaledTicks() >= waiter.due;
    case detail::WaitKind::Until:
      return TestUntil(waiter);
    case detail::WaitKind::FixedStep:
    case detail::WaitKind::FrameEnd:
      break;
  }
  return true;
}

bool Scheduler::TestUntil(const Waiter& waiter) {
  // The predicate runs as part of its routine: a Stop it causes to that routine is deferred, so the
  // frame holding the predicate stays alive until the call returns.
  routines_[waiter.slot].executing = true;
  const RoutineId previous = std::exchange(executing_, MakeId(waiter.slot, waiter.generation));
  bool result = false;
  try {
    result = waiter.test(waiter.subject);
  } catch (...) {
    Log::Error("Routine " + std::to_string(executing_) +
               " ended by an exception in its Until predicate: " + ExceptionText());
    Stop(executing_);
  }
  executing_ = previous;
  Routine& routine = routines_[waiter.slot];
  routine.executing = false;
  if (routine.stopRequested) {
    Destroy(waiter.slot);
    return false;
  }
  return result;
}

void Scheduler::Resume(std::uint32_t slot) {
  Routine& routine = routines_[slot];
  const std::coroutine_handle<> point = std::exchange(routine.resumePoint, {});
  routine.executing = true;
  const RoutineId previous = std::exchange(executing_, MakeId(slot, routine.generation));
  point.resume();  // may start routines, and so move routines_
  executing_ = previous;
  Settle(slot);
}

// After a routine gave control back: finished, asked to stop, or waiting on one of the lists.
void Scheduler::Settle(std::uint32_t slot) {
  Routine& routine = routines_[slot];
  routine.executing = false;
  if (routine.root.done() || routine.stopRequested) {
    Destroy(slot);
    return;
  }
  if (!routine.resumePoint) {
    Log::Error("Routine " + std::to_string(MakeId(slot, routine.generation)) +
               " suspended on something the scheduler cannot resume; stopping it");
    Destroy(slot);
  }
}

void Scheduler::Destroy(std::uint32_t slot) {
  Routine& routine = routines_[slot];
  const Task::Handle root = routine.root;
  if (!routine.stopRequested) --running_;
  const std::uint32_t nextGeneration = routine.generation + 1 == 0 ? 1 : routine.generation + 1;
  routine = Routine{};
  routine.generation = nextGeneration;
  freeSlots_.push_back(slot);
  // Last, since the frames' destructors may call back into the scheduler (and move routines_).
  root.destroy();
}

std::uint32_t Scheduler::TakeSlot() {
  if (!freeSlots_.empty()) {
    const std::uint32_t slot = freeSlots_.back();
    freeSlots_.pop_back();
    return slot;
  }
  routines_.emplace_back();
  freeSlots_.reserve(routines_.capacity());  // so Destroy never allocates once the table has grown
  return static_cast<std::uint32_t>(routines_.size() - 1);
}

Scheduler::Routine* Scheduler::Find(RoutineId id) {
  return const_cast<Routine*>(std::as_const(*this).Find(id));
}

const Scheduler::Routine* Scheduler::Find(RoutineId id) const {
  const std::uint32_t slot = SlotOf(id);
  if (slot >= routines_.size()) return nullptr;
  const Routine& routine = routines_[slot];
  return routine.root && routine.generation == GenerationOf(id) ? &routine : nullptr;
}

bool Scheduler::IsCurrent(const Waiter& waiter) const {
  const Routine& routine = routines_[waiter.slot];
  return routine.root && routine.generation == waiter.generation && routine.resumePoint;
}

bool Scheduler::OwnerGone(const Routine& routine) const {
  return routine.hasOwner && !routine.owner.IsAlive();
}

Scheduler::WaitList& Scheduler::ListFor(detail::WaitKind kind) {
  switch (kind) {
    case detail::WaitKind::FixedStep:
      return fixedStep_;
    case detail::WaitKind::FrameEnd:
      return frameEnd_;
    default:
      return frame_;
  }
}

// What IsDue compares against: the frame count, scaled sub-ticks or unscaled ticks at which it is due.
std::int64_t Scheduler::DueValue(detail::WaitKind kind, double seconds) const {
  switch (kind) {
    case detail::WaitKind::NextFrame:
      return clock_.FrameCount();
    case detail::WaitKind::GameSeconds:
      return clock_.GameSubTicks() + std::max<Ticks>(0, SecondsToTicks(seconds)) * kSubTicksPerTick;
    case detail::WaitKind::RealSeconds:
      return clock_.UnscaledTicks() + std::max<Ticks>(0, SecondsToTicks(seconds));
    default:
      return 0;
  }
}

// Fields come in separately rather than as a Waiter: a struct this size passed by value goes through the
// stack and stalls on every wait.
void Scheduler::Enqueue(Task::Handle waiting, detail::WaitKind kind, std::int64_t due, detail::WaitTest test,
                        void* subject) {
  const RoutineId id = waiting.promise().Routine();
  Routine* routine = Find(id);
  if (!routine) {
    Log::Error("Scheduler: a routine the scheduler does not run tried to wait");
    return;
  }
  if (routine->stopRequested) return;  // torn down as soon as control is back in the scheduler
  routine->resumePoint = waiting;
  WaitList& list = ListFor(kind);
  (list.walking ? list.arriving : list.waiting)
      .push_back(Waiter{SlotOf(id), GenerationOf(id), kind, due, test, subject});
}

namespace detail {

void SuspendRoutine(Task::Handle waiting, WaitKind kind, double seconds) {
  Scheduler* scheduler = waiting.promise().GetScheduler();
  if (!scheduler) {
    Log::Error("Scheduler: a Task waited without being started by a scheduler");
    return;
  }
  scheduler->Enqueue(waiting, kind, scheduler->DueValue(kind, seconds), nullptr, nullptr);
}

void SuspendRoutineUntil(Task::Handle waiting, WaitTest test, void* subject) {
  Scheduler* scheduler = waiting.promise().GetScheduler();
  if (!scheduler) {
    Log::Error("Scheduler: a Task waited without being started by a scheduler");
    return;
  }
  scheduler->Enqueue(waiting, WaitKind::Until, 0, test, subject);
}

}  // namespace detail

bool RoutineContext::StopRequested() const {
  return !scheduler || scheduler->IsStopRequested(id);
}

}  // namespace PX::Platform
