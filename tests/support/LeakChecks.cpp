/*
 * Reads three live counters into a snapshot and turns the growth between two snapshots into a
 * readable message.
 */
#include "support/LeakChecks.h"

#include "platform/base/Subscription.h"
#include "platform/time/RoutinePool.h"
#include "platform/world/Ref.h"

namespace PX::Test {

LeakSnapshot TakeLeakSnapshot() {
  LeakSnapshot s;
  s.refSlots = Platform::RefSlots::LiveCount();
  s.subscriptions = Platform::Subscription::LiveCount();
  s.routineFrames = Platform::RoutinePool::LiveFrames();
  return s;
}

std::string DescribeLeaks(const LeakSnapshot& before, const LeakSnapshot& after) {
  std::string out;
  auto report = [&](const char* what, std::size_t b, std::size_t a) {
    // Only growth is reported, which also keeps the unsigned subtraction from wrapping:
    // subscriptions going from 3 to 5 add "2 event subscriptions; ".
    if (a > b) out += std::to_string(a - b) + " " + what + "; ";
  };
  report("objects or components", before.refSlots, after.refSlots);
  report("event subscriptions", before.subscriptions, after.subscriptions);
  report("routine frames", before.routineFrames, after.routineFrames);
  return out;
}

}  // namespace PX::Test
