// The demo chapter played headless the way the player app plays it: every type registered, the real data
// folder, scene 0 loaded, fixed 60 Hz frames.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "game/GameTypes.h"
#include "platform/app/Engine.h"
#include "platform/base/Log.h"
#include "platform/base/Runtime.h"
#include "platform/data/SceneLoader.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/render/RecordingBackend.h"
#include "platform/render/SoftwareBackend.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/world/Object.h"
#include "platform/world/Scene.h"
#include "platform/world/Transform.h"
#include "px/core/KickStarter.h"
#include "px/core/StateHandler.h"
#include "px/interaction/Hotspot.h"
#include "px/scripting/ActionListManager.h"
#include "px/scripting/GlobalVariables.h"
#include "px/scripting/LocalVariables.h"
#include "px/scripting/RuntimeVariables.h"
#include "px/scripting/VariablesData.h"
#include "support/TempDir.h"

namespace PX::Platform {
namespace {

constexpr int kFrames = 60;
// Long enough for the opening, its lines, its walk round the desk and the casebook it runs to end.
constexpr int kCutsceneFrames = 2400;

std::unique_ptr<Engine> StartDemo(RenderMode mode, PixelSize screen, std::uint64_t seed = 1) {
  RegisterAllGameTypes(Runtime::Current().Types());
  EngineConfig config;
  config.seed = seed;
  config.dataRoot = PX_SOURCE_DIR "/data/demo";
  config.render = mode;
  config.screen = screen;
  auto engine = std::make_unique<Engine>(config);
  if (!engine->Open() || !engine->Scenes().Load(0)) return nullptr;
  return engine;
}

// Index in the draw list of the first draw of that texture; -1 when it was not drawn.
int DrawIndexOf(const RecordingBackend& backend, std::string_view texture) {
  const DrawEntry* entry = backend.FindByTexture(texture);
  return entry ? static_cast<int>(entry - backend.DrawList().data()) : -1;
}

// Index in the draw list of the first draw of that object (its frames change as it animates).
int DrawIndexOfLabel(const RecordingBackend& backend, std::string_view label) {
  const DrawEntry* entry = backend.FindByLabel(label);
  return entry ? static_cast<int>(entry - backend.DrawList().data()) : -1;
}

void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f);
  EXPECT_NEAR(actual.y, expected.y, 0.01f);
  EXPECT_NEAR(actual.width, expected.width, 0.01f);
  EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

TEST(DemoHeadless, TheStudyShowsTheDetectiveInFrontOfTheBackground) {
  LogCapture log;
  std::unique_ptr<Engine> engine = StartDemo(RenderMode::Recording, {1280, 720});
  ASSERT_NE(engine, nullptr) << log.Joined();
  // The first frame shows the detective where the scene places it; the opening then walks it away.
  engine->RunFrame(Engine::kHeadlessFrameTicks);
  {
    const auto& first = static_cast<const RecordingBackend&>(*engine->Backend());
    const int standing = DrawIndexOfLabel(first, "Detective");
    ASSERT_GE(standing, 0);
    // Feet (the pivot) at (-1.2, -1.35): 64 x 128 image pixels become 128 x 256 screen pixels.
    ExpectRect(first.DrawList()[standing].dest, {336, 374, 128, 256});
  }
  for (int frame = 1; frame < kFrames; ++frame) engine->RunFrame(Engine::kHeadlessFrameTicks);

  ASSERT_NE(engine->GetWorld().ActiveScene(), nullptr);
  EXPECT_EQ(engine->GetWorld().ActiveScene()->Name(), "Study");
  EXPECT_DOUBLE_EQ(engine->GetClock().UnscaledTime(), 1.0);
  const auto& backend = static_cast<const RecordingBackend&>(*engine->Backend());
  EXPECT_EQ(backend.FramesPresented(), kFrames);

  // The camera sees 3.6 world units over 720 pixels (200 a unit), centred on the world's origin.
  const int background = DrawIndexOf(backend, "art/study.png");
  const int detective = DrawIndexOfLabel(backend, "Detective");
  ASSERT_GE(background, 0);
  ASSERT_GE(detective, 0);
  EXPECT_GT(detective, background) << "the detective is drawn over the background";
  const DrawEntry& study = backend.DrawList()[background];
  const DrawEntry& hero = backend.DrawList()[detective];
  EXPECT_EQ(study.label, "Background");
  EXPECT_EQ(hero.label, "Detective");
  ExpectRect(study.dest, {0, 0, 1280, 720});
  EXPECT_EQ(hero.dest.width, 128);
  EXPECT_EQ(hero.dest.height, 256);
  EXPECT_FALSE(study.placeholder);
  EXPECT_FALSE(hero.placeholder);

  EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Joined();
  EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.Joined();
}

// The study's furniture: each piece its own sprite, at the rectangle the layout table gives (canvas pixels,
// the camera showing the painted canvas one to one), and the detective sorted among them by baseline.
TEST(DemoHeadless, TheStudyDrawsEachPieceAsItsOwnSpriteAndSortsTheDetectiveByBaseline) {
  LogCapture log;
  std::unique_ptr<Engine> engine = StartDemo(RenderMode::Recording, {1280, 720});
  ASSERT_NE(engine, nullptr) << log.Joined();
  engine->RunFrame(Engine::kHeadlessFrameTicks);
  const auto& backend = static_cast<const RecordingBackend&>(*engine->Backend());

  struct Piece {
    const char* texture;
    const char* object;
    Rect canvas;
  };
  const Piece pieces[] = {
      {"art/study/window.png", "Window", {500, 60, 280, 250}},
      {"art/study/door.png", "Door", {1070, 100, 170, 335}},
      {"art/study/bookcase.png", "Bookcase", {50, 60, 280, 400}},
      {"art/study/dictionary.png", "Dictionary", {240, 176, 46, 64}},
      {"art/study/desk.png", "Desk", {470, 290, 360, 270}},
      {"art/study/cabinet.png", "Cabinet", {880, 230, 150, 240}},
      {"art/study/armchair.png", "Armchair", {10, 470, 240, 200}},
      {"art/study/globe.png", "Globe", {1060, 470, 130, 200}},
  };
  for (const Piece& piece : pieces) {
    SCOPED_TRACE(piece.object);
    const int index = DrawIndexOf(backend, piece.texture);
    ASSERT_GE(index, 0);
    const DrawEntry& entry = backend.DrawList()[index];
    EXPECT_EQ(entry.label, piece.object);
    EXPECT_FALSE(entry.placeholder);
    ExpectRect(entry.dest, piece.canvas);
  }
  EXPECT_GT(DrawIndexOf(backend, "art/study/dictionary.png"), DrawIndexOf(backend, "art/study/bookcase.png"))
      << "the dictionary sits on its shelf";

  // The detective stands in front of the desk's baseline and behind the armchair's.
  const int detective = DrawIndexOfLabel(backend, "Detective");
  EXPECT_GT(detective, DrawIndexOf(backend, "art/study/desk.png"));
  EXPECT_LT(detective, DrawIndexOf(backend, "art/study/armchair.png"));

  // Walked up behind the desk's baseline, it goes behind the desk but stays in front of the bookcase.
  Object* hero = engine->GetWorld().FindObject("Detective");
  ASSERT_NE(hero, nullptr);
  hero->GetTransform().SetPosition({0.f, -0.7f, 0.f});
  engine->RunFrame(Engine::kHeadlessFrameTicks);
  const int behind = DrawIndexOfLabel(backend, "Detective");
  EXPECT_LT(behind, DrawIndexOf(backend, "art/study/desk.png"));
  EXPECT_GT(behind, DrawIndexOf(backend, "art/study/cabinet.png"));
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Joined();
}

// The study's hotspots: the opening renames the desk and turns the cabinet on; once it is over, Space
// ("FlashHotspots") flashes every hotspot's highlight, which the draw list shows as a tint above 1.
TEST(DemoHeadless, TheOpeningRenamesTheDeskAndSpaceFlashesTheStudysHotspots) {
  LogCapture log;
  std::unique_ptr<Engine> engine = StartDemo(RenderMode::Recording, {1280, 720});
  ASSERT_NE(engine, nullptr) << log.Joined();
  auto* script = new ScriptedInputSource();
  engine->SetInputSource(std::unique_ptr<InputSource>(script));
  for (int frame = 0; frame < kCutsceneFrames + 60; ++frame) engine->RunFrame(Engine::kHeadlessFrameTicks);
  ASSERT_EQ(engine->GetWorld().FindFirst<StateHandler>()->GetGameState(), GameState::Normal) << log.Joined();

  auto hotspotOn = [&](const char* object) {
    Object* found = engine->GetWorld().FindObject(object);
    return found ? found->GetComponent<Hotspot>() : nullptr;
  };
  Hotspot* desk = hotspotOn("Desk");
  ASSERT_NE(desk, nullptr);
  EXPECT_EQ(desk->GetFullLabel(0), "Writing desk");
  EXPECT_TRUE(hotspotOn("Cabinet")->IsOn()) << "turned on by the opening";

  const auto& backend = static_cast<const RecordingBackend&>(*engine->Backend());
  auto tintOf = [&](std::string_view texture) {
    const DrawEntry* entry = backend.FindByTexture(texture);
    return entry ? entry->color.r : 0.f;
  };
  const char* flashed[] = {"art/study/window.png",   "art/study/door.png",    "art/study/dictionary.png",
                           "art/study/bookcase.png", "art/study/cabinet.png", "art/study/desk.png"};
  for (const char* texture : flashed) EXPECT_FLOAT_EQ(tintOf(texture), 1.f) << texture << " before Space";

  script->PressKey(script->NextFrame(), Key::Space);
  // Halfway up the flash (its fade takes 0.3 s).
  for (int frame = 0; frame < 12; ++frame) engine->RunFrame(Engine::kHeadlessFrameTicks);
  for (const char* texture : flashed) EXPECT_GT(tintOf(texture), 1.2f) << texture << " flashing";
  EXPECT_FLOAT_EQ(tintOf("art/study/armchair.png"), 1.f) << "no hotspot, no flash";
  // And it fades back.
  for (int frame = 0; frame < 60; ++frame) engine->RunFrame(Engine::kHeadlessFrameTicks);
  for (const char* texture : flashed) EXPECT_FLOAT_EQ(tintOf(texture), 1.f) << texture << " after the flash";
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Joined();
  EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.Joined();
}

// Where in the log a text first appears; -1 when it does not.
int LogIndexOf(const LogCapture& log, std::string_view text) {
  const auto& entries = log.Entries();
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i].text.find(text) != std::string::npos) return static_cast<int>(i);
  return -1;
}

TEST(DemoHeadless, TheStudyOpensWithItsCutsceneWhoseBranchesJoinBeforeItEnds) {
  LogCapture log;
  std::unique_ptr<Engine> engine = StartDemo(RenderMode::Recording, {1280, 720});
  ASSERT_NE(engine, nullptr) << log.Joined();
  engine->RunFrame(Engine::kHeadlessFrameTicks);
  EXPECT_EQ(PX::KickStarter::stateHandler()->GetGameState(), PX::GameState::Cutscene);
  for (int frame = 1; frame < kCutsceneFrames; ++frame) engine->RunFrame(Engine::kHeadlessFrameTicks);

  const int opening = LogIndexOf(log, "The study is quiet.");
  const int clock = LogIndexOf(log, "A clock ticks");
  const int rain = LogIndexOf(log, "Rain taps");
  const int begins = LogIndexOf(log, "the detective begins.");
  ASSERT_GE(opening, 0) << log.Joined();
  EXPECT_LT(opening, clock);
  EXPECT_LT(clock, rain) << "the rain waits a quarter of a second";
  EXPECT_LT(rain, begins) << "the join waits for both branches";
  EXPECT_NE(log.Entries()[static_cast<std::size_t>(begins)].text.find("in ActionList 'StudyOpening'"),
            std::string::npos);
  EXPECT_EQ(PX::KickStarter::stateHandler()->GetGameState(), PX::GameState::Normal)
      << "the cutscene has ended";
  EXPECT_EQ(engine->GetWorld().FindObject("StudyOpening"), nullptr) << "its temporary list is gone";
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Joined();
  EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.Joined();
}

// The opening ends in the casebook, a cutscene of designers' data that works on the story's variables.
TEST(DemoHeadless, TheCasebookWorksThroughTheStorysVariablesAndHandsTheSystemsBack) {
  LogCapture log;
  std::unique_ptr<Engine> engine = StartDemo(RenderMode::Recording, {1280, 720});
  ASSERT_NE(engine, nullptr) << log.Joined();
  for (int frame = 0; frame < kCutsceneFrames; ++frame) engine->RunFrame(Engine::kHeadlessFrameTicks);

  // The casebook's lines, in order: its branches follow the variables.
  const char* lines[] = {
      "The detective opens the casebook.",
      "Clues so far: 6. The suspect: the butler.",   // 2, +1, doubled by a formula, copied into text
      "A first look at the desk.",                   // the sequence's first ending
      "A hunch: ",                                   // one of the two, at random
      "Something in the room is wrong.",             // the pop-up reads "uneasy"
      "The case is read at a desk.",                 // headless is the desktop
      "The notes are in the detective's own hand.",  // language 0
      "The detective closes the casebook; the mood is grim.",  // the preset turned the mood
  };
  int previous = -1;
  for (const char* line : lines) {
    const int at = LogIndexOf(log, line);
    EXPECT_GT(at, previous) << line << "\n" << log.Joined();
    previous = at;
  }
  EXPECT_EQ(LogIndexOf(log, "Back at the desk again."), -1);
  EXPECT_EQ(LogIndexOf(log, "The room feels calm."), -1);

  EXPECT_EQ(PX::GlobalVariables::GetIntegerValue(0), 6);
  EXPECT_EQ(PX::GlobalVariables::GetStringValue(1), "the butler");
  EXPECT_EQ(PX::GlobalVariables::GetStringValue(2), "6");
  EXPECT_EQ(PX::GlobalVariables::GetIntegerValue(4), 1) << "the sequence counted the visit";
  EXPECT_EQ(PX::GlobalVariables::GetIntegerValue(5), 1) << "the hunch that seed 1 gives";
  EXPECT_EQ(PX::GlobalVariables::GetVariable(3)->GetValue(), "grim");
  EXPECT_TRUE(PX::GlobalVariables::GetBooleanValue(6));
  const PX::GVar* searched = PX::LocalVariables::GetVariable(0);
  ASSERT_NE(searched, nullptr);
  EXPECT_EQ(searched->val, 1);

  // A quarter of a game second at half speed: game time is a quarter of a second behind real time.
  EXPECT_EQ(engine->GetClock().TimeScale(), 1.0f);
  EXPECT_NEAR(engine->GetClock().UnscaledTime() - engine->GetClock().Time(), 0.25, 1.0 / 60);
  const PX::MainData systems = PX::KickStarter::stateHandler()->SaveMainData({});
  EXPECT_FALSE(systems.cursorIsOff);
  EXPECT_FALSE(systems.menuIsOff);
  EXPECT_EQ(PX::KickStarter::stateHandler()->GetGameState(), PX::GameState::Normal);
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Joined();
  EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.Joined();
}

// What one seeded play of the demo leaves: its whole log and the global variables' save text.
struct DemoRun {
  std::string log;
  std::string variables;
};

DemoRun PlayDemo(std::uint64_t seed) {
  Runtime runtime;  // a run of its own: variables, registry and caches start afresh
  LogCapture log;
  std::unique_ptr<Engine> engine = StartDemo(RenderMode::Recording, {1280, 720}, seed);
  if (!engine) return {"(the demo did not start)\n" + log.Joined(), {}};
  for (int frame = 0; frame < kCutsceneFrames; ++frame) engine->RunFrame(Engine::kHeadlessFrameTicks);
  const PX::RuntimeVariables* runtimeVariables = PX::KickStarter::runtimeVariables();
  std::string variables = runtimeVariables ? PX::VariablesData::Create(runtimeVariables->globalVars, false,
                                                                       PX::VariableLocation::Global)
                                           : std::string();
  return {log.Joined(), variables};
}

TEST(DemoHeadless, TheDemoPlayedTwiceWithTheSameSeedGivesTheSameLogAndVariables) {
  for (std::uint64_t seed : {1u, 7u}) {
    const DemoRun first = PlayDemo(seed);
    const DemoRun second = PlayDemo(seed);
    EXPECT_FALSE(first.variables.empty()) << first.log;
    EXPECT_EQ(first.log, second.log) << "seed " << seed;
    EXPECT_EQ(first.variables, second.variables) << "seed " << seed;
  }
}

// Skipped while time is slowed, the opening and the casebook run to their end at once, and every number
// comes out as if they had been played through: an increase that had already run counts once.
TEST(DemoHeadless, SkippingTheCasebookMidwayEndsWithTheSameStory) {
  LogCapture log;
  std::unique_ptr<Engine> engine = StartDemo(RenderMode::Recording, {1280, 720});
  ASSERT_NE(engine, nullptr) << log.Joined();
  int frame = 0;
  for (; frame < kCutsceneFrames && PX::GlobalVariables::GetIntegerValue(4) == 0; ++frame)
    engine->RunFrame(Engine::kHeadlessFrameTicks);
  ASSERT_EQ(PX::GlobalVariables::GetIntegerValue(0), 6) << "the casebook has counted its clues";
  ASSERT_LT(engine->GetClock().TimeScale(), 1.0f) << "and slowed time";
  ASSERT_EQ(PX::KickStarter::stateHandler()->GetGameState(), PX::GameState::Cutscene);

  PX::KickStarter::actionListManager()->EndCutscene();  // what the player's skip does
  engine->RunFrame(Engine::kHeadlessFrameTicks);

  EXPECT_EQ(PX::GlobalVariables::GetIntegerValue(0), 6) << "2, +1, doubled: not doubled again";
  EXPECT_EQ(PX::GlobalVariables::GetStringValue(2), "6");
  EXPECT_EQ(PX::GlobalVariables::GetIntegerValue(4), 1) << "the desk was visited once";
  EXPECT_EQ(PX::GlobalVariables::GetVariable(3)->GetValue(), "grim");
  EXPECT_EQ(engine->GetClock().TimeScale(), 1.0f);
  const PX::MainData systems = PX::KickStarter::stateHandler()->SaveMainData({});
  EXPECT_FALSE(systems.cursorIsOff);
  EXPECT_FALSE(systems.menuIsOff);
  EXPECT_EQ(PX::KickStarter::stateHandler()->GetGameState(), PX::GameState::Normal);
  EXPECT_GE(LogIndexOf(log, "The detective closes the casebook; the mood is grim."), 0) << log.Joined();
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Joined();
  EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.Joined();
}

TEST(DemoHeadless, ASoftwareRunWritesAScreenshotOfTheScreen) {
  PX::Test::TempDir dir;
  const std::string shot = dir.Path() + "/out/last-frame.png";
  const PixelSize screen{800, 450};
  LogCapture log;
  std::unique_ptr<Engine> engine = StartDemo(RenderMode::Software, screen);
  ASSERT_NE(engine, nullptr) << log.Joined();
  for (int frame = 1; frame <= kFrames; ++frame) {
    if (frame == kFrames) engine->RequestScreenshot(shot);
    engine->RunFrame(Engine::kHeadlessFrameTicks);
  }
  ASSERT_TRUE(std::filesystem::exists(shot)) << log.Joined();
  const Image shown = engine->Backend()->ReadPixels();
  ASSERT_EQ(shown.width, screen.width);
  ASSERT_EQ(shown.height, screen.height);

  // Loaded back and copied one to one onto a screen of the same size, the file gives the same pixels.
  SoftwareBackend reader(screen);
  const Texture* file = reader.LoadTexture(shot);
  ASSERT_FALSE(file->placeholder) << log.Joined();
  EXPECT_EQ(file->width, screen.width);
  EXPECT_EQ(file->height, screen.height);
  reader.BeginFrame(Color::Black());
  reader.DrawQuad({.texture = file, .dest = {0, 0, 800, 450}});
  const Image back = reader.ReadPixels();
  EXPECT_TRUE(back.rgba == shown.rgba) << "the screenshot's pixels differ from the frame's";

  bool varied = false;
  for (int y = 0; y < shown.height && !varied; y += 5)
    for (int x = 0; x < shown.width && !varied; x += 5)
      varied = !(shown.ColorAt(x, y) == shown.ColorAt(0, 0));
  EXPECT_TRUE(varied) << "the frame is a single colour: nothing was drawn";
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Joined();
}

}  // namespace
}  // namespace PX::Platform

namespace PX::Platform {
namespace {

// The chapter opens under its title card, in English and Chinese, which fades after a few seconds.
TEST(DemoTitleCard, OpensTheStudyInBothLanguagesThenFades) {
  auto engine = StartDemo(RenderMode::Recording, {1280, 720});
  ASSERT_NE(engine, nullptr);
  auto& backend = static_cast<RecordingBackend&>(*engine->Backend());
  engine->Run(2);
  const DrawEntry* title = backend.FindText("The Case of the Silent Study");
  const DrawEntry* caption =
      backend.FindText("\xE9\x9D\x99\xE9\xBB\x98\xE4\xB9\xA6\xE6\x88\xBF\xE8\xB0\x9C\xE6\xA1\x88");
  ASSERT_NE(title, nullptr);
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(title->lines.size(), 1u);
  EXPECT_EQ(caption->style.language, "zh");
  EXPECT_EQ(title->style.effects, TextEffects::Outline);
  EXPECT_GT(static_cast<int>(title - backend.DrawList().data()), DrawIndexOf(backend, "art/study.png"))
      << "over the study";
  engine->Run(6 * 60);
  EXPECT_EQ(backend.FindText("The Case of the Silent Study"), nullptr) << "gone after hold and fade";
}

// The opening walks the detective from beside the armchair to behind the desk: round the desk's hole in
// the floor, never through it, its walk frames playing on the way and the idle ones once it stands.
TEST(DemoHeadless, TheOpeningWalksTheDetectiveRoundTheDeskAnimated) {
  LogCapture log;
  std::unique_ptr<Engine> engine = StartDemo(RenderMode::Recording, {1280, 720});
  ASSERT_NE(engine, nullptr) << log.Joined();
  Object* hero = engine->GetWorld().FindObject("Detective");
  ASSERT_NE(hero, nullptr);
  const SpriteRenderer* sprite = hero->GetComponent<SpriteRenderer>();
  ASSERT_NE(sprite, nullptr);
  std::set<std::string> frames;
  bool enteredDesk = false;
  float lowestX = 10.f;
  for (int frame = 0; frame < kCutsceneFrames; ++frame) {
    engine->RunFrame(Engine::kHeadlessFrameTicks);
    const Vector3 p = hero->GetTransform().Position();
    // The desk stands on [-0.85, 0.95] x [-1.0, -0.7] of the floor; its hole is a little wider.
    if (p.x > -0.85f && p.x < 0.95f && p.y > -1.0f && p.y < -0.7f) enteredDesk = true;
    lowestX = std::min(lowestX, p.x);
    frames.insert(sprite->sprite.path);
  }
  const Vector3 end = hero->GetTransform().Position();
  EXPECT_NEAR(end.x, 0.3f, 0.35f);
  EXPECT_NEAR(end.y, -0.5f, 0.35f);
  EXPECT_FALSE(enteredDesk) << "it walks round the desk";
  EXPECT_LE(lowestX, -0.9f) << "by the desk's left end";
  EXPECT_TRUE(frames.count("art/detective/walk_3.png")) << "the walk is animated";
  EXPECT_TRUE(frames.count("art/detective/idle_1.png")) << "so is standing";
  EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.Joined();
}

// After the opening, the player taps the floor in front of the desk: the detective, standing behind it,
// walks round the desk's hole to the spot, animated, and a ring marks the spot while it shrinks away.
TEST(DemoHeadless, ATapOnTheFloorBeyondTheDeskWalksTheDetectiveRoundIt) {
  LogCapture log;
  std::unique_ptr<Engine> engine = StartDemo(RenderMode::Recording, {1280, 720});
  ASSERT_NE(engine, nullptr) << log.Joined();
  auto& backend = static_cast<RecordingBackend&>(*engine->Backend());
  auto* script = new ScriptedInputSource();
  engine->SetInputSource(std::unique_ptr<InputSource>(script));
  for (int frame = 0; frame < kCutsceneFrames; ++frame) engine->RunFrame(Engine::kHeadlessFrameTicks);
  ASSERT_EQ(PX::KickStarter::stateHandler()->GetGameState(), PX::GameState::Normal);
  Object* hero = engine->GetWorld().FindObject("Detective");
  ASSERT_NE(hero, nullptr);
  const SpriteRenderer* sprite = hero->GetComponent<SpriteRenderer>();
  // World (0.1, -1.45) on the 1280 x 720 screen of 200 pixels a unit centred on the origin.
  script->Tap(engine->Input().Number() + 1, {(0.1f + 3.2f) * 200.f, (-1.45f + 1.8f) * 200.f});
  std::set<std::string> frames;
  bool enteredDesk = false;
  bool markerShown = false;
  for (int frame = 0; frame < 600; ++frame) {
    engine->RunFrame(Engine::kHeadlessFrameTicks);
    const Vector3 p = hero->GetTransform().Position();
    if (p.x > -0.85f && p.x < 0.95f && p.y > -1.0f && p.y < -0.7f) enteredDesk = true;
    frames.insert(sprite->sprite.path);
    if (backend.FindByTexture("art/click_marker.png")) markerShown = true;
  }
  const Vector3 end = hero->GetTransform().Position();
  EXPECT_NEAR(end.x, 0.1f, 0.2f);
  EXPECT_NEAR(end.y, -1.45f, 0.2f);
  EXPECT_FALSE(enteredDesk) << "it walks round the desk";
  EXPECT_TRUE(frames.count("art/detective/walk_3.png")) << "the walk is animated";
  EXPECT_TRUE(markerShown) << "a ring marks the tap";
  EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.Joined();
}

}  // namespace
}  // namespace PX::Platform
