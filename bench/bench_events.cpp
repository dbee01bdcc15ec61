// Event delivery and tombstone-list walks. Each benchmark reports "allocs": heap allocations made inside
// its measured loop (counted by the replaced operator new of support/HeapCounter); the target is 0. The
// "reference" benchmarks do the same work over a plain std::vector, for a ratio within one run.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Event.h"
#include "platform/base/TombstoneList.h"
#include "platform/world/Ref.h"
#include "support/HeapCounter.h"

namespace {

using PX::Bench::AllocationCount;
using PX::Platform::Event;
using PX::Platform::RefTarget;
using PX::Platform::Subscription;
using PX::Platform::TombstoneList;

constexpr int kListeners = 10;
constexpr int kEntries = 200;

struct Listener : RefTarget {};

void BM_EventRaise10Listeners(benchmark::State& state) {
  Event<int> event;
  long sum = 0;
  std::vector<Subscription> tokens;
  for (int i = 0; i < kListeners; ++i) tokens.push_back(event.Subscribe([&sum](int x) { sum += x; }));
  AllocationCount allocations(state, "allocs");
  for (auto _ : state) {
    event.Raise(1);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_EventRaise10Listeners);

void BM_EventRaise10OwnedListeners(benchmark::State& state) {
  Event<int> event;
  long sum = 0;
  std::vector<std::unique_ptr<Listener>> owners;
  std::vector<Subscription> tokens;
  for (int i = 0; i < kListeners; ++i) {
    owners.push_back(std::make_unique<Listener>());
    tokens.push_back(event.Subscribe([&sum](int x) { sum += x; }, owners.back()->Handle()));
  }
  AllocationCount allocations(state, "allocs");
  for (auto _ : state) {
    event.Raise(1);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_EventRaise10OwnedListeners);

void BM_Reference_StdFunctionVector10(benchmark::State& state) {
  long sum = 0;
  std::vector<std::function<void(int)>> listeners;
  for (int i = 0; i < kListeners; ++i) listeners.emplace_back([&sum](int x) { sum += x; });
  benchmark::DoNotOptimize(listeners.data());
  AllocationCount allocations(state, "allocs");
  for (auto _ : state) {
    for (auto& listener : listeners) listener(1);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_Reference_StdFunctionVector10);

// A listener that replaces itself on every raise (unsubscribes, subscribes anew): the churn of scene
// changes, with a compaction after every raise.
struct Resubscriber {
  Event<int>* event;
  long* sum;
  Subscription token;
  void Subscribe() {
    token = event->Subscribe([this](int x) {
      *sum += x;
      Subscribe();
    });
  }
};

void BM_EventRaiseWithResubscribe(benchmark::State& state) {
  Event<int> event;
  long sum = 0;
  std::vector<Subscription> tokens;
  for (int i = 0; i < kListeners - 1; ++i) tokens.push_back(event.Subscribe([&sum](int x) { sum += x; }));
  Resubscriber churn{&event, &sum, {}};
  churn.Subscribe();
  {
    AllocationCount allocations(state, "allocs");
    for (auto _ : state) {
      event.Raise(1);
      benchmark::DoNotOptimize(sum);
    }
  }
  if (event.ListenerCount() != kListeners) state.SkipWithError("listener count drifted");
}
BENCHMARK(BM_EventRaiseWithResubscribe);

void BM_TombstoneListWalk200(benchmark::State& state) {
  TombstoneList<int> list;
  for (int i = 0; i < kEntries; ++i) list.Add(i);
  AllocationCount allocations(state, "allocs");
  for (auto _ : state) {
    long sum = 0;
    for (int value : list.Walk()) sum += value;
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_TombstoneListWalk200);

void BM_Reference_VectorWalk200(benchmark::State& state) {
  std::vector<int> list;
  for (int i = 0; i < kEntries; ++i) list.push_back(i);
  AllocationCount allocations(state, "allocs");
  for (auto _ : state) {
    long sum = 0;
    for (int value : list) {
      sum += value;
      benchmark::DoNotOptimize(sum);  // keeps the loop from being vectorised away, as a walk calling out is
    }
  }
}
BENCHMARK(BM_Reference_VectorWalk200);

// Each walk removes one entry and appends another, so every walk ends with a compaction.
void BM_TombstoneListWalk200WithChurn(benchmark::State& state) {
  TombstoneList<int> list;
  for (int i = 0; i < kEntries; ++i) list.Add(i);
  int next = kEntries;
  AllocationCount allocations(state, "allocs");
  for (auto _ : state) {
    long sum = 0;
    bool changed = false;
    for (int& value : list.Walk()) {
      sum += value;
      if (!changed && value % 7 == 3) {
        list.Remove(value);
        list.Add(next++);
        changed = true;
      }
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_TombstoneListWalk200WithChurn);

void BM_EventSubscribeAndReset(benchmark::State& state) {
  Event<int> event;
  long sum = 0;
  std::vector<Subscription> tokens;
  for (int i = 0; i < kListeners; ++i) tokens.push_back(event.Subscribe([&sum](int x) { sum += x; }));
  AllocationCount allocations(state, "allocs");
  for (auto _ : state) {
    Subscription token = event.Subscribe([&sum](int x) { sum -= x; });
    benchmark::DoNotOptimize(token);
  }
}
BENCHMARK(BM_EventSubscribeAndReset);

}  // namespace

BENCHMARK_MAIN();
