/*
 * Runs coroutines of type Task through a scheduler and steps it by hand with FrameLoop, so that
 * each test decides when a wait ends. The routines push strings to a Trace and the tests compare
 * it with the expected order of events. Alive guards and RoutinePool::LiveFrames() show whether
 * coroutine frames are gone after a stop, an exception or a dropped task. The routines hold raw
 * pointers to the test's locals, which must therefore outlive the last resume.
 */
#include "platform/time/Task.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "FrameLoop.h"
#include "platform/base/Log.h"
#include "platform/time/RoutinePool.h"

namespace PX::Platform {
namespace {

using TimeTest::Alive;
using TimeTest::FrameLoop;
using Trace = std::vector<std::string>;

Task Child(Trace* trace, int frames) {
  trace->push_back("child start");
  for (int i = 0; i < frames; ++i) co_await NextFrame{};
  trace->push_back("child end");
}

Task Parent(Trace* trace, int childFrames) {
  trace->push_back("parent start");
  // The call creates the child's frame without running its body; "child start" is pushed at the
  // first co_await. The handle lives in the parent's frame, so destroying that frame takes the
  // child with it.
  Task child = Child(trace, childFrames);
  co_await child;
  trace->push_back("parent after child");
  co_await child;  // already finished: goes straight on
  trace->push_back("parent end");
}

TEST(Task, AwaitingASubTaskRunsItToItsEndThenResumesTheCaller) {
  FrameLoop loop;
  Trace trace;
  loop.scheduler.Start(Parent(&trace, 2));
  // Start runs the routine at once, through the sub-task, up to its first wait; no frame has
  // passed yet.
  EXPECT_EQ(trace, (Trace{"parent start", "child start"}));
  loop.Frame();
  // The first frame ends the child's first wait of two and leads straight into the second, so
  // nothing new is pushed.
  EXPECT_EQ(trace.size(), 2u);
  loop.Frame();  // the child's last wait ends: the caller goes on in the same pass
  EXPECT_EQ(trace, (Trace{"parent start", "child start", "child end", "parent after child", "parent end"}));
  EXPECT_EQ(loop.scheduler.RunningCount(), 0u);
}

TEST(Task, ASubTaskThatNeverWaitsCompletesInline) {
  FrameLoop loop;
  Trace trace;
  // With 0 frames the child's loop body is skipped and nothing suspends, so the routine is over
  // before Start returns and there is no id to hand out.
  EXPECT_EQ(loop.scheduler.Start(Parent(&trace, 0)), kNoRoutine);
  EXPECT_EQ(trace, (Trace{"parent start", "child start", "child end", "parent after child", "parent end"}));
}

Task Leaf(int* alive) {
  Alive guard(alive);
  // The loop has no exit, so the guard is released only when the frame itself is destroyed.
  for (;;) co_await GameSeconds{100};
}

Task Middle(int* alive) {
  Alive guard(alive);
  Task leaf = Leaf(alive);
  co_await leaf;
}

Task Top(int* alive, Trace* trace) {
  Alive guard(alive);
  Task middle = Middle(alive);
  co_await middle;
  trace->push_back("top resumed");
}

TEST(Task, StoppingARoutineDestroysTheFramesOfItsAwaitedSubTasks) {
  FrameLoop loop;
  // The count is shared by the whole process, so the test compares with a baseline and not with
  // zero.
  const std::size_t framesBefore = RoutinePool::LiveFrames();
  int alive = 0;
  Trace trace;
  const RoutineId id = loop.scheduler.Start(Top(&alive, &trace));
  loop.Frames(2);
  EXPECT_EQ(alive, 3);
  EXPECT_EQ(RoutinePool::LiveFrames(), framesBefore + 3);
  loop.scheduler.Stop(id);
  EXPECT_EQ(alive, 0);
  EXPECT_EQ(RoutinePool::LiveFrames(), framesBefore);
  // Further frames would show a stale resume: "top resumed" would then appear in the trace.
  loop.Frames(2);
  EXPECT_TRUE(trace.empty());
}

Task SelfStoppingChild(Trace* trace) {
  const RoutineContext self = co_await CurrentRoutine{};
  co_await NextFrame{};
  // The id is that of the whole routine, caller included. Stop returns here and the frame survives
  // until the next suspension or return, which is why the next push still happens.
  self.scheduler->Stop(self.id);
  trace->push_back("child asked to stop");
  if (self.StopRequested()) co_return;
  trace->push_back("child went on");
}

Task CallerOfSelfStopper(Trace* trace, int* alive) {
  Alive guard(alive);
  Task child = SelfStoppingChild(trace);
  co_await child;
  trace->push_back("caller went on");
  Task again = SelfStoppingChild(trace);
  co_await again;
}

TEST(Task, AStopAskedInsideASubTaskEndsTheWholeRoutine) {
  FrameLoop loop;
  Trace trace;
  int alive = 0;
  loop.scheduler.Start(CallerOfSelfStopper(&trace, &alive));
  loop.Frames(3);
  EXPECT_EQ(trace, (Trace{"child asked to stop"}));
  EXPECT_EQ(alive, 0);
}

Task Throws(Trace* trace) {
  co_await NextFrame{};
  trace->push_back("throwing");
  throw std::runtime_error("the door is locked");
}

Task CallsThrower(Trace* trace, int* alive) {
  Alive guard(alive);
  Task thrower = Throws(trace);
  co_await thrower;
  trace->push_back("caller went on");
}

TEST(Task, AnExceptionIsLoggedAndEndsTheWholeRoutine) {
  FrameLoop loop;
  LogCapture log;
  Trace trace;
  int alive = 0;
  const std::size_t framesBefore = RoutinePool::LiveFrames();
  // The same exception leaves a top routine here and an awaited sub-task in the next line, hence
  // two "throwing" entries and two logged errors.
  loop.scheduler.Start(Throws(&trace));
  loop.scheduler.Start(CallsThrower(&trace, &alive));
  loop.Frames(2);
  EXPECT_EQ(trace, (Trace{"throwing", "throwing"}));
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "ended by an exception: the door is locked"));
  EXPECT_EQ(alive, 0);
  EXPECT_EQ(RoutinePool::LiveFrames(), framesBefore);
}

Task ThrowingPredicate(Trace* trace) {
  co_await Until{[]() -> bool { throw std::logic_error("no such variable"); }};
  trace->push_back("resumed");
}

TEST(Task, AnExceptionFromAnUntilPredicateEndsItsRoutine) {
  FrameLoop loop;
  LogCapture log;
  Trace trace;
  loop.scheduler.Start(ThrowingPredicate(&trace));
  loop.Frames(2);
  EXPECT_TRUE(trace.empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no such variable"));
  EXPECT_EQ(loop.scheduler.RunningCount(), 0u);
}

TEST(Task, AnUnstartedTaskFreesItsFrameAndMovesOwnership) {
  const std::size_t framesBefore = RoutinePool::LiveFrames();
  Trace trace;
  {
    Task a = Child(&trace, 1);
    EXPECT_TRUE(a.IsPending());
    Task b = std::move(a);
    // Reading the moved-from task is intended: the move must leave it empty, or both handles would
    // own one frame.
    EXPECT_FALSE(a.IsPending());
    EXPECT_TRUE(b.IsPending());
    b = Child(&trace, 1);  // the first frame goes when it is replaced
    EXPECT_EQ(RoutinePool::LiveFrames(), framesBefore + 1);
  }
  EXPECT_EQ(RoutinePool::LiveFrames(), framesBefore);
  EXPECT_TRUE(trace.empty());
}

}  // namespace
}  // namespace PX::Platform
