/*
 * Checks how a text and a line ID become the words and voice file of a language, and how
 * translations are imported, stored and saved. Language 0 is the original text; languages from 1
 * up are looked up in each line's list of translations. Most tests work on a shared SpeechWorld
 * with a few ready-made lines, change its manager's settings and then read results through
 * RuntimeLanguages, TextTokens or Options. Captured log messages tell apart results that would
 * otherwise look alike. The last two tests cover the option setters and the search for a language
 * by name, code or index.
 */
#include "px/speech/RuntimeLanguages.h"

#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/base/Subscription.h"
#include "px/core/KickStarter.h"
#include "px/core/MainData.h"
#include "px/core/RecordKinds.h"
#include "px/core/SettingsManager.h"
#include "px/events/EventManager.h"
#include "px/persistence/Options.h"
#include "px/scripting/TextTokens.h"
#include "px/speech/ITranslatable.h"
#include "px/speech/SpeechWorld.h"

namespace PX {
namespace {

using Platform::LogCapture;
using Platform::LogLevel;

// Each test gets a new world, so changed settings, added languages and spoken lines do not carry
// over. The reference is bound to a member of world, so world has to be declared before it.
class RuntimeLanguagesTest : public ::testing::Test {
 protected:
  PX::Test::SpeechWorld world;
  RuntimeLanguages& languages = world.languages;
};

TEST_F(RuntimeLanguagesTest, TranslationLookupFollowsItsRules) {
  struct Case {
    std::string text;
    int lineID;
    int language;
    std::string expected;
    std::string message;  // empty: none
  };
  const std::vector<Case> cases = {
      {"anything", 99, 0, "anything", ""},  // language 0: as given, silently
      {"", 1, 1, "", ""},
      {"Someone's been in here.", 1, 1, "有人来过。", ""},
      {"Untranslated", 3, 1, "", "A translation is being requested that does not exist!"},
      {"Loose text", -1, 1, "Loose text", "because the text has not been added to the Speech Manager."},
      {"Lost", 42, 1, "Lost", "because it's Line ID (42) was not found in the Speech Manager."},
      {"Someone's been in here.", 1, -3, "Someone's been in here.", ""},  // a negative language is 0
      {"Someone's been in here.", 1, 5, "", "A translation is being requested that does not exist!"},
  };
  for (const Case& c : cases) {
    // A capture for each case keeps one case's message from satisfying the next, and lets the
    // silent cases demand an empty log.
    LogCapture log;
    EXPECT_EQ(languages.GetTranslation(c.text, c.lineID, c.language), c.expected) << c.text;
    if (c.message.empty())
      EXPECT_TRUE(log.Entries().empty()) << c.text << log.Joined();
    else
      EXPECT_TRUE(log.Contains(c.message)) << c.text << log.Joined();
  }
}

TEST_F(RuntimeLanguagesTest, UntranslatableTypesAndTheLineTokenUseTheMap) {
  // The mask holds one bit per text type. Clearing the Hotspot bit makes hotspot texts come back
  // as given, even with the ID of a translated line, and leaves speech translated.
  world.manager.translatableTextTypes = ~(1 << static_cast<int>(PX_TextType::Hotspot));
  EXPECT_EQ(languages.GetTranslation("Drawer", 1, 1, PX_TextType::Hotspot), "Drawer");
  EXPECT_EQ(languages.GetTranslation("Someone's been in here.", 1, 1, PX_TextType::Speech), "有人来过。");
  // GetCurrentLanguageText takes no language, so its checks at the end of this test read the one
  // set here.
  Options::SetLanguage(1);
  EXPECT_EQ(TextTokens::Convert("«[line:1]»", 1, nullptr, {}), "«有人来过。»");
  SpeechLine* line = world.manager.GetLine(1);
  ASSERT_NE(line, nullptr);
  line->label = "Intruder";
  RecordKinds::Publish(RecordKinds::kSpeechLine, world.manager.lines, &SpeechLine::lineID,
                       &SpeechLine::label);
  EXPECT_EQ(TextTokens::Convert("«[line:Intruder]»", 1, nullptr, {}), "«有人来过。»");
  {
    LogCapture log;
    // Labels match as a whole: Intruders does not find Intruder, and the token stays in the text
    // as written.
    EXPECT_EQ(TextTokens::Convert("«[line:Intruders]»", 1, nullptr, {}), "«[line:Intruders]»");
    EXPECT_TRUE(log.Contains("names no speech line by number or label")) << log.Joined();
  }
  EXPECT_EQ(languages.GetCurrentLanguageText(1), "有人来过。");
  // With no text passed in to fall back on, an unknown line gives an empty string.
  EXPECT_EQ(languages.GetCurrentLanguageText(77), "");
}

// A hotspot-like owner of two texts: its name (line 1) and a loose caption with no line.
class TwoTexts final : public ITranslatable {
 public:
  std::string GetTranslatableString(int index) const override {
    return index == 0 ? "Someone's been in here." : "Loose caption";
  }
  // An ID of -1 marks a text without a line, so the caption has no translation to find.
  int GetTranslationID(int index) const override { return index == 0 ? 1 : -1; }
  PX_TextType GetTranslationType(int) const override { return PX_TextType::Hotspot; }
};

TEST_F(RuntimeLanguagesTest, TranslatableTextsFollowTheCurrentLanguageAndTheirType) {
  TwoTexts owner;
  EXPECT_EQ(languages.GetTranslatableText(owner, 0), "Someone's been in here.") << "language 0";
  Options::SetLanguage(1);
  EXPECT_EQ(languages.GetTranslatableText(owner, 0), "有人来过。");
  {
    LogCapture log;
    EXPECT_EQ(languages.GetTranslatableText(owner, 1), "Loose caption");
  }
  // The mask takes effect on the next call, with no restart and no change to the owner.
  world.manager.translatableTextTypes = ~(1 << static_cast<int>(PX_TextType::Hotspot));
  EXPECT_EQ(languages.GetTranslatableText(owner, 0), "Someone's been in here.") << "hotspots untranslated";
}

TEST_F(RuntimeLanguagesTest, RightToLeftByIndexAndName) {
  // One flag per language, by index: 0 for left to right, 1 for right to left.
  languages.languageIsRightToLeft = {0, 1};
  EXPECT_FALSE(languages.LanguageReadsRightToLeft(0));
  EXPECT_TRUE(languages.LanguageReadsRightToLeft(1));
  EXPECT_FALSE(languages.LanguageReadsRightToLeft(-1));  // language 0
  EXPECT_FALSE(languages.LanguageReadsRightToLeft(7));   // beyond: the first language's flag
  EXPECT_TRUE(languages.LanguageReadsRightToLeft(std::string_view("CH")));
  EXPECT_FALSE(languages.LanguageReadsRightToLeft(std::string_view("Klingon")));
  EXPECT_FALSE(languages.LanguageReadsRightToLeft(std::string_view()));
}

TEST_F(RuntimeLanguagesTest, OnceOnlyLinesAnswerTrueOnceAndSaveAsEncodingL) {
  world.AddLine(10, "Only once").onlyPlaySpeechOnce = true;
  world.AddLine(11, "Also once").onlyPlaySpeechOnce = true;
  // Restart comes after the lines are added and flagged, so that the world starts with them.
  world.Restart();
  EXPECT_TRUE(languages.MarkLineAsSpoken(-1));
  EXPECT_TRUE(languages.MarkLineAsSpoken(1));
  EXPECT_TRUE(languages.MarkLineAsSpoken(1));  // not once-only
  EXPECT_TRUE(languages.MarkLineAsSpoken(404));
  EXPECT_TRUE(languages.MarkLineAsSpoken(11));
  EXPECT_TRUE(languages.MarkLineAsSpoken(10));
  EXPECT_FALSE(languages.MarkLineAsSpoken(10));
  MainData saved;
  languages.SaveMainData(saved);
  EXPECT_EQ(saved.spokenLinesData, "11:10");
  languages.SetSpokenOnceFromText("");
  EXPECT_TRUE(languages.spokenOnceSpeechLineIDs.empty());
  MainData hand;
  // The x and the empty entry are dropped as no numbers, and the second 10 as a duplicate, which
  // leaves 10 and 12.
  hand.spokenLinesData = "10:x::10:12";
  languages.LoadMainData(hand);
  EXPECT_EQ(languages.spokenOnceSpeechLineIDs, (std::vector<int>{10, 12}));
}

TEST_F(RuntimeLanguagesTest, AutomaticVoicePaths) {
  struct Case {
    const char* what;
    std::string owner;
    bool isPlayer;
    int voiceLanguage;
    // A plain function pointer, so the lambdas in the table cannot capture anything; they get the
    // manager as their argument.
    void (*setup)(SpeechManager&);
    std::string expected;
  };
  auto none = [](SpeechManager&) {};
  const std::vector<Case> cases = {
      {"narrator", "", false, 0, none, "Speech/Narrator7"},
      {"character", "Detective", false, 0, none, "Speech/Detective7"},
      {"translated", "Detective", false, 1, none, "Speech/CH/Detective7"},
      {"untranslated audio", "Detective", false, 1, [](SpeechManager& m) { m.translateAudio = false; },
       "Speech/Detective7"},
      {"subfolders", "Detective", false, 0, [](SpeechManager& m) { m.placeAudioInSubfolders = true; },
       "Speech/Detective/Detective7"},
      {"folder with slash", "", false, 0, [](SpeechManager& m) { m.autoSpeechFolder = "Voice/"; },
       "Voice/Narrator7"},
      {"player", "Detective", true, 0, none, "Speech/Player7"},
      {"player real name", "Detective", true, 0, [](SpeechManager& m) { m.usePlayerRealName = true; },
       "Speech/Detective7"},
      {"shared player audio", "Detective", true, 0,
       [](SpeechManager& m) { m.separateSharedPlayerAudio = true; }, "Speech/Inspector Li7"},
      {"unsafe names", "../..\\Mr. #1 (£)", false, 0, none, "Speech/______Mr_ _1 ___7"},
  };
  for (const Case& c : cases) {
    // The manager is shared by all cases, so the settings they change are first put back to the
    // defaults of a new one. A case that changes another setting needs that setting reset here
    // too.
    SpeechManager fresh;
    world.manager.translateAudio = fresh.translateAudio;
    world.manager.placeAudioInSubfolders = fresh.placeAudioInSubfolders;
    world.manager.autoSpeechFolder = fresh.autoSpeechFolder;
    world.manager.usePlayerRealName = fresh.usePlayerRealName;
    world.manager.separateSharedPlayerAudio = fresh.separateSharedPlayerAudio;
    c.setup(world.manager);
    SpeechLine line;
    line.lineID = 7;
    line.owner = c.owner;
    line.isPlayer = c.isPlayer;
    // The line is not in the table; its fields alone are enough to build the path. The name passed
    // last shows up in just one case, the one with separate audio for a shared player.
    EXPECT_EQ(languages.AutoSpeechPath(line, c.voiceLanguage, "Inspector Li"), c.expected) << c.what;
  }
}

TEST_F(RuntimeLanguagesTest, MissingAndUnsafeClipsGiveNoneWithAWarning) {
  LogCapture log;
  EXPECT_EQ(languages.GetSpeechAudioClip(1, nullptr), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning,
                           "Audio file 'Resources/Speech/Detective1' not found in Resources folder."));
  // A path that climbs out of the data folder gets its own warning, different from the one for a
  // file that is not found.
  EXPECT_EQ(languages.LoadClip("../outside"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "is not a path inside the data folder"));
  world.manager.autoNameSpeechFiles = false;
  EXPECT_EQ(languages.GetSpeechAudioClip(1, nullptr),
            nullptr);  // no custom clip: nothing, no file looked for
}

TEST_F(RuntimeLanguagesTest, ImportReadsRowsAndReportsBadOnes) {
  const std::string file =
      "ID|Text|FR\n"
      "1|Someone's been in here.|Quelqu'un est venu,[break]ici.\n"
      "x|bad|bad\n"
      "404|gone|gone\n"
      "2|Hm|\n"
      "\n";
  LogCapture log;
  // Takes the text from column 2 and ignores empty cells. Bad rows are reported and passed over,
  // so the import still succeeds. Rows count from 0 at the header, which puts ID x on row 2 and ID
  // 404 on row 3.
  EXPECT_TRUE(languages.ImportRuntimeTranslation(file, "fr.csv", "FR", 2, true, false));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Created new language FR"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Error importing translation (ID:x) on row #2."));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "(ID:404) on row #3"));
  ASSERT_EQ(languages.languages.size(), 3u);
  // The [break] token in the cell becomes a real line break. The lookups below pass just "x" as
  // their text, so the answers they expect must come from the table.
  EXPECT_EQ(languages.GetTranslation("Someone's been in here.", 1, 2), "Quelqu'un est venu,\nici.");
  EXPECT_EQ(languages.GetTranslation("x", 2, 2), "Hm…[wait:1] not a burglar, then.");  // empty cell ignored
  EXPECT_EQ(languages.GetTranslation("x", 3, 2),
            "Untranslated");  // created from language 0, past a short list
  EXPECT_EQ(languages.GetTranslation("x", 2, 1), "嗯……[wait:1]看来不是小偷干的。");

  log.Clear();
  EXPECT_TRUE(languages.ImportRuntimeTranslation("ID|FR\n2|\n", "fr2.csv", "FR", 1, false, true));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Updated language FR"));
  EXPECT_TRUE(languages.LanguageReadsRightToLeft(2));
  EXPECT_EQ(languages.GetTranslation("x", 2, 2), "");
}

TEST_F(RuntimeLanguagesTest, ImportRefusesWhatItCannotRead) {
  LogCapture log;
  EXPECT_FALSE(languages.ImportRuntimeTranslation("", "empty.csv", "FR", 1, false, false));
  // Column 0 holds the IDs, so it cannot be the text column.
  EXPECT_FALSE(languages.ImportRuntimeTranslation("ID|FR\n1|x", "f.csv", "FR", 0, false, false));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "newTextColumn must be greater than zero"));
  // Column 2 is only the grid's padding: nothing is written over the lines.
  EXPECT_FALSE(languages.ImportRuntimeTranslation("ID|CH\n1|有人", "f.csv", "CH", 2, false, false));
  EXPECT_TRUE(log.Contains("does not have enough columns - searching for column index 2"));
  EXPECT_EQ(languages.GetTranslation("x", 1, 1), "有人来过。");
  EXPECT_FALSE(languages.ImportRuntimeTranslation("ID|CH\n1|\xB6\xF9\n", "gbk.csv", "CH", 1, false, false));
  EXPECT_EQ(languages.GetTranslation("x", 1, 1), "有人来过。");
}

TEST_F(RuntimeLanguagesTest, UpdatePadsShortListsAndRefusesLanguageZero) {
  LogCapture log;
  // Language 1 sits at index 0 of a line's list, so language 4 needs index 3 and the three places
  // before it are filled with empty strings.
  languages.UpdateRuntimeTranslation(3, 4, "late");
  EXPECT_EQ(languages.GetTranslations(3), (std::vector<std::string>{"", "", "", "late"}));
  // Language 0 is the line's own text and has no place in the list.
  languages.UpdateRuntimeTranslation(3, 0, "no");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "The language index must be greater than zero."));
}

TEST(OptionsTest, SettersStoreRaiseAndCheckTheLanguage) {
  PX::Test::SpeechWorld world;
  std::vector<int> languagesSeen;
  std::vector<bool> subtitles;
  // The handlers write to the two vectors above. Being declared later, the subscriptions are
  // destroyed first.
  Platform::Subscription a =
      EventManager::Events().OnChangeLanguage.Subscribe([&](int l) { languagesSeen.push_back(l); });
  Platform::Subscription b =
      EventManager::Events().OnChangeSubtitles.Subscribe([&](bool on) { subtitles.push_back(on); });
  EXPECT_EQ(Options::GetLanguage(), 0);
  Options::SetLanguage(1);
  EXPECT_EQ(Options::GetLanguage(), 1);
  EXPECT_EQ(Options::GetLanguageName(), "CH");
  EXPECT_EQ(Options::GetVoiceLanguage(), 1);  // voice follows text unless they are separate
  EXPECT_EQ(Options::GetVoiceLanguageName(), "CH");
  LogCapture log;
  // No language 5 exists, so the current one stays and no event is raised, which is why
  // languagesSeen holds a single 1.
  Options::SetLanguage(5);
  EXPECT_EQ(Options::GetLanguage(), 1);
  EXPECT_EQ(languagesSeen, (std::vector<int>{1}));
  world.manager.separateVoiceAndTextLanguages = true;
  // Once separated, the voice language has its own value, still 0 although the text language is 1.
  EXPECT_EQ(Options::GetVoiceLanguage(), 0);
  Options::SetVoiceLanguage(1);
  EXPECT_EQ(Options::GetVoiceLanguage(), 1);
  Options::SetSubtitles(true);
  EXPECT_TRUE(Options::AreSubtitlesOn());
  EXPECT_EQ(subtitles, (std::vector<bool>{true}));
  Options::SetSpeechVolume(0.25f);
  // A negative volume is ignored, not clamped to 0, so 0.25 stays.
  Options::SetSpeechVolume(-1.f);
  EXPECT_FLOAT_EQ(Options::GetSpeechVolume(), 0.25f);
  EXPECT_FLOAT_EQ(Options::GetMusicVolume(), 0.6f);

  // Writes the stored value directly, past the check in SetLanguage, as loaded data could. OnStart
  // has to catch it and go back to language 0.
  world.options.optionsData->language = 9;
  world.options.OnStart();
  EXPECT_EQ(Options::GetLanguage(), 0);
  EXPECT_TRUE(
      log.Contains(LogLevel::Warning, "Language set to an invalid index - reverting to original language."));
}

TEST(SpeechManagerTest, FindsLanguagesByNameTagOrIndexAndSyncsLists) {
  SpeechManager manager;
  manager.languages = {"EN", "CH", "AR"};
  manager.languageCodes = {"en", "zh-Hans"};
  manager.languageIsRightToLeft = {0, 0, 1, 1};
  // The list of names decides the length: four flags are cut to 3, two codes are filled up to 3,
  // and the bundles get 3 entries.
  manager.SyncLanguageData();
  EXPECT_EQ(manager.languageIsRightToLeft, (std::vector<int>{0, 0, 1}));
  EXPECT_EQ(manager.languageCodes.size(), 3u);
  EXPECT_EQ(manager.languageAudioAssetBundles.size(), 3u);
  struct Case {
    const char* given;
    int expected;
  };
  // Case is ignored, and zh is enough to find zh-Hans. A number counts as an index if it lies in
  // the list, so "2" finds AR while "3" and "-1" find nothing.
  for (const Case& c : std::vector<Case>{{"zh", 1},
                                         {"ZH-hans", 1},
                                         {"ch", 1},
                                         {"en", 0},
                                         {"2", 2},
                                         {"3", -1},
                                         {"-1", -1},
                                         {"fr", -1},
                                         {"", -1}})
    EXPECT_EQ(manager.FindLanguage(c.given), c.expected) << c.given;
}

}  // namespace
}  // namespace PX
