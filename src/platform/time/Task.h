#pragma once
// A routine: a C++20 coroutine run by the Scheduler. A function returning Task may co_await the waits in
// Awaitables.h and other Tasks (a sub-task runs to completion, its own waits included, then the caller
// goes on). A Task starts suspended and owns its frame until it is given to Scheduler::Start or has been
// awaited to its end; frames come from the RoutinePool.
//
// Rules that keep g++ 12 out of trouble: take coroutine parameters by value (references dangle once the
// routine first waits); never make a capturing lambda a coroutine; keep temporaries with destructors out
// of co_await expressions (await a named Task: `Task walk = Walk(to); co_await walk;`).

#include <coroutine>
#include <cstddef>
#include <cstdint>

namespace PX::Platform {

class Scheduler;
class TaskPromise;

// Names a started routine: its slot in the low 32 bits and the slot's generation in the high 32 bits,
// so an id never names a later routine that reused the slot. 0 names none.
using RoutineId = std::uint64_t;
inline constexpr RoutineId kNoRoutine = 0;

class [[nodiscard]] Task {
 public:
  using promise_type = TaskPromise;
  using Handle = std::coroutine_handle<TaskPromise>;

  Task() noexcept = default;
  Task(Task&& other) noexcept;
  Task& operator=(Task&& other) noexcept;
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task();

  // Holds a routine that has not yet run to its end.
  bool IsPending() const noexcept;

  // Awaiting a Task runs it inside the awaiting routine; awaiting a finished or empty Task is a no-op.
  class Awaiter {
   public:
    explicit Awaiter(Handle child) noexcept : child_(child) {}
    bool await_ready() const noexcept;
    std::coroutine_handle<> await_suspend(Handle parent) const noexcept;
    void await_resume() const noexcept {}

   private:
    Handle child_;
  };
  Awaiter operator co_await() const noexcept { return Awaiter(handle_); }

 private:
  friend class TaskPromise;
  friend class Scheduler;
  explicit Task(Handle handle) noexcept : handle_(handle) {}
  Handle Release() noexcept;

  Handle handle_;
};

class TaskPromise {
 public:
  static void* operator new(std::size_t size);
  static void operator delete(void* frame) noexcept;

  Task get_return_object() noexcept { return Task(Task::Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() const noexcept { return {}; }

  // A finished sub-task hands control straight back to its caller, unless the routine was asked to stop.
  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Task::Handle finished) const noexcept;
    void await_resume() const noexcept {}
  };
  FinalAwaiter final_suspend() const noexcept { return {}; }
  void return_void() const noexcept {}
  // Logs the exception and ends the whole routine (sub-task callers included).
  void unhandled_exception() noexcept;

  Scheduler* GetScheduler() const noexcept { return scheduler_; }
  RoutineId Routine() const noexcept { return routine_; }

 private:
  friend class Task;
  friend class Scheduler;

  Scheduler* scheduler_ = nullptr;
  RoutineId routine_ = kNoRoutine;
  std::coroutine_handle<> caller_;  // the routine awaiting this one as a sub-task, if any
};

}  // namespace PX::Platform
