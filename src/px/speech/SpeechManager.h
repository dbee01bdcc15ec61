#pragma once
// The speech manager record: how lines are shown and timed, the lines table and the languages.

#include <string>
#include <vector>

#include "px/core/Framework.h"
#include "px/speech/LipSyncMode.h"
#include "px/speech/PX_TextType.h"
#include "px/speech/SpeechLine.h"
#include "px/speech/SpeechTag.h"

namespace PX {

class SpeechManager : public Reflected {
  PX_TYPE(SpeechManager, Reflected)

  // --- Subtitles and timing ---
  bool scrollSubtitles = true;
  bool scrollNarration = false;
  float textScrollSpeed = 50.f;  // code points per two seconds (scrolling advances speed * 0.5 per second)
  std::string textScrollCLip;    // scroll sounds, by path (spelled as designers know it)
  std::string narrationTextScrollCLip;
  bool playScrollAudioEveryCharacter = true;
  bool displayForever = false;
  bool displayNarrationForever = false;
  bool playAnimationForever = true;
  bool canSkipWithMouseClicks = true;
  float minimumDisplayTime = 1.f;
  float screenTimeFactor = 0.1f;
  bool allowSpeechSkipping = false;
  bool allowGameplaySpeechSkipping = false;
  float skipThresholdTime = 0.f;
  bool endScrollBeforeSkip = false;
  bool scrollingTextFactorsLength = false;
  bool syncSubtitlesToAudio = false;
  // --- Voice files ---
  bool useAssetBundles = false;
  bool searchAudioFiles = true;
  bool autoNameSpeechFiles = true;
  std::string autoSpeechFolder = "Speech";
  std::string autoLipsyncFolder = "Lipsync";
  bool forceSubtitles = true;
  bool translateAudio = true;
  bool separateVoiceAndTextLanguages = false;
  bool fallbackAudio = false;
  bool keepTextInBuffer = false;
  bool relegateBackgroundSpeechAudio = false;
  bool usePlayerRealName = false;
  bool separateSharedPlayerAudio = false;
  bool placeAudioInSubfolders = false;
  // --- Splitting and expressions ---
  bool separateLines = false;
  float separateLinePause = 1.f;
  bool resetExpressionsEachLine = true;
  // --- Lines and languages ---
  std::vector<SpeechLine> lines;
  std::vector<SpeechTag> speechTags;
  std::vector<std::string> languages = {"Original"};  // index 0: the designers' own
  // One language tag per language ("en", "zh-Hans"): chooses line breaking and fonts, and lets
  // `pennatrix --language` find a language by its tag.
  std::vector<std::string> languageCodes = {""};
  std::vector<int> languageIsRightToLeft = {0};  // 0 or 1 per language
  std::vector<std::string> languageAudioAssetBundles = {""};
  std::vector<std::string> languageLipsyncAssetBundles = {""};
  bool ignoreOriginalText = false;
  // --- Ducking and lip-sync ---
  float sfxDucking = 0.f;
  float musicDucking = 0.f;
  LipSyncMode lipSyncMode = LipSyncMode::Off;
  LipSyncOutput lipSyncOutput = LipSyncOutput::Portrait;
  std::vector<std::string> phonemes;
  float lipSyncSpeed = 1.f;
  // Bit n set: text type n is translated. All by default.
  int translatableTextTypes = -1;

  bool IsTextTypeTranslatable(PX_TextType type) const;
  // The line with that ID; null when the table has none.
  const SpeechLine* GetLine(int lineID) const;
  SpeechLine* GetLine(int lineID);
  // The per-language lists take the length of `languages`: extra entries cut, missing ones false or empty.
  void SyncLanguageData();
  // The index of the language found by name or tag, in any case; a tag also matches by its first part
  // ("zh" finds "zh-Hans"), and a number is taken as an index. -1 when none matches.
  int FindLanguage(const std::string& nameTagOrIndex) const;
  // The language's tag ("" when it has none).
  std::string LanguageCode(int language) const;

  void VisitFields(FieldVisitor& v) override;
  // Publishes the lines' and tags' labels, which other records may name them by.
  void FieldsRead(std::vector<Platform::ReadProblem>& problems) override;
};

}  // namespace PX
