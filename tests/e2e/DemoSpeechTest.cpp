// The demo's spoken lines, played headless as a player sees them: in English, in Chinese, and the timing
// the designers chose for both.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "platform/app/Engine.h"
#include "platform/base/Log.h"
#include "platform/base/Runtime.h"
#include "platform/data/SceneLoader.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/world/World.h"
#include "px/core/KickStarter.h"
#include "px/core/Resources.h"
#include "px/core/SettingsManager.h"
#include "px/core/StateHandler.h"
#include "px/persistence/Options.h"
#include "px/scripting/MethodCaller.h"
#include "px/speech/Dialog.h"
#include "px/speech/SpeechManager.h"

namespace PX::Platform {
namespace {

// At the headless step of about a sixtieth of a second, 2400 frames give the opening roughly 40
// seconds to play out.
constexpr int kOpeningFrames = 2400;

// The demo, with its first scene loaded and the start language chosen as `pennatrix --language` does.
std::unique_ptr<Engine> StartDemo(const std::string& language = {}) {
  RegisterAllGameTypes(Runtime::Current().Types());
  EngineConfig config;
  config.dataRoot = PX_SOURCE_DIR "/data/demo";
  config.render = RenderMode::Recording;
  config.screen = {1280, 720};
  auto engine = std::make_unique<Engine>(config);
  // Each failure in this helper comes back as null, so a caller has to assert on the result before
  // it touches the engine.
  if (!engine->Open()) return nullptr;
  // The language name can be resolved only between opening the engine and loading the scene: the
  // speech manager is asked for its index here, and the index has to be in the settings before
  // scene 0 starts speaking. An empty name skips the step and keeps the project's own default. A
  // missing speech manager and an unknown language both give -1, hence null.
  if (!language.empty()) {
    const SpeechManager* speech = KickStarter::speechManager();
    int index = speech ? speech->FindLanguage(language) : -1;
    if (index < 0) return nullptr;
    KickStarter::settingsManagerForRun()->defaultLanguage = index;
  }
  if (!engine->Scenes().Load(0)) return nullptr;
  return engine;
}

// Keeps the log entries that begin with "Speech: ", in log order, each cut at its first line
// break. An entry without a break is kept whole, because find then returns npos and substr runs to
// the end.
std::vector<std::string> SpokenLines(const LogCapture& log) {
  std::vector<std::string> lines;
  for (const LogEntry& entry : log.Entries())
    if (entry.text.rfind("Speech: ", 0) == 0) lines.push_back(entry.text.substr(0, entry.text.find('\n')));
  return lines;
}

TEST(DemoSpeech, TheOpeningIsSpokenInEnglishAndInChinese) {
  struct Case {
    std::string language;
    std::vector<std::string> lines;
  };
  // The empty language plays the default, English. In the Chinese run the detective's name is
  // translated too, while the narrator's label stays "Narrator".
  const std::vector<Case> cases = {
      {"",
       {"Speech: Narrator (line 1): The study is as the detective left it: the lamp, the books, the rain at "
        "the window.",
        "Speech: Detective (line 2): Someone's been in here. The drawer was shut when I left.",
        "Speech: Detective (line 3): Hm… not a burglar, then.",
        "Speech: Narrator (line 4): On the desk lies the casebook, its cover turned to the lamp.",
        "Speech: Detective (line 5): A letter, signed with a name I know.",
        "Speech: Detective (line 6): Under the glass, the signature gives itself away: it was traced."}},
      {"zh",
       {"Speech: Narrator (line 1): 书房还是侦探离开时的样子：台灯、书架，还有窗外的雨。",
        "Speech: 侦探 (line 2): 有人来过。我走的时候，抽屉是关着的。",
        "Speech: 侦探 (line 3): 嗯……看来不是小偷干的。",
        "Speech: Narrator (line 4): 桌上摊着那本案卷，封面正对着台灯。",
        "Speech: 侦探 (line 5): 一封信，落款是个熟悉的名字。",
        "Speech: 侦探 (line 6): 放大镜一照，签名就露了馅——是照着描的。"}},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case keeps the two runs' lines apart. It is declared before the
    // engine, so it also hears the start-up messages and outlives the engine.
    LogCapture log;
    std::unique_ptr<Engine> engine = StartDemo(c.language);
    ASSERT_NE(engine, nullptr) << log.Joined();
    // The whole budget is run with no early exit, so a line spoken twice or too late would also
    // upset the exact comparison below.
    for (int frame = 0; frame < kOpeningFrames; ++frame) engine->RunFrame(Engine::kHeadlessFrameTicks);
    EXPECT_EQ(SpokenLines(log), c.lines) << c.language;
    EXPECT_EQ(KickStarter::stateHandler()->GetGameState(), GameState::Normal) << "the opening has ended";
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.Joined();
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Joined();
  }
}

TEST(DemoSpeech, ATapSkipsTheLineOnScreen) {
  LogCapture log;
  std::unique_ptr<Engine> engine = StartDemo();
  ASSERT_NE(engine, nullptr);
  auto input = std::make_unique<ScriptedInputSource>();
  // The reference is taken before the move, which leaves the unique_ptr empty; the test goes on
  // scripting the source through it.
  ScriptedInputSource& script = *input;
  engine->SetInputSource(std::move(input));
  Dialog* dialog = nullptr;
  // The dialog is fetched again after each frame and may still be null. The loop ends at the first
  // frame with a speech, or after 600 frames, which is why the assertion below is needed.
  for (int frame = 0; frame < 600 && !(dialog && dialog->GetLatestSpeech()); ++frame) {
    engine->RunFrame(Engine::kHeadlessFrameTicks);
    dialog = KickStarter::dialog();
  }
  ASSERT_TRUE(dialog && dialog->GetLatestSpeech());
  EXPECT_EQ(dialog->GetLatestSpeech()->LineID(), 1);
  // The middle of the 1280 by 720 screen. Three frames leave room for the tap to be handled and
  // the next line to begin.
  script.Tap(script.NextFrame(), {640.f, 360.f});
  for (int frame = 0; frame < 3; ++frame) engine->RunFrame(Engine::kHeadlessFrameTicks);
  ASSERT_NE(dialog->GetLatestSpeech(), nullptr);
  EXPECT_EQ(dialog->GetLatestSpeech()->LineID(), 2) << "the narrator's line was skipped";
}

TEST(DemoSpeech, SwitchingLanguageMidwayChangesTheNextLineAndTheCover) {
  LogCapture log;
  std::unique_ptr<Engine> engine = StartDemo();
  ASSERT_NE(engine, nullptr);
  Dialog* dialog = nullptr;
  for (int frame = 0; frame < 600 && !(dialog && dialog->GetLatestSpeech()); ++frame) {
    engine->RunFrame(Engine::kHeadlessFrameTicks);
    dialog = KickStarter::dialog();
  }
  Object* cover = engine->GetWorld().FindObject("CasebookCover");
  ASSERT_NE(cover, nullptr);
  const SpriteRenderer* picture = cover->GetComponent<SpriteRenderer>();
  EXPECT_EQ(picture->sprite.path, "art/study/casebook_cover@EN.png");
  // As the dictionary's use list does: the game's script, called by name.
  EXPECT_EQ(PX::MethodCaller::Call(*cover, "", "SetGameLang", MethodArg(1)), "");
  // No frame has run since the call, so the picture must change within the call itself.
  EXPECT_EQ(picture->sprite.path, "art/study/casebook_cover@CH.png");
  EXPECT_TRUE(log.Contains(LogLevel::Info, "so lang is: 1"));
  for (int frame = 0; frame < 1200; ++frame) engine->RunFrame(Engine::kHeadlessFrameTicks);
  std::vector<std::string> lines = SpokenLines(log);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0].find("Speech: Narrator (line 1): The study"), 0u)
      << "the line on screen stays as it began";
  EXPECT_EQ(lines[1], "Speech: 侦探 (line 2): 有人来过。我走的时候，抽屉是关着的。");
}

// The "ToggleLanguage" button (L), pressed as a player presses it: the next line and the cover follow the
// language each time, and a second press brings English back.
TEST(DemoSpeech, TheToggleLanguageButtonSwitchesTheNextLineAndBack) {
  LogCapture log;
  std::unique_ptr<Engine> engine = StartDemo();
  ASSERT_NE(engine, nullptr);
  auto input = std::make_unique<ScriptedInputSource>();
  ScriptedInputSource& script = *input;
  engine->SetInputSource(std::move(input));
  // The check comes before the frame is run, so a line already on screen returns at once and no
  // time is lost before the next key press. The match is exact: if the wanted line has already
  // gone by, the loop uses up its 1200 frames and returns false.
  const auto runUntilLine = [&](int lineID) {
    for (int frame = 0; frame < 1200; ++frame) {
      const Dialog* dialog = KickStarter::dialog();
      if (dialog && dialog->GetLatestSpeech() && dialog->GetLatestSpeech()->LineID() == lineID) return true;
      engine->RunFrame(Engine::kHeadlessFrameTicks);
    }
    return false;
  };
  // Press and release fall on consecutive frames, and exactly those two frames are run, so the
  // switch must have happened by the time this returns.
  const auto pressToggle = [&] {
    const int at = script.NextFrame();
    script.KeyDown(at, Key::L);
    script.KeyUp(at + 1, Key::L);
    for (int frame = 0; frame < 2; ++frame) engine->RunFrame(Engine::kHeadlessFrameTicks);
  };
  ASSERT_TRUE(runUntilLine(1));
  const Object* cover = engine->GetWorld().FindObject("CasebookCover");
  ASSERT_NE(cover, nullptr);
  const SpriteRenderer* picture = cover->GetComponent<SpriteRenderer>();

  pressToggle();
  EXPECT_EQ(PX::Options::GetLanguage(), 1);
  EXPECT_EQ(picture->sprite.path, "art/study/casebook_cover@CH.png");
  ASSERT_TRUE(runUntilLine(2));
  pressToggle();
  EXPECT_EQ(PX::Options::GetLanguage(), 0);
  EXPECT_EQ(picture->sprite.path, "art/study/casebook_cover@EN.png");
  ASSERT_TRUE(runUntilLine(3));

  const std::vector<std::string> lines = SpokenLines(log);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], "Speech: 侦探 (line 2): 有人来过。我走的时候，抽屉是关着的。");
  EXPECT_EQ(lines[2], "Speech: Detective (line 3): Hm… not a burglar, then.");
  EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.Joined();
}

// Every demo line, in each language, stays at least 1.5 seconds on screen once it has scrolled.
TEST(DemoSpeech, EveryLineStaysReadableAfterItScrolls) {
  std::unique_ptr<Engine> engine = StartDemo();
  ASSERT_NE(engine, nullptr);
  engine->RunFrame(Engine::kHeadlessFrameTicks);
  const SpeechManager& settings = *KickStarter::speechManager();
  ASSERT_TRUE(settings.allowSpeechSkipping);
  int checked = 0;
  for (const SpeechLine& line : settings.lines) {
    if (line.textType != PX_TextType::Speech) continue;
    for (int language = 0; language < static_cast<int>(settings.languages.size()); ++language) {
      // A null here means the line has no text in that language, which stops the test.
      const std::string* text = line.TextIn(language);
      ASSERT_NE(text, nullptr) << line.lineID;
      // The speech is built directly, with no speaker, so its timing can be read without playing
      // the scene.
      Speech speech(Ref<Char>(), *text, line.lineID, false, true, false, settings,
                    {"b", "i", "size=", "color="}, {}, false, 1);
      speech.InitSpeech(*text, true);
      ASSERT_TRUE(speech.CanScroll());
      // Half the scroll speed setting is taken as characters per second: 60 characters at a
      // setting of 40 scroll for 3 seconds. With a minimum display time of 4 seconds that leaves 1
      // second, so an end time of 1.5 would be the larger and decide the result.
      float scrollSeconds = static_cast<float>(speech.Length()) / (settings.textScrollSpeed * 0.5f);
      float afterScroll = std::max(speech.endTime, speech.minDisplayTime - scrollSeconds);
      // The small allowance absorbs float rounding for lines that sit right at 1.5 seconds.
      EXPECT_GE(afterScroll, 1.5f - 1e-4f) << line.lineID << " in language " << language;
      ++checked;
    }
  }
  // Without this, a project with no speech lines would pass having checked nothing.
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace PX::Platform
