#pragma once
// What the time tests share: a clock and a scheduler driven the way the engine's frame drives them, and
// a counter that shows whether a routine's locals are still alive.

#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"

namespace PX::Platform::TimeTest {

struct FrameLoop {
  Clock clock;
  Scheduler scheduler{clock};

  // One engine frame: advance, the fixed steps it holds, the frame pass, the end-of-frame pass.
  void Frame(Ticks ticks = 5) {
    clock.Advance(ticks);
    while (clock.ConsumeFixedStep()) scheduler.ResumeFixedStep();
    scheduler.ResumeFrame();
    scheduler.ResumeFrameEnd();
  }
  void Frames(int count, Ticks ticks = 5) {
    for (int i = 0; i < count; ++i) Frame(ticks);
  }
};

// Counts live instances; put one in a routine to see when its frame is destroyed.
class Alive {
 public:
  explicit Alive(int* count) : count_(count) { ++*count_; }
  ~Alive() { --*count_; }
  Alive(const Alive&) = delete;
  Alive& operator=(const Alive&) = delete;

 private:
  int* count_;
};

}  // namespace PX::Platform::TimeTest
