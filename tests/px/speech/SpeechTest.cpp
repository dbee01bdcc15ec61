/*
 * Follows spoken lines from their raw text to their end: tokens are cut out into gaps, text is
 * revealed frame by frame, and a line goes by time, by a key press, by replacement or by
 * KillDialog. A test sets the manager's options first, starts a line through the dialog and then
 * steps the world at 60 frames a second. Lengths and positions are counted in code points of the
 * shown text, not bytes, which is why Chinese and tagged samples stand beside English ones. A line
 * may vanish during a step or when its speaker starts another, so tests that expect this watch it
 * through a SpeechHandle.
 */
#include "px/speech/Speech.h"

#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/base/Subscription.h"
#include "px/characters/Char.h"
#include "px/events/EventManager.h"
#include "px/persistence/Options.h"
#include "px/scripting/RuntimeVariables.h"
#include "px/speech/Dialog.h"
#include "px/speech/RuntimeLanguages.h"
#include "px/speech/SpeechWorld.h"

namespace PX {
namespace {

using Platform::LogCapture;
using Platform::LogLevel;

class SpeechTest : public ::testing::Test {
 protected:
  // The initialiser adds a character to world, so world has to stay declared before detective.
  SpeechTest() : detective(world.AddCharacter("Detective")) {}

  // A null speaker stands for the detective here, not for the narrator; Narrate is the way to
  // start a line without a speaker. An ID of -1 means that the text belongs to no line of the
  // table.
  Speech* Say(const std::string& text, Char* speaker = nullptr, int lineID = -1) {
    return world.dialog.StartDialog(speaker ? speaker : &detective, text, false, lineID);
  }
  Speech* Narrate(const std::string& text, int lineID = -1) {
    return world.dialog.StartDialog(nullptr, text, false, lineID);
  }
  // Frames until the line has gone (at most `limit`), counted.
  int FramesUntilGone(Speech* speech, int limit = 2000) {
    // The handle turns false once the speech is gone, while the raw pointer cannot tell. If the
    // line outlives the loop, the result equals the limit, so callers compare with a smaller
    // number.
    SpeechHandle handle(speech);
    for (int i = 0; i < limit; ++i) {
      if (!handle) return i;
      world.Frames(1);
    }
    return limit;
  }

  PX::Test::SpeechWorld world;
  SpeechManager& settings = world.manager;
  Char& detective;
};

TEST_F(SpeechTest, TokensBecomeGapsCountedInShownCodePoints) {
  world.dialog.speechEventTokenKeys = {"clue"};
  // Answers each [clue:value] token with its value in guillemets, so [clue:3] becomes «3».
  Platform::Subscription answer = EventManager::Events().OnRequestSpeechTokenReplacement.Subscribe(
      [](Speech*, const std::string&, const std::string& value) { return "«" + value + "»"; });
  struct Case {
    const char* text;
    const char* fullText;
    std::vector<int> gapIndices;
    int continueIndex;
    bool hold;
  };
  // Indices count the code points shown before the token: 嗯…… is three characters, so its pause
  // sits at 3. A [hold] also sets the continue point where it stands, at 11 after "Wait for it".
  // In the nested clue the token ends at the first closing bracket, so its value is "[clue:1" and
  // the second bracket stays as text.
  const std::vector<Case> cases = {
      {"嗯……[wait:1]看来不是小偷干的。", "嗯……看来不是小偷干的。", {3}, -1, false},
      {"<b>Hm</b>…[wait:1] no", "Hm… no", {3}, -1, false},  // tags do not push pauses late
      {"<color=#f00>红</color>[continue]色", "红色", {}, 1, false},
      {"Wait[wait] for it[hold]", "Wait for it", {4}, 11, true},
      {"[wait:2]", "", {0}, -1, false},
      {"a[wait:x]b[wait:]c", "abc", {1, 2}, -1, false},
      {"see [clue:3] here", "see «3» here", {4}, -1, false},
      {"[clue:[clue:1]]", "«[clue:1»]", {0}, -1, false},  // a replacement is never read again
      {"[expression:Angry]cross", "cross", {0}, -1, false},
      {"[wait:1 unterminated", "[wait:1 unterminated", {}, -1, false},
      {"<u>not a known tag</u>", "<u>not a known tag</u>", {}, -1, false},
  };
  for (const Case& c : cases) {
    // Each line replaces the speaker's last one, so the pointer is good for this round of the loop
    // alone.
    Speech* speech = Say(c.text);
    ASSERT_NE(speech, nullptr) << c.text;
    EXPECT_EQ(speech->FullText(), c.fullText) << c.text;
    std::vector<int> indices;
    for (const SpeechGap& gap : speech->speechGaps) indices.push_back(gap.characterIndex);
    EXPECT_EQ(indices, c.gapIndices) << c.text;
    EXPECT_EQ(speech->continueIndex, c.continueIndex) << c.text;
    EXPECT_EQ(speech->holdForever, c.hold) << c.text;
  }
  // A narrator's expression token is removed too, and makes no gap.
  Speech* narrated = Narrate("[expression:Sad]Rain.");
  EXPECT_EQ(narrated->FullText(), "Rain.");
  EXPECT_TRUE(narrated->speechGaps.empty());
}

TEST_F(SpeechTest, ScrollingTakesLengthOverHalfTheSpeedInEnglishAndChinese) {
  // Half of 20 is 10 code points a second, so 40 take 4 s or 240 frames: one frame earlier index
  // 39 is reached and the line still scrolls.
  settings.textScrollSpeed = 20.f;
  for (const std::string& text : {std::string(40, 'x'), [] {
                                    std::string hanzi;
                                    // Each of these characters takes three bytes in UTF-8, so a
                                    // count of bytes would make this text three times as slow as
                                    // the English one.
                                    for (int i = 0; i < 40; ++i) hanzi += "字";
                                    return hanzi;
                                  }()}) {
    Speech* speech = Say(text);
    world.Frames(239);
    EXPECT_TRUE(speech->IsScrolling());
    EXPECT_EQ(speech->currentCharIndex, 39);
    world.Frames(1);
    EXPECT_FALSE(speech->IsScrolling());
    EXPECT_EQ(speech->displayText, text);
  }
}

TEST_F(SpeechTest, AWaitPausesScrollingAfterItsCodePoints) {
  settings.textScrollSpeed = 60.f;  // 30 code points a second
  Speech* speech = Say("嗯……[wait:1]看来不是小偷干的。");
  world.Frames(5);
  EXPECT_FALSE(speech->IsPaused());
  world.Frames(1);  // 3 code points at 30 a second
  EXPECT_TRUE(speech->IsPaused());
  EXPECT_EQ(speech->displayText, "嗯……");
  // The pause lasts 1 s, or 60 frames. It still holds after 59, and the two frames that follow
  // leave a margin of one for rounding.
  world.Frames(59);
  EXPECT_TRUE(speech->IsPaused());
  world.Frames(2);
  EXPECT_FALSE(speech->IsPaused());
  // Nine code points are left, which at 30 a second take 18 frames.
  world.Frames(20);
  EXPECT_EQ(speech->displayText, "嗯……看来不是小偷干的。");
}

TEST_F(SpeechTest, ANonScrollingLineShowsUpToItsGapThenAll) {
  settings.scrollSubtitles = false;
  settings.minimumDisplayTime = 0.f;
  Speech* speech = Say("Look[wait:2] closer.");
  EXPECT_EQ(speech->displayText, "Look");
  float endTime = speech->endTime;
  // The wait of 2 s is 120 frames, so the text is still cut at the gap one frame before its end.
  world.Frames(119);
  EXPECT_EQ(speech->displayText, "Look");
  EXPECT_FLOAT_EQ(speech->endTime, endTime);  // the display time waits during the pause
  world.Frames(2);
  EXPECT_EQ(speech->displayText, "Look closer.");
}

TEST_F(SpeechTest, DisplayTimeCountsWideCodePointsTwice) {
  settings.scrollSubtitles = false;
  struct Case {
    const char* text;
    float endTime;
  };
  // With these settings a narrow code point adds 0.1 s and a wide one 0.2 s, so ten Latin letters
  // and five Chinese characters both stay for 1 s.
  for (const Case& c : std::vector<Case>{{"abcdefghij", 1.0f},
                                         {"有人来过。", 1.0f},  // five wide code points
                                         {"Hm…[wait:1] ok", (14.f - 1.f - 6.f) * 0.1f},
                                         {"[wait:9]", 0.1f}}) {
    Speech* speech = Say(c.text);
    EXPECT_NEAR(speech->endTime, c.endTime, 1e-4) << c.text;
  }
  settings.scrollSubtitles = true;
  EXPECT_NEAR(Say("anything")->endTime, 0.5f, 1e-6);  // a scrolling line: 5 × factor
}

TEST_F(SpeechTest, MendedEndlessLines) {
  // Only tokens: the gaps pass at 0 in turn, then the line completes.
  Speech* tokensOnly = Say("[wait:0.5][wait:0.5]");
  // FramesUntilGone returns 2000 for a line that never ends, so a bound of 200 tells an ended line
  // from a stuck one. The two pauses alone take 60 frames.
  EXPECT_LT(FramesUntilGone(tokensOnly), 200);
  // No scroll speed: a warning, the line unscrolled, its continue point at once.
  settings.textScrollSpeed = 0.f;
  LogCapture log;
  Speech* unscrolled = Say("Stop[continue] here.");
  EXPECT_TRUE(log.Contains(LogLevel::Warning,
                           "Text Scroll Speed must be greater than zero - please amend your Speech Manager"));
  EXPECT_EQ(unscrolled->displayText, "Stop here.");
  world.Frames(1);
  EXPECT_TRUE(unscrolled->continueFromSpeech);
  EXPECT_LT(FramesUntilGone(unscrolled), 200);
}

TEST_F(SpeechTest, HoldNeverEndsByTimeAndTheSpeakersNextLineReplacesIt) {
  Speech* held = Say("Wait here[hold]");
  // Ten seconds, far longer than a text this short would otherwise stay.
  world.Frames(600);
  ASSERT_TRUE(SpeechHandle(held));
  EXPECT_EQ(held->displayText, "Wait here");
  EXPECT_TRUE(held->continueFromSpeech);
  // Taken before the next line starts, because held must not be read once its speech has been
  // replaced.
  SpeechHandle first(held);
  Speech* next = Say("Now go.");
  EXPECT_FALSE(first);
  EXPECT_EQ(world.dialog.speechList.size(), 1u);
  EXPECT_EQ(world.dialog.GetLatestSpeech(), next);
}

TEST_F(SpeechTest, SkipCases) {
  // The speaker stays the same throughout, so each new line replaces the one before and a press
  // meets just the line under test.
  settings.allowSpeechSkipping = true;
  // An indefinite pause waits for a press.
  Speech* waiting = Say("Go on[wait] then");
  world.Frames(120);
  EXPECT_TRUE(waiting->IsPaused());
  // The second argument is the skip press. Here it ends the pause but not the line, so the speech
  // can still be read.
  world.Frames(1, true);
  EXPECT_FALSE(waiting->IsPaused());
  // A press ends a scrolling foreground line at once.
  SpeechHandle skipped(Say("A long line that would take a while."));
  world.Frames(1, true);
  EXPECT_FALSE(skipped);
  // Not before the threshold, never when prevented.
  settings.skipThresholdTime = 1.f;
  SpeechHandle early(Say("Not yet."));
  world.Frames(1, true);
  EXPECT_TRUE(early);
  // Back to 0, so that the next line is kept by its own flag and not by the threshold.
  settings.skipThresholdTime = 0.f;
  SpeechHandle prevented(world.dialog.StartDialog(&detective, "No skipping.", false, -1, false, true));
  world.Frames(1, true);
  EXPECT_TRUE(prevented);
  // With endScrollBeforeSkip the first press completes the scroll, the second ends the line.
  settings.endScrollBeforeSkip = true;
  Speech* line = Say("Scroll first, then go.");
  SpeechHandle handle(line);
  world.Frames(1, true);
  ASSERT_TRUE(handle);
  EXPECT_FALSE(line->IsScrolling());
  EXPECT_EQ(line->displayText, "Scroll first, then go.");
  world.Frames(1, true);
  EXPECT_FALSE(handle);
}

TEST_F(SpeechTest, SkippingAForeverLineOutsideACutsceneIsRefused) {
  settings.displayForever = true;
  settings.allowSpeechSkipping = true;
  SpeechHandle line(Say("Forever."));
  LogCapture log;
  // The third argument says whether the game is in a cutscene. Outside one, a press on a
  // foreground line that is shown forever gives a warning and leaves the line up.
  world.Frames(1, true, false);
  EXPECT_TRUE(line);
  EXPECT_TRUE(log.Contains(
      LogLevel::Warning,
      "Cannot skip the line Forever. because it is not background speech but the gameState is not "
      "a Cutscene! Either mark it as background speech, or initiate a scripted cutscene with "
      "PX.KickStarter.stateHandler.StartCutscene ();"));
  world.Frames(600);
  EXPECT_TRUE(line);  // shown forever
  // The same press during a cutscene ends the line.
  world.Frames(1, true, true);
  EXPECT_FALSE(line);
}

TEST_F(SpeechTest, BackgroundLinesSkipOnlyWithGameplaySkipping) {
  settings.allowSpeechSkipping = true;
  // The last argument makes this a background line. For such a line allowSpeechSkipping is not
  // enough during play; allowGameplaySpeechSkipping has to be on as well.
  SpeechHandle line(world.dialog.StartDialog(&detective, "Mumbling.", true));
  world.Frames(1, true, false);
  EXPECT_TRUE(line);
  settings.allowGameplaySpeechSkipping = true;
  world.Frames(1, true, false);
  EXPECT_FALSE(line);
}

TEST_F(SpeechTest, KillDialogHonoursItsConditions) {
  Char& maid = world.AddCharacter("Maid");
  // Lines of different speakers live side by side, so all three are playing when the first
  // KillDialog runs. Each call then removes one group: the maid's background line, the narration,
  // nobody because the detective is exempt, and at last everything.
  world.dialog.StartDialog(&detective, "One.", false);
  world.dialog.StartDialog(&maid, "Two.", true);
  world.dialog.StartDialog(nullptr, "Three.", false);
  world.dialog.KillDialog(true, true, SpeechMenuLimit::BackgroundOnly);
  EXPECT_FALSE(world.dialog.CharacterIsSpeaking(&maid));
  EXPECT_TRUE(world.dialog.CharacterIsSpeaking(&detective));
  world.dialog.KillDialog(true, true, SpeechMenuLimit::All, SpeechMenuType::NarrationOnly);
  // A null character asks about the narrator.
  EXPECT_FALSE(world.dialog.CharacterIsSpeaking(nullptr));
  world.dialog.KillDialog(true, true, SpeechMenuLimit::All, SpeechMenuType::AllExceptSpecificCharacters,
                          "Detective");
  EXPECT_TRUE(world.dialog.IsAnySpeechPlaying());
  world.dialog.KillDialog();
  EXPECT_FALSE(world.dialog.IsAnySpeechPlaying());
}

TEST_F(SpeechTest, HasConditionsMatchesNamesAndThePlayer) {
  Speech* line = Say("Hello.");
  struct Case {
    SpeechMenuType type;
    const char* names;
    bool expected;
  };
  // Names are separated by semicolons, and empty entries at either end do no harm. A name has to
  // match as a whole, so Detect does not find Detective.
  for (const Case& c : std::vector<Case>{{SpeechMenuType::SpecificCharactersOnly, "Detective", true},
                                         {SpeechMenuType::SpecificCharactersOnly, ";Maid;Detective", true},
                                         {SpeechMenuType::SpecificCharactersOnly, "Detect", false},
                                         {SpeechMenuType::SpecificCharactersOnly, ";Player;", false},
                                         {SpeechMenuType::AllExceptSpecificCharacters, "Detective;", false},
                                         {SpeechMenuType::CharactersOnly, "", true},
                                         {SpeechMenuType::NarrationOnly, "", false}})
    EXPECT_EQ(line->HasConditions(SpeechMenuLimit::All, c.type, c.names), c.expected) << c.names;
  // The line is in the foreground, so the background limit rules it out whatever the type allows.
  EXPECT_FALSE(line->HasConditions(SpeechMenuLimit::BackgroundOnly, SpeechMenuType::All, ""));
  // The narrator belongs to no list of names, not even as Player: a list of specific characters
  // leaves narration out, and a list of exceptions does not exempt it.
  Speech* narration = Narrate("Rain.");
  EXPECT_FALSE(
      narration->HasConditions(SpeechMenuLimit::All, SpeechMenuType::SpecificCharactersOnly, ";Player;"));
  EXPECT_TRUE(
      narration->HasConditions(SpeechMenuLimit::All, SpeechMenuType::AllExceptSpecificCharacters, "Player"));
}

TEST_F(SpeechTest, LinesFromTheTableAreTranslatedLoggedAndSpokenOnce) {
  world.AddLine(20, "Only once.", {"只说一次。"}).onlyPlaySpeechOnce = true;
  world.Restart();
  Options::SetLanguage(1);
  Speech* line = world.dialog.StartDialog(&detective, 20);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->FullText(), "只说一次。");
  EXPECT_EQ(line->SpeakerName(), "Detective");
  EXPECT_EQ(line->GetSpeaker(1), "Detective");
  // The line may be spoken once, so the second start gives no speech at all, and callers have to
  // expect null.
  EXPECT_EQ(world.dialog.StartDialog(&detective, 20), nullptr);
  LogCapture log;
  EXPECT_EQ(world.dialog.StartDialog(&detective, 404), nullptr);
  EXPECT_TRUE(log.Contains(
      LogLevel::Warning, "Cannot start dialog because the line ID 404 was not found in the Speech Manager."));
  const auto& spoken = world.scripting.runtime.GetSpeechLog();
  // The start refused as already spoken and the one with an unknown ID leave no entry in the
  // speech log.
  ASSERT_EQ(spoken.size(), 1u);
  EXPECT_EQ(spoken[0].lineID, 20);
  EXPECT_EQ(Narrate("Rain.")->SpeakerName(), "Narrator");
}

TEST_F(SpeechTest, APortraitIsTheSpeakersOwnPicture) {
  Platform::Texture face{"art/detective_face.png", 64, 64};
  EXPECT_EQ(Say("No face yet.")->GetPortraitSprite(), nullptr);
  detective.portraitIcon.texture = Platform::AssetRef<Platform::Texture>(&face, face.name);
  Speech* line = Say("Now with one.");
  ASSERT_NE(line->GetPortrait(), nullptr);
  // Compares addresses, so this has to be the speaker's own texture and not an equal copy.
  EXPECT_EQ(line->GetPortraitSprite(), &face);
  EXPECT_EQ(Narrate("Rain.")->GetPortrait(), nullptr) << "the narrator has none";
}

TEST_F(SpeechTest, EventsArriveInOrderWithTheirAltTwins) {
  std::vector<std::string> heard;
  auto& events = EventManager::Events();
  // Holds the subscriptions for the whole test. It is declared after heard, which the handlers
  // write to, so it is destroyed first.
  std::vector<Platform::Subscription> subscriptions;
  subscriptions.push_back(events.OnStartSpeech.Subscribe(
      [&](Char*, const std::string& text, int) { heard.push_back("start " + text); }));
  subscriptions.push_back(events.OnStartSpeech_Alt.Subscribe([&](Speech*) { heard.push_back("start alt"); }));
  subscriptions.push_back(events.OnStartSpeechScroll.Subscribe(
      [&](Char*, const std::string&, int) { heard.push_back("scroll"); }));
  subscriptions.push_back(events.OnEndSpeechScroll.Subscribe(
      [&](Char*, const std::string&, int) { heard.push_back("end scroll"); }));
  subscriptions.push_back(events.OnCompleteSpeechScroll.Subscribe(
      [&](Char*, const std::string&, int) { heard.push_back("complete"); }));
  subscriptions.push_back(events.OnStopSpeech.Subscribe([&](Char*) { heard.push_back("stop"); }));
  subscriptions.push_back(events.OnStopSpeech_Alt.Subscribe([&](Speech*) { heard.push_back("stop alt"); }));
  Speech* line = Say("Hi[wait:0.1] you");
  FramesUntilGone(line);
  // A pause ends the scroll and its end starts it again, so one wait gives two pairs of scroll
  // events, while complete comes once, after the last pair. The start event already carries the
  // text without its token.
  EXPECT_EQ(heard, (std::vector<std::string>{"start Hi you", "start alt", "scroll", "end scroll", "scroll",
                                             "end scroll", "complete", "stop", "stop alt"}));
}

TEST_F(SpeechTest, RichTextStaysBalancedAsItScrolls) {
  settings.textScrollSpeed = 2.f;  // one code point a second
  Speech* line = Say("<b>Hm, <color=#f00>red</color></b>!");
  world.Frames(60 * 5);
  // Five seconds show five code points, H, m, the comma, the space and r. Tags take no time, and
  // those still open are closed, innermost first, so the markup is valid at each step.
  EXPECT_EQ(line->displayText, "<b>Hm, <color=#f00>r</color></b>");
  world.Frames(60 * 3);
  // Three more seconds add e, d and the exclamation mark, and the line's own closing tags take the
  // place of the added ones.
  EXPECT_EQ(line->displayText, "<b>Hm, <color=#f00>red</color></b>!");
}

TEST_F(SpeechTest, RightToLeftTextIsRevealedFromItsLogicalStart) {
  world.manager.languageIsRightToLeft = {0, 1};
  world.Restart();
  Options::SetLanguage(1);
  settings.textScrollSpeed = 2.f;
  // The text belongs to no line, so language 1 does not translate it and just sets its direction.
  // At one code point a second, two seconds show its first two letters in stored order; the pause
  // after the four-letter word sits at 4.
  Speech* line = Say("שלום[wait:1] עולם");
  EXPECT_TRUE(line->isRTL);
  world.Frames(60 * 2);
  EXPECT_EQ(line->displayText, "של");
  EXPECT_EQ(line->speechGaps.front().characterIndex, 4);
}

}  // namespace
}  // namespace PX
