/*
 * Checks how routines start, wait, stop and are destroyed. The test routines append to a Trace as
 * they run, so one comparison covers both which resumes happened and their order, while Alive
 * guards and RoutinePool::LiveFrames show when a coroutine frame is destroyed. Start runs a
 * routine at once up to its first wait, and FrameLoop then drives the passes. Stopping a suspended
 * routine destroys it immediately; one that is executing is flagged and ends at its next
 * suspension.
 */
#include "platform/time/Scheduler.h"

#include <gtest/gtest.h>

#include <memory>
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

// Gives the tests an owner whose Handle() can be passed to Start and kept after the owner is
// destroyed.
struct Owner : RefTarget {};

// The name is taken by value so that it lives in the coroutine frame; a reference to the caller's
// temporary would dangle after the first wait.
Task Steps(Trace* trace, std::string name, int frames) {
  trace->push_back(name + " start");
  for (int i = 1; i <= frames; ++i) {
    co_await NextFrame{};
    trace->push_back(name + " " + std::to_string(i));
  }
}

Task Immediate(Trace* trace) {
  trace->push_back("ran");
  co_return;
}

TEST(Scheduler, StartRunsTheRoutineUpToItsFirstWait) {
  FrameLoop loop;
  Trace trace;
  const RoutineId id = loop.scheduler.Start(Steps(&trace, "a", 2));
  EXPECT_EQ(trace, (Trace{"a start"}));
  EXPECT_TRUE(loop.scheduler.IsRunning(id));
  EXPECT_EQ(loop.scheduler.RunningCount(), 1u);
  // The second frame finishes the routine; the third shows that nothing more is resumed.
  loop.Frames(3);
  EXPECT_EQ(trace, (Trace{"a start", "a 1", "a 2"}));
  EXPECT_FALSE(loop.scheduler.IsRunning(id));
  EXPECT_EQ(loop.scheduler.RunningCount(), 0u);
}

TEST(Scheduler, ARoutineThatNeverWaitsFinishesInsideStart) {
  FrameLoop loop;
  Trace trace;
  const std::size_t framesBefore = RoutinePool::LiveFrames();
  // Nothing is left to refer to once Start returns, so there is no id, and the frame has already
  // gone back to the pool.
  EXPECT_EQ(loop.scheduler.Start(Immediate(&trace)), kNoRoutine);
  EXPECT_EQ(trace, (Trace{"ran"}));
  EXPECT_EQ(RoutinePool::LiveFrames(), framesBefore);
  EXPECT_EQ(loop.scheduler.Start(Task{}), kNoRoutine);
}

TEST(Scheduler, WaitersResumeInTheOrderTheyBeganToWait) {
  FrameLoop loop;
  Trace trace;
  loop.scheduler.Start(Steps(&trace, "a", 2));
  loop.scheduler.Start(Steps(&trace, "b", 2));
  loop.scheduler.Start(Steps(&trace, "c", 2));
  trace.clear();
  // Each routine waits again as soon as it is resumed, in the order a, b, c, so the second frame
  // repeats that order.
  loop.Frames(2);
  EXPECT_EQ(trace, (Trace{"a 1", "b 1", "c 1", "a 2", "b 2", "c 2"}));
}

Task WaitKinds(Trace* trace, std::string name, int kind) {
  if (kind == 0) co_await NextFrame{};
  if (kind == 1) co_await GameSeconds{0};
  if (kind == 2) co_await RealSeconds{0};
  if (kind == 3) co_await Until{[] { return true; }};
  trace->push_back(name);
}

TEST(Scheduler, TheFramePassKeepsOneOrderAcrossItsKindsOfWait) {
  FrameLoop loop;
  Trace trace;
  // The kinds are started as 3, 0, 2, 1. A pass that served one kind after another would order the
  // trace by kind instead of by start.
  loop.scheduler.Start(WaitKinds(&trace, "until", 3));
  loop.scheduler.Start(WaitKinds(&trace, "next frame", 0));
  loop.scheduler.Start(WaitKinds(&trace, "real", 2));
  loop.scheduler.Start(WaitKinds(&trace, "game", 1));
  loop.Frame();
  EXPECT_EQ(trace, (Trace{"until", "next frame", "real", "game"}));
}

// Asks for the same wait again right after each resume. A pass that also took waits added while it
// runs could go on without end.
Task CountPasses(int* count, int kind) {
  for (;;) {
    if (kind == 0) co_await NextFrame{};
    if (kind == 1) co_await GameSeconds{0};
    if (kind == 2) co_await FrameEnd{};
    if (kind == 3) co_await NextFixedStep{};
    ++*count;
  }
}

TEST(Scheduler, AWaitAskedDuringAPassOfItsKindWaitsForTheNextPass) {
  struct Case {
    const char* name;
    int kind;
    int resumes;  // over 4 frames of 12 ticks, two fixed steps each
  };
  const Case cases[] = {
      {"NextFrame", 0, 4},
      {"GameSeconds{0}", 1, 4},
      {"FrameEnd", 2, 4},
      {"NextFixedStep", 3, 8},
  };
  for (const Case& c : cases) {
    FrameLoop loop;
    int count = 0;
    const RoutineId id = loop.scheduler.Start(CountPasses(&count, c.kind));
    loop.Frames(4, 12);
    EXPECT_EQ(count, c.resumes) << c.name;
    loop.scheduler.Stop(id);
  }
}

Task StartDuringPass(Scheduler* scheduler, Trace* trace) {
  co_await NextFrame{};
  trace->push_back("parent resumed");
  // Kind 1 is GameSeconds{0}, already due when it is asked for, so nothing but the rule about
  // running passes holds it back until the next frame.
  scheduler->Start(WaitKinds(trace, "started in the pass", 1));
}

TEST(Scheduler, ARoutineStartedDuringAPassRunsAtOnceButWaitsForTheNextPass) {
  FrameLoop loop;
  Trace trace;
  loop.scheduler.Start(StartDuringPass(&loop.scheduler, &trace));
  loop.Frame();
  EXPECT_EQ(trace, (Trace{"parent resumed"}));
  loop.Frame();
  EXPECT_EQ(trace, (Trace{"parent resumed", "started in the pass"}));
}

// Runs until it is stopped. The guard is a local of the coroutine, so *alive goes down when the
// frame is destroyed and not when a stop is merely flagged.
Task Guarded(int* alive, Trace* trace, std::string name) {
  Alive guard(alive);
  for (;;) {
    co_await NextFrame{};
    trace->push_back(name);
  }
}

TEST(Scheduler, StopAllStopsTheOwnersRoutinesAtOnceAndNoOthers) {
  FrameLoop loop;
  auto owner = std::make_unique<Owner>();
  Owner other;
  int alive = 0;
  Trace trace;
  loop.scheduler.Start(Guarded(&alive, &trace, "mine 1"), owner->Handle());
  loop.scheduler.Start(Guarded(&alive, &trace, "other"), other.Handle());
  loop.scheduler.Start(Guarded(&alive, &trace, "mine 2"), owner->Handle());
  loop.scheduler.Start(Guarded(&alive, &trace, "unowned"));
  EXPECT_EQ(alive, 4);

  loop.scheduler.StopAll(owner->Handle());
  // Checked before any pass runs: the frames must be gone by the time StopAll returns.
  EXPECT_EQ(alive, 2);
  loop.scheduler.StopAll(RefBase{});  // no owner: stops nothing
  loop.Frame();
  EXPECT_EQ(trace, (Trace{"other", "unowned"}));
  EXPECT_EQ(loop.scheduler.RunningCount(), 2u);
}

TEST(Scheduler, ARoutineWhoseOwnerIsGoneIsDroppedWithoutResuming) {
  FrameLoop loop;
  auto owner = std::make_unique<Owner>();
  int alive = 0;
  Trace trace;
  loop.scheduler.Start(Guarded(&alive, &trace, "owned"), owner->Handle());
  loop.Frame();
  // Taken while the owner lives and kept past its end, so that Start can be tried below with an
  // owner that no longer exists.
  const RefBase gone = owner->Handle();
  owner.reset();
  loop.Frame();
  EXPECT_EQ(trace, (Trace{"owned"}));
  EXPECT_EQ(alive, 0);
  EXPECT_EQ(loop.scheduler.RunningCount(), 0u);

  EXPECT_EQ(loop.scheduler.Start(Guarded(&alive, &trace, "late"), gone), kNoRoutine);
  EXPECT_EQ(alive, 0);
}

Task StopsItself(Scheduler* scheduler, Trace* trace, bool checks) {
  const RoutineContext self = co_await CurrentRoutine{};
  co_await NextFrame{};
  trace->push_back("asks to stop");
  scheduler->Stop(self.id);
  // IsRunning turns false as soon as the stop is asked for, even though this routine is the one
  // executing.
  trace->push_back(scheduler->IsRunning(self.id) ? "still running" : "flagged");
  // Ending here is up to the routine: without this check it runs on to its next co_await, which
  // does not return.
  if (checks && self.StopRequested()) co_return;
  trace->push_back("carries on to its next wait");
  co_await NextFrame{};
  trace->push_back("resumed after stopping");
}

TEST(Scheduler, ARoutineThatStopsItselfEndsAtItsNextSuspension) {
  for (bool checks : {true, false}) {
    FrameLoop loop;
    Trace trace;
    const std::size_t framesBefore = RoutinePool::LiveFrames();
    const RoutineId id = loop.scheduler.Start(StopsItself(&loop.scheduler, &trace, checks));
    loop.Frames(3);
    Trace expected{"asks to stop", "flagged"};
    if (!checks) expected.push_back("carries on to its next wait");
    EXPECT_EQ(trace, expected) << checks;
    EXPECT_FALSE(loop.scheduler.IsRunning(id));
    // The id still reports the stop after the routine has ended and its frame has been freed.
    EXPECT_TRUE(loop.scheduler.IsStopRequested(id));
    EXPECT_EQ(RoutinePool::LiveFrames(), framesBefore);
  }
}

// The test fills in the two ids after the stopper has started. That is early enough, because the
// stopper reads them only after its first wait.
struct StopTargets {
  Scheduler* scheduler;
  RoutineId later = kNoRoutine;
  RoutineId earlier = kNoRoutine;
  int* alive;
  int aliveRightAfterStop = -1;
};

Task StopsOthers(StopTargets* targets, Trace* trace) {
  co_await NextFrame{};
  trace->push_back("stopper");
  targets->scheduler->Stop(targets->later);
  targets->scheduler->Stop(targets->earlier);
  targets->aliveRightAfterStop = *targets->alive;
}

// Holds one guard here and a second in the awaited task. Together with "earlier" that makes 3
// alive, and the count reaches 0 only if stopping this routine destroys the inner frame as well.
Task GuardedInASubTask(int* alive, Trace* trace, std::string name) {
  Alive guard(alive);
  Task inner = Guarded(alive, trace, name);
  co_await inner;
}

TEST(Scheduler, StoppingOtherRoutinesDuringAPassDestroysThemAtOnce) {
  FrameLoop loop;
  Trace trace;
  int alive = 0;
  StopTargets targets{&loop.scheduler, kNoRoutine, kNoRoutine, &alive};
  // "earlier" has already been resumed (and waits again) when the stopper runs; "later" has not.
  targets.earlier = loop.scheduler.Start(Guarded(&alive, &trace, "earlier"));
  loop.scheduler.Start(StopsOthers(&targets, &trace));
  targets.later = loop.scheduler.Start(GuardedInASubTask(&alive, &trace, "later"));
  loop.Frame();
  EXPECT_EQ(targets.aliveRightAfterStop, 0);
  EXPECT_EQ(trace, (Trace{"earlier", "stopper"}));
  loop.Frame();
  EXPECT_EQ(trace, (Trace{"earlier", "stopper"}));
  EXPECT_EQ(loop.scheduler.RunningCount(), 0u);
}

Task StopsItselfFromItsPredicate(Scheduler* scheduler, Trace* trace) {
  const RoutineId self = (co_await CurrentRoutine{}).id;
  std::string note = "predicate ran";
  co_await Until{[&] {
    // The routine is suspended, but its predicate lives in its frame and is running now.
    // Destroying the frame at once would leave `note` and the other captures dangling, so the stop
    // has to wait until the predicate returns.
    scheduler->Stop(self);
    trace->push_back(note);  // this frame must still be alive here
    // True would normally resume the routine; the stop takes precedence.
    return true;
  }};
  trace->push_back("resumed");
}

TEST(Scheduler, AnUntilPredicateThatStopsItsRoutineEndsItWithoutResuming) {
  FrameLoop loop;
  Trace trace;
  loop.scheduler.Start(StopsItselfFromItsPredicate(&loop.scheduler, &trace));
  loop.Frames(2);
  EXPECT_EQ(trace, (Trace{"predicate ran"}));
  EXPECT_EQ(loop.scheduler.RunningCount(), 0u);
}

struct Mutual {
  Scheduler* scheduler;
  // Set by the first routine itself before it waits, so it is valid when the second one reads it.
  RoutineId first = kNoRoutine;
  Trace trace;
};

Task StopsTheRoutineThatStartedIt(Mutual* m) {
  m->scheduler->Stop(m->first);  // `first` is executing: only flagged
  m->trace.push_back(m->scheduler->IsRunning(m->first) ? "first still running" : "first flagged");
  co_await NextFrame{};
  m->trace.push_back("second resumed");
}

Task StartsAnotherThenWaits(Mutual* m) {
  m->first = (co_await CurrentRoutine{}).id;
  co_await NextFrame{};
  // The second routine runs inside this call up to its own wait, so this one is still on the stack
  // when the second asks to stop it.
  m->scheduler->Start(StopsTheRoutineThatStartedIt(m));
  m->trace.push_back("first goes on until it waits");
  co_await NextFrame{};
  m->trace.push_back("first resumed");
}

TEST(Scheduler, StoppingAnExecutingRoutineWaitsForItsNextSuspension) {
  FrameLoop loop;
  Mutual m{&loop.scheduler};
  loop.scheduler.Start(StartsAnotherThenWaits(&m));
  loop.Frames(3);
  // "first resumed" is missing because the first routine ended at its second wait; the second
  // routine is unaffected and resumes.
  EXPECT_EQ(m.trace, (Trace{"first flagged", "first goes on until it waits", "second resumed"}));
}

TEST(Scheduler, AfterCallsOnceTheGameTimeHasPassed) {
  FrameLoop loop;
  loop.clock.SetTimeScale(0.5f);
  std::vector<Ticks> calls;
  auto note = [&] { calls.push_back(loop.clock.UnscaledTicks()); };
  Owner owner;
  auto doomed = std::make_unique<Owner>();
  loop.scheduler.After(0.1, note);                  // 30 game ticks: 60 unscaled at half speed
  loop.scheduler.After(0.0, note, owner.Handle());  // the first frame pass
  // 15 game ticks would fall due at 30 unscaled ticks, but the owner is gone before the first
  // frame.
  loop.scheduler.After(0.05, note, doomed->Handle());
  const RoutineId cancelled = loop.scheduler.After(0.01, note);
  loop.scheduler.Stop(cancelled);
  doomed.reset();
  // 100 unscaled ticks are 50 game ticks, past all four deadlines, so the two calls that are
  // missing were dropped and not just late. The call with no delay comes at 5, the time of the
  // first pass.
  loop.Frames(20);
  EXPECT_EQ(calls, (std::vector<Ticks>{5, 60}));

  LogCapture log;
  EXPECT_EQ(loop.scheduler.After(1.0, nullptr), kNoRoutine);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(Scheduler, DestroyingTheSchedulerDestroysEveryRoutineFrame) {
  const std::size_t framesBefore = RoutinePool::LiveFrames();
  // Declared outside the scope below because the guards still write to it while the scheduler is
  // being destroyed.
  int alive = 0;
  Trace trace;
  {
    FrameLoop loop;
    loop.scheduler.Start(Guarded(&alive, &trace, "a"));
    loop.scheduler.Start(Guarded(&alive, &trace, "b"));
    loop.Frame();
    EXPECT_EQ(alive, 2);
  }
  EXPECT_EQ(alive, 0);
  EXPECT_EQ(RoutinePool::LiveFrames(), framesBefore);
}

// Sits in a waiting routine's frame, so its destructor runs in the middle of the scheduler's
// destruction. It follows its pointers there, so the test keeps `alive` and `trace` outside the
// scope that holds the loop.
struct Restarter {
  Scheduler* scheduler;
  RoutineId self;
  int* alive;
  Trace* trace;
  ~Restarter() {
    // Runs while the scheduler is being destroyed: stopping and starting must be harmless there.
    scheduler->Stop(self);
    // If this start were accepted, the new routine's guard could leave `alive` above 0, which the
    // test checks after the scheduler is gone.
    scheduler->Start(Guarded(alive, trace, "too late"));
  }
};

Task DestructorCallsBack(Scheduler* scheduler, int* alive, Trace* trace) {
  Restarter restarter{scheduler, (co_await CurrentRoutine{}).id, alive, trace};
  co_await NextFrame{};
}

TEST(Scheduler, FramesDestroyedWithTheSchedulerMayCallBackIntoIt) {
  int alive = 0;
  Trace trace;
  {
    FrameLoop loop;
    loop.scheduler.Start(DestructorCallsBack(&loop.scheduler, &alive, &trace));
  }
  EXPECT_EQ(alive, 0);
  EXPECT_TRUE(trace.empty());
}

Task WaitsOnAForeignAwaitable() {
  // Suspends without telling the scheduler what to wait for, so no pass would ever pick the
  // routine up again.
  co_await std::suspend_always{};
}

TEST(Scheduler, AWaitItCannotResumeIsLoggedAndEndsTheRoutine) {
  FrameLoop loop;
  LogCapture log;
  // The routine is ended within Start itself, hence no id.
  EXPECT_EQ(loop.scheduler.Start(WaitsOnAForeignAwaitable()), kNoRoutine);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot resume"));
}

Task ReentersThePass(Scheduler* scheduler) {
  co_await NextFrame{};
  // Reached while the outer ResumeFrame is still in the middle of resuming this routine.
  scheduler->ResumeFrame();
}

TEST(Scheduler, APassCalledFromInsideItselfIsRefused) {
  FrameLoop loop;
  LogCapture log;
  loop.scheduler.Start(ReentersThePass(&loop.scheduler));
  // The inner call logs its error and returns, so the frame still runs to its end.
  loop.Frame();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "ResumeFrame was called from inside itself"));
}

}  // namespace
}  // namespace PX::Platform
