#pragma once
// Heap allocation counting for the benchmark programs. HeapCounter.cpp replaces the global operator new
// and delete (every form) with versions over malloc and free that count each allocation, so a benchmark
// can show that its steady state allocates nothing. Linked into every benchmark program as an object
// library: object files are always linked, so the replacement cannot be dropped the way an unreferenced
// archive member would be.

#include <benchmark/benchmark.h>

#include <cstddef>

namespace PX::Bench {

// Allocations made through the global operator new since the program started.
std::size_t HeapAllocations();

// Counts the heap allocations made while it lives and, when it ends, writes them to the benchmark counter
// `counter`: the total, or the total divided by the benchmark's iterations. Its scope should end with the
// measured loop (the loop ends the function, or both sit in a block of their own), so that checks and
// counters set afterwards are not counted.
class AllocationCount {
 public:
  enum class Per { Run, Iteration };

  AllocationCount(benchmark::State& state, const char* counter, Per per = Per::Run)
      : state_(state), counter_(counter), per_(per), start_(HeapAllocations()) {}
  ~AllocationCount();
  AllocationCount(const AllocationCount&) = delete;
  AllocationCount& operator=(const AllocationCount&) = delete;

  std::size_t Made() const { return HeapAllocations() - start_; }

 private:
  benchmark::State& state_;
  const char* counter_;
  Per per_;
  std::size_t start_;
};

}  // namespace PX::Bench
