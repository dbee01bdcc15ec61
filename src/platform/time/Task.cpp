/*
 * Passes control along a chain of coroutine frames: awaiting a sub-task jumps into the child, and
 * the child's final suspend jumps back to the caller recorded in its promise. The child also
 * inherits the caller's scheduler and routine id, so stop checks work inside nested sub-tasks.
 * Returning a no-op coroutine instead hands control back to whoever resumed the routine.
 */
#include "platform/time/Task.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/base/Log.h"
#include "platform/time/RoutinePool.h"
#include "platform/time/Scheduler.h"

namespace PX::Platform {

Task::Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}

Task& Task::operator=(Task&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Task::~Task() {
  if (handle_) handle_.destroy();
}

bool Task::IsPending() const noexcept {
  return handle_ && !handle_.done();
}

Task::Handle Task::Release() noexcept {
  return std::exchange(handle_, {});
}

bool Task::Awaiter::await_ready() const noexcept {
  // Resuming a null or finished handle is undefined behaviour, so both cases skip suspension.
  return !child_ || child_.done();
}

std::coroutine_handle<> Task::Awaiter::await_suspend(Handle parent) const noexcept {
  const TaskPromise& caller = parent.promise();
  // A routine that asked to stop itself ends here instead of starting more work.
  if (caller.scheduler_ && caller.scheduler_->IsStopRequested(caller.routine_)) return std::noop_coroutine();
  TaskPromise& child = child_.promise();
  child.scheduler_ = caller.scheduler_;
  child.routine_ = caller.routine_;
  child.caller_ = parent;
  return child_;
}

void* TaskPromise::operator new(std::size_t size) {
  return RoutinePool::Allocate(size);
}

void TaskPromise::operator delete(void* frame) noexcept {
  RoutinePool::Free(frame);
}

std::coroutine_handle<> TaskPromise::FinalAwaiter::await_suspend(Task::Handle finished) const noexcept {
  const TaskPromise& promise = finished.promise();
  // A root routine has no caller, so it stays suspended at its end.
  if (!promise.caller_) return std::noop_coroutine();
  if (promise.scheduler_ && promise.scheduler_->IsStopRequested(promise.routine_)) {
    return std::noop_coroutine();
  }
  return promise.caller_;
}

void TaskPromise::unhandled_exception() noexcept {
  std::string what = "unknown exception";
  try {
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  Log::Error("Routine " + std::to_string(routine_) + " ended by an exception: " + what);
  // This routine is still executing, so Stop only flags it; the final suspend that follows sees
  // the flag and does not continue the caller.
  if (scheduler_) scheduler_->Stop(routine_);
}

}  // namespace PX::Platform
