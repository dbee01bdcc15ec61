/*
 * Checks when a suspended routine goes on for each kind of wait: next frame, end of frame, fixed
 * step, seconds of game or real time, and a predicate. Small routines suspend on an awaitable and
 * write through a pointer once they continue, so the test body can read whether and when that
 * happened. FrameLoop supplies the clock and the scheduler, and the tables build a new one per row
 * so that no time carries over. The variables pointed to must stay valid until the routine has
 * written to them.
 */
#include "platform/time/Awaitables.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FrameLoop.h"

namespace PX::Platform {
namespace {

using TimeTest::FrameLoop;

enum class Pass { None, FixedStep, Frame, FrameEnd };

// Notes which pass resumed the routine, and in which frame.
struct Resumed {
  Pass pass = Pass::None;
  // Stays -1 until the routine goes on. The routine writes 0 as a mark, which FrameNotingPasses
  // then replaces with the real frame number.
  std::int64_t frame = -1;
};

Task AwaitNextFrame(Resumed* out) {
  co_await NextFrame{};
  out->frame = 0;
}
Task AwaitFrameEnd(Resumed* out) {
  co_await FrameEnd{};
  out->frame = 0;
}
Task AwaitFixedStep(Resumed* out) {
  co_await NextFixedStep{};
  out->frame = 0;
}

// Drives one frame by hand, so each pass can be told apart.
void FrameNotingPasses(FrameLoop& loop, Resumed& resumed, Ticks ticks) {
  // Must be called straight after each Resume call: the first call that finds the routine's 0
  // credits the pass that just ran. Once pass is set, later calls change nothing.
  auto note = [&](Pass pass) {
    if (resumed.frame == 0 && resumed.pass == Pass::None) {
      resumed.pass = pass;
      resumed.frame = loop.clock.FrameCount();
    }
  };
  loop.clock.Advance(ticks);
  while (loop.clock.ConsumeFixedStep()) {
    loop.scheduler.ResumeFixedStep();
    note(Pass::FixedStep);
  }
  loop.scheduler.ResumeFrame();
  note(Pass::Frame);
  loop.scheduler.ResumeFrameEnd();
  note(Pass::FrameEnd);
}

TEST(Awaitables, EachWaitIsResumedByItsOwnPass) {
  struct Case {
    const char* name;
    Task (*routine)(Resumed*);
    Pass pass;
    std::int64_t frame;  // with 5-tick frames the first fixed step falls in frame 2
  };
  // A fixed step is 6 ticks: the 5 ticks of frame 1 hold none, the 10 ticks reached in frame 2
  // hold one.
  const Case cases[] = {
      {"NextFrame", &AwaitNextFrame, Pass::Frame, 1},
      {"FrameEnd", &AwaitFrameEnd, Pass::FrameEnd, 1},
      {"NextFixedStep", &AwaitFixedStep, Pass::FixedStep, 2},
  };
  for (const Case& c : cases) {
    FrameLoop loop;
    Resumed resumed;
    EXPECT_NE(loop.scheduler.Start(c.routine(&resumed)), kNoRoutine);
    for (int i = 0; i < 3; ++i) FrameNotingPasses(loop, resumed, 5);
    EXPECT_EQ(resumed.pass, c.pass) << c.name;
    EXPECT_EQ(resumed.frame, c.frame) << c.name;
    EXPECT_EQ(loop.scheduler.RunningCount(), 0u) << c.name;
  }
}

TEST(Awaitables, NextFrameAskedBeforeTheFramePassWaitsForALaterFrame) {
  FrameLoop loop;
  loop.clock.Advance(5);  // mid-frame, as from a Tick call
  Resumed resumed;
  loop.scheduler.Start(AwaitNextFrame(&resumed));
  // The wait began in this same frame, after Advance, so this pass must leave the routine alone.
  loop.scheduler.ResumeFrame();
  EXPECT_EQ(resumed.frame, -1);
  loop.Frame();
  EXPECT_EQ(resumed.frame, 0);
}

Task AwaitGameSeconds(double seconds, Ticks* resumedAt, const Clock* clock) {
  co_await GameSeconds{seconds};
  *resumedAt = clock->UnscaledTicks();
}

TEST(Awaitables, GameSecondsIsDueAtTheFirstFrameAtLeastTheRoundedTicksLater) {
  struct Case {
    double seconds;
    Ticks ticks;
  };
  // A tick is 1/300 s and the wait is rounded to the nearest one: 0.02 * 300 = 6. A negative wait
  // counts as zero.
  const Case cases[] = {
      {0.0, 0},    {-1.0, 0},                 // due at the very next frame pass
      {0.0016, 0},                            // 0.48 ticks
      {0.0017, 1}, {0.0049, 1}, {0.0051, 2},  // 0.51, 1.47, 1.53 ticks
      {0.02, 6},   {0.5, 150},
  };
  for (const Case& c : cases) {
    FrameLoop loop;
    // Zero is a valid result here, so -1 marks a routine that has not resumed.
    Ticks resumedAt = -1;
    loop.scheduler.Start(AwaitGameSeconds(c.seconds, &resumedAt, &loop.clock));
    // One-tick frames; the first frame pass runs before any time has passed.
    loop.scheduler.ResumeFrame();
    // The limit ends the loop if the routine never resumes; the longest case needs 150 ticks.
    while (resumedAt < 0 && loop.clock.UnscaledTicks() < 1000) {
      loop.clock.Advance(1);
      loop.scheduler.ResumeFrame();
    }
    EXPECT_EQ(resumedAt, c.ticks) << c.seconds << " s";
  }
}

TEST(Awaitables, WaitsAreDueByTheTimeOfTheFrameNotTheFrameCount) {
  // 0.1 s is 30 ticks: with 7-tick frames the first frame at or past it is at 35 ticks.
  FrameLoop loop;
  Ticks resumedAt = -1;
  loop.scheduler.Start(AwaitGameSeconds(0.1, &resumedAt, &loop.clock));
  // Ten frames reach 70 ticks; the deadline of 30 falls between frame 4 at 28 and frame 5 at 35.
  loop.Frames(10, 7);
  EXPECT_EQ(resumedAt, 35);
}

Task AwaitRealSeconds(double seconds, Ticks* resumedAt, const Clock* clock) {
  co_await RealSeconds{seconds};
  *resumedAt = clock->UnscaledTicks();
}

TEST(Awaitables, GameSecondsFollowTheTimeScaleAndRealSecondsDoNot) {
  struct Case {
    float scale;
    Ticks gameResumedAt;  // unscaled ticks, -1 for never
    Ticks realResumedAt;
  };
  // The wait is 30 ticks. At half speed a 5-tick frame adds 2.5 game ticks, so it takes 12 frames,
  // or 60 unscaled ticks; at double speed it takes 3 frames, or 15.
  const Case cases[] = {
      {1.0f, 30, 30}, {0.5f, 60, 30}, {2.0f, 15, 30}, {0.0f, -1, 30},  // paused game
  };
  for (const Case& c : cases) {
    FrameLoop loop;
    loop.clock.SetTimeScale(c.scale);
    Ticks game = -1, real = -1;
    loop.scheduler.Start(AwaitGameSeconds(0.1, &game, &loop.clock));
    loop.scheduler.Start(AwaitRealSeconds(0.1, &real, &loop.clock));
    // These are 200 unscaled ticks, far past the slowest deadline of 60, so a -1 means never due
    // and not cut short.
    loop.Frames(40);
    EXPECT_EQ(game, c.gameResumedAt) << c.scale;
    EXPECT_EQ(real, c.realResumedAt) << c.scale;
    if (c.gameResumedAt < 0) {
      EXPECT_EQ(loop.scheduler.RunningCount(), 1u);
    }
  }
}

Task AwaitFlag(const bool* flag, int* resumes) {
  // The lambda copies the pointer and not the flag, so a test made in a later frame sees what the
  // test body has set since.
  co_await Until{[flag] { return *flag; }};
  ++*resumes;
}

TEST(Awaitables, UntilResumesAtTheFirstFramePassItsPredicateHolds) {
  FrameLoop loop;
  bool flag = true;  // already true: still not tested until a frame pass
  int resumes = 0;
  loop.scheduler.Start(AwaitFlag(&flag, &resumes));
  EXPECT_EQ(resumes, 0);
  loop.Frame();
  EXPECT_EQ(resumes, 1);

  flag = false;
  loop.scheduler.Start(AwaitFlag(&flag, &resumes));
  loop.Frames(3);
  EXPECT_EQ(resumes, 1);
  flag = true;
  loop.Frame();
  EXPECT_EQ(resumes, 2);
}

Task AwaitFunction(std::function<bool()> pred, int* resumes) {
  // The parameter is held by value in the coroutine frame, so the reference handed to Until stays
  // valid for the whole wait.
  co_await Until{std::ref(pred)};
  ++*resumes;
}

Task CountPredicateCalls(int* calls, int trueAt) {
  // Captures by reference: the lambda lives in this frame, which outlives the wait.
  int local = 0;
  co_await Until{[&] {
    ++*calls;
    return ++local >= trueAt;
  }};
}

TEST(Awaitables, UntilTakesAnyCallableAndTestsItOncePerFramePass) {
  FrameLoop loop;
  int counter = 0;
  int resumes = 0;
  // A call after the third would raise counter to 4, so the check below also shows that testing
  // stops once the predicate holds.
  loop.scheduler.Start(AwaitFunction([&counter] { return ++counter == 3; }, &resumes));
  loop.Frames(5);
  EXPECT_EQ(counter, 3);
  EXPECT_EQ(resumes, 1);

  int calls = 0;
  loop.scheduler.Start(CountPredicateCalls(&calls, 4));
  loop.Frames(10);
  EXPECT_EQ(calls, 4);
}

Task ReportCurrent(RoutineContext* out) {
  *out = co_await CurrentRoutine{};
  // Keeps the routine waiting after its report, so that the test has something to stop.
  co_await NextFrame{};
}

TEST(Awaitables, CurrentRoutineNamesTheRoutineWithoutSuspending) {
  FrameLoop loop;
  RoutineContext context;
  const RoutineId id = loop.scheduler.Start(ReportCurrent(&context));
  // No pass has run yet, so the context can only have been filled in during Start.
  EXPECT_EQ(context.id, id);
  EXPECT_EQ(context.scheduler, &loop.scheduler);
  EXPECT_FALSE(context.StopRequested());
  loop.scheduler.Stop(id);
  EXPECT_TRUE(context.StopRequested());
}

}  // namespace
}  // namespace PX::Platform
