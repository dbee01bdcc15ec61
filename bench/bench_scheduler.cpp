// Cost of the scheduler's frame pass with 1,000 routines, and heap allocations in steady state.
// Allocations made inside the timed loops are counted (support/HeapCounter); the target is none at all
// once the pool and the scheduler's lists are warm.

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"
#include "support/HeapCounter.h"

namespace {

using namespace PX::Platform;
using PX::Bench::AllocationCount;

constexpr int kRoutines = 1000;
constexpr int kWarmUpFrames = 8;

// Counts the heap allocations of a measured loop, reported per frame pass beside the routine count.
AllocationCount PassAllocations(benchmark::State& state) {
  state.counters["routines"] = kRoutines;
  return AllocationCount(state, "heap_allocs_per_pass", AllocationCount::Per::Iteration);
}

// Frames before the measured ones, so pools and lists have grown to their steady size.
void WarmUp(Clock& clock, Scheduler& scheduler) {
  for (int i = 0; i < kWarmUpFrames; ++i) {
    clock.Advance(5);
    scheduler.ResumeFrame();
  }
}

// The measured frame passes, with the allocations they make.
void TimeFramePasses(benchmark::State& state, Clock& clock, Scheduler& scheduler) {
  AllocationCount allocations = PassAllocations(state);
  for (auto _ : state) {
    clock.Advance(5);
    scheduler.ResumeFrame();
  }
}

Task WaitFarAway() {
  co_await GameSeconds{1e6};
}

void BM_FramePass_1000WaitingFarInTheFuture(benchmark::State& state) {
  Clock clock;
  Scheduler scheduler(clock);
  for (int i = 0; i < kRoutines; ++i) scheduler.Start(WaitFarAway());
  WarmUp(clock, scheduler);
  TimeFramePasses(state, clock, scheduler);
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
  WarmUp(clock, scheduler);
  resumes = 0;
  TimeFramePasses(state, clock, scheduler);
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
  WarmUp(clock, scheduler);
  TimeFramePasses(state, clock, scheduler);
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
  {
    AllocationCount allocations = PassAllocations(state);
    for (auto _ : state) round();
  }
  if (scheduler.RunningCount() != 0) state.SkipWithError("routines left running");
}
BENCHMARK(BM_Start1000ThenFinishThemInOnePass);

// Reference: the same number of plain callbacks through std::function, with no scheduling at all.
void BM_Reference_1000Callbacks(benchmark::State& state) {
  int resumes = 0;
  std::vector<std::function<void()>> callbacks(kRoutines, [&resumes] { ++resumes; });
  AllocationCount allocations = PassAllocations(state);
  for (auto _ : state) {
    for (auto& callback : callbacks) callback();
    benchmark::DoNotOptimize(resumes);
  }
}
BENCHMARK(BM_Reference_1000Callbacks);

}  // namespace

BENCHMARK_MAIN();
