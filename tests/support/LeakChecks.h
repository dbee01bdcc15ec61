#pragma once
// What a test must not leave behind: live scene objects and components (Ref slots), event
// subscriptions and routine frames. Each service exposes a live count; a test compares before and after.

#include <cstddef>
#include <string>

namespace PX::Test {

struct LeakSnapshot {
  std::size_t refSlots = 0;
  std::size_t subscriptions = 0;
  std::size_t routineFrames = 0;
};

LeakSnapshot TakeLeakSnapshot();
// Empty when nothing leaked.
std::string DescribeLeaks(const LeakSnapshot& before, const LeakSnapshot& after);

}  // namespace PX::Test
