#include "platform/app/Engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "platform/base/Log.h"
#include "platform/base/Runtime.h"
#include "platform/data/SceneLoader.h"
#include "platform/input/InputSource.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ImmediatePass.h"
#include "platform/render/RecordingBackend.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/world/FieldVisitor.h"
#include "platform/world/Transform.h"
#include "platform/world/TypeRegistry.h"
#include "support/TempDir.h"

namespace PX::Platform {
namespace {

using Journal = std::vector<std::string>;

// One journal per test: it lives in the test's Runtime, so components built from scene files reach it too.
struct FrameJournal {
  Journal entries;
};

Journal& Entries() {
  return Runtime::Current().State<FrameJournal>().entries;
}

void Note(std::string entry) {
  Entries().push_back(std::move(entry));
}

std::string ClockFrame(const Clock& clock) {
  return "clock at frame " + std::to_string(clock.FrameCount());
}

// Journals every engine hook as "label:Hook". Its Tick may destroy another object, and its Draw tells how
// many draws the recording back end holds by then.
class FrameProbe : public Component {
  PX_TYPE(FrameProbe, Component)
  std::string label;
  Ref<Object> destroyOnTick;

  void VisitFields(FieldVisitor& v) override {
    Super::VisitFields(v);
    PX_FIELDS(v, label);
  }

  void Created() override { Note(label + ":Created"); }
  void Enabled() override { Note(label + ":Enabled"); }
  void Started() override { Note(label + ":Started"); }
  void Disabled() override { Note(label + ":Disabled"); }
  void Destroyed() override {
    auto& backend = static_cast<RecordingBackend&>(*GetWorld().GetEngine()->Backend());
    Note(label + ":Destroyed, " + std::to_string(backend.FramesPresented()) + " frames presented");
  }
  void FixedTick() override { Note(label + ":FixedTick"); }
  void Tick() override {
    Note(label + ":Tick");
    if (Object* victim = destroyOnTick.Get()) GetWorld().Destroy(*victim);
  }
  void LateTick() override { Note(label + ":LateTick"); }
  void Draw() override {
    auto& backend = static_cast<RecordingBackend&>(*GetWorld().GetEngine()->Backend());
    Note(label + ":Draw after " + std::to_string(backend.DrawList().size()) + " draws");
  }
};

// Step 1 of the frame, seen from inside.
class JournalInput final : public InputSource {
 public:
  explicit JournalInput(const Clock& clock) : clock_(clock) {}

 protected:
  void Collect(InputFrame&) override { Note("Input, " + ClockFrame(clock_)); }

 private:
  const Clock& clock_;
};

// Notes when its frame is destroyed, so a journal shows a routine being torn down.
struct NoteWhenFreed {
  std::string what;
  ~NoteWhenFreed() { Note(what + " freed"); }
};

Task EveryFixedStep(const Clock* clock) {
  for (;;) {
    co_await NextFixedStep{};
    Note("NextFixedStep, " + ClockFrame(*clock));
  }
}

Task OnceNextFrame() {
  co_await NextFrame{};
  Note("NextFrame");
}

Task OnceAtFrameEnd() {
  co_await FrameEnd{};
  Note("FrameEnd");
}

Task EveryFrameUntilStopped(std::string name) {
  NoteWhenFreed guard{name};
  for (;;) {
    co_await NextFrame{};
    Note(name + " resumed");
  }
}

EngineConfig RecordingConfig(std::string dataRoot = PX_SOURCE_DIR "/data/demo") {
  EngineConfig config;
  config.dataRoot = std::move(dataRoot);
  config.render = RenderMode::Recording;
  config.screen = {320, 180};
  return config;
}

class EngineTest : public ::testing::Test {
 protected:
  explicit EngineTest(EngineConfig config = RecordingConfig()) : engine(std::move(config)) {
    RegisterAllGameTypes(Runtime::Current().Types());
    Runtime::Current().Types().Register<FrameProbe>();
    EXPECT_TRUE(engine.Open());
  }

  World& GetWorld() { return engine.GetWorld(); }
  RecordingBackend& Recording() { return static_cast<RecordingBackend&>(*engine.Backend()); }

  FrameProbe* AddProbe(std::string label) {
    auto* probe = GetWorld().CreateObject(label).AddComponent<FrameProbe>();
    probe->label = std::move(label);
    return probe;
  }

  Engine engine;
};

// The seven steps of Engine.h in one frame of 12 ticks (two fixed steps). P and V have run a frame
// already; Q is new, so it starts in step 4 and has no FixedTick before that. P's Tick destroys V, which
// then gets no more per-frame hooks and goes in step 7, after the FrameEnd waiters and before present.
TEST_F(EngineTest, OneFrameRunsItsStepsInOrder) {
  GetWorld().CreateObject("Camera").AddComponent<Camera>();
  GetWorld().CreateObject("Sprite").AddComponent<SpriteRenderer>()->sprite = "art/detective.png";
  FrameProbe* p = AddProbe("P");
  FrameProbe* v = AddProbe("V");
  engine.RunFrame(Engine::kHeadlessFrameTicks);

  AddProbe("Q");
  p->destroyOnTick = &v->GetObject();
  engine.SetInputSource(std::make_unique<JournalInput>(engine.GetClock()));
  Scheduler& scheduler = engine.GetScheduler();
  scheduler.Start(EveryFixedStep(&engine.GetClock()));
  scheduler.Start(OnceNextFrame());
  scheduler.Start(OnceAtFrameEnd());
  Entries().clear();

  engine.RunFrame(12);

  EXPECT_EQ(Entries(), (Journal{
                           "Input, clock at frame 1",                       // 1 (the clock has not moved yet)
                           "P:FixedTick", "V:FixedTick",                    // 3, first fixed step
                           "NextFixedStep, clock at frame 2",               //
                           "P:FixedTick", "V:FixedTick",                    // 3, second fixed step
                           "NextFixedStep, clock at frame 2",               //
                           "Q:Started",                                     // 4
                           "P:Tick", "Q:Tick", "NextFrame",                 // 5
                           "P:LateTick", "Q:LateTick",                      // 6
                           "P:Draw after 2 draws", "Q:Draw after 2 draws",  // the camera's fill, the sprite
                           "FrameEnd",                                      //
                           "V:Disabled", "V:Destroyed, 1 frames presented",  // 7
                       }));
  EXPECT_EQ(Recording().FramesPresented(), 2);
  EXPECT_EQ(GetWorld().FindObject("V"), nullptr);
}

// Each frame's draw list is that frame's alone, even where it reuses last frame's entries: a fill that
// lands where a sprite was drawn has no texture or label, and a shorter frame leaves nothing behind.
TEST_F(EngineTest, EachFramesDrawListHoldsThatFrameAlone) {
  GetWorld().CreateObject("Camera").AddComponent<Camera>();
  GetWorld().CreateObject("Desk").AddComponent<SpriteRenderer>()->sprite = "art/study.png";
  auto* detective = GetWorld().CreateObject("Detective").AddComponent<SpriteRenderer>();
  detective->sprite = "art/detective.png";
  auto describe = [&] {
    Journal draws;
    for (const DrawEntry& e : Recording().DrawList())
      draws.push_back(e.kind == DrawKind::Fill ? "fill '" + e.texture + "' '" + e.label + "'"
                                               : e.label + " " + e.texture);
    return draws;
  };

  engine.RunFrame(Engine::kHeadlessFrameTicks);
  EXPECT_EQ(describe(), (Journal{"fill '' ''", "Desk art/study.png", "Detective art/detective.png"}));

  detective->SetEnabled(false);
  auto* overlay = GetWorld().CreateObject("Overlay").AddComponent<Camera>();
  overlay->depth = 1.f;
  overlay->viewport = {0.f, 0.f, 0.5f, 0.5f};
  engine.RunFrame(Engine::kHeadlessFrameTicks);
  EXPECT_EQ(describe(), (Journal{"fill '' ''", "Desk art/study.png", "fill '' ''", "Desk art/study.png"}));
  EXPECT_EQ(Recording().DrawList()[2].source, Rect{}) << "nothing left from the sprite drawn there before";
  EXPECT_FALSE(Recording().DrawList()[2].flipX);

  overlay->SetEnabled(false);
  engine.RunFrame(Engine::kHeadlessFrameTicks);
  EXPECT_EQ(describe(), (Journal{"fill '' ''", "Desk art/study.png"}));
  EXPECT_EQ(Recording().FindByLabel("Detective"), nullptr);
}

// Two scene files, each with one probe; a base of the fixture below so the folder exists before the engine.
struct TwoSceneFolder {
  TwoSceneFolder() {
    dir.Write("scenes/build.json", R"({"scenes": ["First", "Second"]})");
    dir.Write("scenes/First.json",
              R"({"objects": [{"name": "A", "components": [{"type": "FrameProbe", "label": "A"}]}]})");
    dir.Write("scenes/Second.json",
              R"({"objects": [{"name": "B", "components": [{"type": "FrameProbe", "label": "B"}]}]})");
  }
  PX::Test::TempDir dir;
};

class EngineSceneTest : public TwoSceneFolder, public EngineTest {
 protected:
  EngineSceneTest() : EngineTest(RecordingConfig(dir.Path())) {}
};

Task LoadSecondSceneNextFrame(SceneLoader* scenes, std::shared_ptr<AsyncSceneLoad>* load) {
  co_await NextFrame{};
  Note("asking for Second");
  *load = scenes->LoadAsync("Second", LoadSceneMode::Additive);
}

// Asked for in step 5 of one frame, a scene is built and started in step 4 of the next: its Created and
// Enabled hooks, the scene-loaded notification, then its Started hooks, all before that frame's Ticks.
TEST_F(EngineSceneTest, AnAsyncLoadStartsInStepFourOfTheNextFrame) {
  LogCapture log;
  engine.Scenes().AddLoadedListener([](Scene& scene, LoadSceneMode) { Note("loaded " + scene.Name()); });
  ASSERT_NE(engine.Scenes().Load("First"), nullptr);
  std::shared_ptr<AsyncSceneLoad> load;
  engine.GetScheduler().Start(LoadSecondSceneNextFrame(&engine.Scenes(), &load));
  EXPECT_EQ(Entries(), (Journal{"A:Created", "A:Enabled", "loaded First"}));
  Entries().clear();

  engine.RunFrame(Engine::kHeadlessFrameTicks);  // 5 ticks: no fixed step yet
  EXPECT_EQ(Entries(),
            (Journal{"A:Started", "A:Tick", "asking for Second", "A:LateTick", "A:Draw after 0 draws"}));
  ASSERT_NE(load, nullptr);
  EXPECT_FALSE(load->IsDone());
  EXPECT_EQ(GetWorld().FindObject("B"), nullptr);
  Entries().clear();

  engine.RunFrame(Engine::kHeadlessFrameTicks);  // 10 ticks in all: one fixed step
  EXPECT_EQ(Entries(), (Journal{
                           "A:FixedTick",  // 3
                           "B:Created",
                           "B:Enabled",
                           "loaded Second",
                           "B:Started",  // 4
                           "A:Tick",
                           "B:Tick",  // 5
                           "A:LateTick",
                           "B:LateTick",
                           "A:Draw after 0 draws",
                           "B:Draw after 0 draws",
                       }));
  EXPECT_TRUE(load->IsDone());
  EXPECT_NE(GetWorld().FindObject("B"), nullptr);
  EXPECT_EQ(GetWorld().ActiveScene()->Name(), "First") << "an additive load keeps the active scene";
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Joined();
}

// The engine wires the world's destroy notifications to Scheduler::StopAll: a routine owned by something
// destroyed in step 7 is stopped there, its frame freed at once rather than at its next resume.
TEST_F(EngineTest, RoutinesOfADestroyedOwnerStopInTheDestroyStep) {
  struct Case {
    const char* name;
    bool ownedByComponent;
    bool destroyWholeObject;
  };
  const Case cases[] = {
      {"component destroyed", true, false},
      {"component's object destroyed", true, true},
      {"object destroyed", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FrameProbe* owner = AddProbe("Owner");
    Object& ownerObject = owner->GetObject();
    Object& bystander = GetWorld().CreateObject("Bystander");
    RefBase ownerHandle = c.ownedByComponent ? owner->Handle() : ownerObject.Handle();
    RoutineId owned = engine.GetScheduler().Start(EveryFrameUntilStopped("owned"), ownerHandle);
    RoutineId other = engine.GetScheduler().Start(EveryFrameUntilStopped("other"), bystander.Handle());
    engine.RunFrame(Engine::kHeadlessFrameTicks);
    Entries().clear();

    if (c.destroyWholeObject)
      GetWorld().Destroy(ownerObject);
    else
      GetWorld().Destroy(*owner);
    engine.RunFrame(Engine::kHeadlessFrameTicks);

    const std::string presented = std::to_string(Recording().FramesPresented() - 1);
    EXPECT_EQ(Entries(), (Journal{"owned resumed", "other resumed", "Owner:Disabled",
                                  "Owner:Destroyed, " + presented + " frames presented", "owned freed"}))
        << "the owner reads as alive until step 7, so its routine still resumes in that frame";
    EXPECT_FALSE(engine.GetScheduler().IsRunning(owned));
    EXPECT_TRUE(engine.GetScheduler().IsRunning(other));

    engine.GetScheduler().Stop(other);
    GetWorld().DestroyNow(bystander);
    if (!c.destroyWholeObject) GetWorld().DestroyNow(ownerObject);
    GetWorld().FlushDestroys();
    Entries().clear();
  }
}

Task NoteScreenshotAtFrameEnd(std::string path) {
  co_await FrameEnd{};
  Note(std::filesystem::exists(path) ? "FrameEnd: screenshot there" : "FrameEnd: no screenshot yet");
}

// Step 6 ends with the screen capture, after the FrameEnd waiters (which may still change the picture);
// step 7's deferred destroys come after it.
TEST(EngineCapture, TheScreenshotFollowsTheFrameEndWaitersAndPrecedesTheDestroys) {
  PX::Test::TempDir dir;
  const std::string shot = dir.Path() + "/shots/frame.png";
  EngineConfig config = RecordingConfig();
  config.render = RenderMode::Software;
  config.screen = {64, 36};
  Engine engine(config);
  ASSERT_TRUE(engine.Open());
  LogCapture log;
  auto* doomed = engine.GetWorld().CreateObject("Doomed").AddComponent<SpriteRenderer>();
  engine.GetWorld().AddDestroyListener([&](RefBase) {
    Note(std::filesystem::exists(shot) ? "destroyed: screenshot there" : "destroyed: no screenshot yet");
  });
  engine.GetWorld().Destroy(*doomed);
  engine.GetScheduler().Start(NoteScreenshotAtFrameEnd(shot));
  engine.RequestScreenshot(shot);

  engine.RunFrame(Engine::kHeadlessFrameTicks);

  EXPECT_EQ(Entries(), (Journal{"FrameEnd: no screenshot yet", "destroyed: screenshot there"}));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Screenshot written to " + shot));
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Joined();
}

// A game's script: draws from the engine's generator every Tick, and waits random game times.
class Dice : public Component {
  PX_TYPE(Dice, Component)
  Journal* rolls = nullptr;

  void Tick() override {
    Engine& engine = *GetWorld().GetEngine();
    rolls->push_back("frame " + std::to_string(engine.GetClock().FrameCount()) + " rolled " +
                     std::to_string(engine.GetRng().Range(0, 1000)));
  }
};

Task RandomPauses(Engine* engine, Journal* rolls) {
  for (;;) {
    GameSeconds pause{engine->GetRng().Range(0.01f, 0.2f)};
    co_await pause;
    rolls->push_back("woke at game tick " + std::to_string(engine->GetClock().GameTicks()));
  }
}

struct HeadlessRun {
  Journal rolls;
  std::int64_t frames = 0;
  std::int64_t fixedSteps = 0;
  SubTicks gameTime = 0;
  Ticks unscaledTime = 0;
  RngState rng;
};

HeadlessRun RunHeadless(std::uint64_t seed) {
  EngineConfig config = RecordingConfig();
  config.seed = seed;
  Engine engine(config);
  engine.Open();
  HeadlessRun run;
  engine.GetWorld().CreateObject("Dice").AddComponent<Dice>()->rolls = &run.rolls;
  engine.GetScheduler().Start(RandomPauses(&engine, &run.rolls));
  engine.GetClock().SetTimeScale(0.7f);
  engine.Run(90);
  run.frames = engine.GetClock().FrameCount();
  run.fixedSteps = engine.GetClock().FixedStepCount();
  run.gameTime = engine.GetClock().GameSubTicks();
  run.unscaledTime = engine.GetClock().UnscaledTicks();
  run.rng = engine.GetRng().State();
  return run;
}

TEST(EngineDeterminism, TwoHeadlessRunsWithOneSeedAgree) {
  HeadlessRun first = RunHeadless(42);
  HeadlessRun second = RunHeadless(42);
  EXPECT_EQ(first.rolls, second.rolls);
  EXPECT_EQ(first.frames, 90);
  EXPECT_EQ(first.unscaledTime, 90 * Engine::kHeadlessFrameTicks) << "headless frames ignore the wall clock";
  EXPECT_EQ(first.frames, second.frames);
  EXPECT_EQ(first.fixedSteps, second.fixedSteps);
  EXPECT_EQ(first.gameTime, second.gameTime);
  EXPECT_EQ(first.unscaledTime, second.unscaledTime);
  EXPECT_EQ(first.rng, second.rng);
  EXPECT_GT(first.rolls.size(), 90u) << "the routine woke too";

  HeadlessRun other = RunHeadless(43);
  EXPECT_NE(first.rolls, other.rolls) << "the seed reaches the generator";
}

}  // namespace
}  // namespace PX::Platform

namespace PX::Platform {
namespace {

// Notes the trigger hooks its object hears, with the frame's fixed step count.
class TriggerProbe : public Component {
  PX_TYPE(TriggerProbe, Component)
  std::vector<std::string>* journal = nullptr;
  void Entered(Component& other) override { journal->push_back("Entered " + other.GetObject().Name()); }
  void Exited(Component& other) override { journal->push_back("Exited " + other.GetObject().Name()); }
};

TEST(EngineInput, TheDemosNamedButtonsReadTheFramesKeys) {
  Engine engine(RecordingConfig());
  engine.Open();
  auto script = std::make_unique<ScriptedInputSource>();
  script->PressKey(1, Key::Escape);
  engine.SetInputSource(std::move(script));
  engine.RunFrame(Engine::kHeadlessFrameTicks);
  EXPECT_FALSE(engine.NamedInputs().GetButtonDown("EndCutscene"));
  engine.RunFrame(Engine::kHeadlessFrameTicks);
  EXPECT_TRUE(engine.NamedInputs().GetButtonDown("EndCutscene"));
  EXPECT_TRUE(engine.NamedInputs().IsDefined("FlashHotspots"));
  EXPECT_FALSE(engine.NamedInputs().IsDefined("Jump"));
}

TEST(EngineInput, TriggersAreToldAfterTheFixedStepsHooks) {
  Engine engine(RecordingConfig());
  engine.Open();
  std::vector<std::string> journal;
  Object& zone = engine.GetWorld().CreateObject("Zone");
  zone.AddComponent<BoxCollider2D>()->isTrigger = true;
  zone.AddComponent<TriggerProbe>()->journal = &journal;
  Object& cat = engine.GetWorld().CreateObject("Cat");
  cat.GetTransform().SetLocalPosition({5, 0, 0});
  cat.AddComponent<CircleCollider2D>();
  engine.Run(3);
  EXPECT_TRUE(journal.empty());
  cat.GetTransform().SetLocalPosition({0.5f, 0, 0});
  engine.Run(4);  // 20 ticks: at least one fixed step of 6
  EXPECT_EQ(journal, (std::vector<std::string>{"Entered Cat"}));
  engine.GetWorld().Destroy(cat);
  engine.Run(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"Entered Cat", "Exited Cat"}));
}

// Draws a label and a panel through the engine's immediate pass from its Draw hook.
class LabelDrawer final : public Component {
  PX_TYPE(LabelDrawer, Component)
  void Draw() override {
    ImmediatePass& pass = GetWorld().GetEngine()->Immediate();
    pass.SetDepth(1);
    pass.FillRect({0, 0, 50, 20}, Color::Black());
    pass.SetDepth(0);
    pass.DrawText({0, 0, 200, 20}, "Study", TextStyle{});
  }
};

TEST_F(EngineTest, DrawHooksDrawThroughTheImmediatePassAfterTheSprites) {
  GetWorld().CreateObject("Camera").AddComponent<Camera>();
  GetWorld().CreateObject("Label").AddComponent<LabelDrawer>();
  engine.RunFrame(Engine::kHeadlessFrameTicks);
  const auto& list = Recording().DrawList();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].kind, DrawKind::Fill) << "the camera's clear";
  EXPECT_EQ(list[1].dest, (Rect{0, 0, 50, 20}));
  EXPECT_EQ(list[2].kind, DrawKind::Text);
  EXPECT_EQ(list[2].lines, std::vector<std::string>{"Study"});
}

// Before Open there is nothing to draw on: the accessors say so rather than hand out a null reference,
// and a frame with sprites and immediate draws runs without drawing.
TEST(EngineBeforeOpen, HasNoBackEndOrRendererAndStillRunsAFrame) {
  RegisterAllGameTypes(Runtime::Current().Types());
  Engine engine(RecordingConfig());
  EXPECT_EQ(engine.Backend(), nullptr);
  EXPECT_EQ(engine.Renderer(), nullptr);
  EXPECT_EQ(engine.ScreenSize(), (PixelSize{320, 180})) << "the configured screen";
  engine.GetWorld().CreateObject("Camera").AddComponent<Camera>();
  engine.GetWorld().CreateObject("Sprite").AddComponent<SpriteRenderer>()->sprite = "art/detective.png";
  engine.GetWorld().CreateObject("Label").AddComponent<LabelDrawer>();
  engine.RunFrame(Engine::kHeadlessFrameTicks);
  EXPECT_EQ(engine.GetClock().FrameCount(), 1);
  ASSERT_TRUE(engine.Open());
  ASSERT_NE(engine.Backend(), nullptr);
  EXPECT_NE(engine.Renderer(), nullptr);
  engine.RunFrame(Engine::kHeadlessFrameTicks);
  EXPECT_EQ(static_cast<RecordingBackend&>(*engine.Backend()).DrawList().size(), 4u)
      << "the clear, the sprite, the panel and the label";
}

}  // namespace
}  // namespace PX::Platform
