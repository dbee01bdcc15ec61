// Cost of the scheduler's frame pass with 1,000 routines, and heap allocations in steady state.
// The global operator new is replaced below to count allocations made inside the timed loops; the
// target is none at all once the pool and the scheduler's lists are warm.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <new>
#include <vector>

#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"

namespace {
std::size_t heapAllocations = 0;
}  // namespace

// g++ 12 inlines these into each other and then reports malloc/free as a mismatched new/delete pair.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  ++heapAllocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  return ::operator new(size);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

using namespace PX::Platform;

constexpr int kRoutines = 1000;
constexpr int kWarmUpFrames = 8;

// Counts the global allocations made between construction and Report.
class AllocationCount {
 public:
  AllocationCount() : start_(heapAllocations) {}
  void Report(benchmark::State& state) const {
    const auto made = static_cast<double>(heapAllocations - start_);
    state.counters["heap_allocs_per_pass"] = made / static_cast<double>(state.iterations());
    state.counters["routines"] = kRoutines;
  }

 private:
  std::size_t start_;
};

Task WaitFarAway() {
  co_await GameSeconds{1e6};
}

void BM_FramePass_1000WaitingFarInTheFuture(benchmark::State& state) {
  Clock clock;
  Scheduler scheduler(clock);
  for (int i = 0; i < kRoutines; ++i) scheduler.Start(WaitFarAway());
  for (int i = 0; i < kWarmUpFrames; ++i) {
    clock.Advance(5);
    scheduler.ResumeFrame();
  }
  AllocationCount allocations;
  for (auto _ : state) {
    clock.Advance(5);
    scheduler.ResumeFrame();
  }
  allocations.Report(state);
  if (scheduler.RunningCount() != kRoutines) state.SkipWithError("routines finished early");
}
BENCHMARK(BM_FramePass_1000WaitingFarInTheFuture);

Task EveryFrame(int* resumes) {
  for (;;) {
    co_await NextFrame{};
    ++*resumes;
  }
}

void BM_FramePass_1000DueEveryFrame(benchmark::State& state) {
  Clock clock;
  Scheduler scheduler(clock);
  int resumes = 0;
  for (int i = 0; i < kRoutines; ++i) scheduler.Start(EveryFrame(&resumes));
  for (int i = 0; i < kWarmUpFrames; ++i) {
    clock.Advance(5);
    scheduler.ResumeFrame();
  }
  resumes = 0;
  AllocationCount allocations;
  for (auto _ : state) {
    clock.Advance(5);
    scheduler.ResumeFrame();
  }
  allocations.Report(state);
  if (resumes != kRoutines * static_cast<int>(state.iterations())) state.SkipWithError("missed resumes");
}
BENCHMARK(BM_FramePass_1000DueEveryFrame);

Task OneFrameStep() {
  co_await NextFrame{};
}

Task EveryFrameThroughASubTask() {
  for (;;) {
    Task step = OneFrameStep();
    co_await step;
  }
}

// Each resume finishes one sub-task frame and makes the next: steady-state frame churn.
void BM_FramePass_1000DueEveryFrameInSubTasks(benchmark::State& state) {
  Clock clock;
  Scheduler scheduler(clock);
  for (int i = 0; i < kRoutines; ++i) scheduler.Start(EveryFrameThroughASubTask());
  for (int i = 0; i < kWarmUpFrames; ++i) {
    clock.Advance(5);
    scheduler.ResumeFrame();
  }
  AllocationCount allocations;
  for (auto _ : state) {
    clock.Advance(5);
    scheduler.ResumeFrame();
  }
  allocations.Report(state);
}
BENCHMARK(BM_FramePass_1000DueEveryFrameInSubTasks);

// Starts 1,000 one-frame routines, then the pass that finishes them all.
void BM_Start1000ThenFinishThemInOnePass(benchmark::State& state) {
  Clock clock;
  Scheduler scheduler(clock);
  auto round = [&] {
    for (int i = 0; i < kRoutines; ++i) scheduler.Start(OneFrameStep());
    clock.Advance(5);
    scheduler.ResumeFrame();
  };
  for (int i = 0; i < kWarmUpFrames; ++i) round();
  AllocationCount allocations;
  for (auto _ : state) round();
  allocations.Report(state);
  if (scheduler.RunningCount() != 0) state.SkipWithError("routines left running");
}
BENCHMARK(BM_Start1000ThenFinishThemInOnePass);

// Reference: the same number of plain callbacks through std::function, with no scheduling at all.
void BM_Reference_1000Callbacks(benchmark::State& state) {
  int resumes = 0;
  std::vector<std::function<void()>> callbacks(kRoutines, [&resumes] { ++resumes; });
  AllocationCount allocations;
  for (auto _ : state) {
    for (auto& callback : callbacks) callback();
    benchmark::DoNotOptimize(resumes);
  }
  allocations.Report(state);
}
BENCHMARK(BM_Reference_1000Callbacks);

}  // namespace

BENCHMARK_MAIN();
