/*
 * Answers questions about the lines table and the languages, and hands the record's fields to the
 * reflection code. The language list sets the length of the lists beside it, which
 * SyncLanguageData brings into step after languages are added or removed. Lookups give null, -1 or
 * an empty string when nothing matches, so callers must test the result. Once the fields are read,
 * the labels of lines and tags are published for other records to refer to.
 */
#include "px/speech/SpeechManager.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/base/NumberText.h"
#include "px/core/RecordKinds.h"

namespace PX {

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  // tolower is undefined for negative values, which a plain char can hold for UTF-8 bytes, hence
  // the cast.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

template <class T>
void Resize(std::vector<T>& list, std::size_t size) {
  list.resize(size);
}

}  // namespace

bool SpeechManager::IsTextTypeTranslatable(PX_TextType type) const {
  int bit = static_cast<int>(type);
  // The range test keeps the shift within the positive bits of an int. A mask of 5 has bits 0 and
  // 2 set, so types 0 and 2 are translated; -1 has them all.
  return bit >= 0 && bit < 31 && (translatableTextTypes & (1 << bit)) != 0;
}

const SpeechLine* SpeechManager::GetLine(int lineID) const {
  // With a repeated ID the first row wins. The pointer leads into the vector, so it must not be
  // kept across a change to the number of lines.
  for (const SpeechLine& line : lines)
    if (line.lineID == lineID) return &line;
  return nullptr;
}

SpeechLine* SpeechManager::GetLine(int lineID) {
  return const_cast<SpeechLine*>(std::as_const(*this).GetLine(lineID));
}

void SpeechManager::SyncLanguageData() {
  std::size_t count = languages.size();
  Resize(languageIsRightToLeft, count);
  Resize(languageAudioAssetBundles, count);
  Resize(languageLipsyncAssetBundles, count);
  Resize(languageCodes, count);
}

int SpeechManager::FindLanguage(const std::string& nameTagOrIndex) const {
  if (nameTagOrIndex.empty()) return -1;
  int index = -1;
  // Text that parses as a number is only ever an index: "7" with three languages gives -1 and is
  // not tried as a name.
  if (Platform::ParseInt(nameTagOrIndex, index))
    return index >= 0 && static_cast<std::size_t>(index) < languages.size() ? index : -1;
  std::string wanted = Lower(nameTagOrIndex);
  for (std::size_t i = 0; i < languages.size(); ++i)
    if (Lower(languages[i]) == wanted) return static_cast<int>(i);
  // Names have been tried first. The second bound matters when the code list is longer than the
  // language list, as the result must be a valid language.
  for (std::size_t i = 0; i < languageCodes.size() && i < languages.size(); ++i) {
    std::string code = Lower(languageCodes[i]);
    if (code.empty()) continue;
    // The part before '-' lets "zh" find "zh-Hans", while "zh-Hant" does not. When several codes
    // share that part, the first is taken.
    if (code == wanted || code.substr(0, code.find('-')) == wanted) return static_cast<int>(i);
  }
  return -1;
}

std::string SpeechManager::LanguageCode(int language) const {
  if (language < 0 || static_cast<std::size_t>(language) >= languageCodes.size()) return {};
  return languageCodes[static_cast<std::size_t>(language)];
}

void SpeechManager::FieldsRead(std::vector<Platform::ReadProblem>& problems) {
  Super::FieldsRead(problems);
  // Publishing has to wait until the fields are read, as the lines and tags are filled by then.
  RecordKinds::Publish(RecordKinds::kSpeechLine, lines, &SpeechLine::lineID, &SpeechLine::label);
  RecordKinds::Publish(RecordKinds::kSpeechTag, speechTags, &SpeechTag::ID, &SpeechTag::label);
}

void SpeechManager::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, scrollSubtitles, scrollNarration, textScrollSpeed, textScrollCLip, narrationTextScrollCLip,
            playScrollAudioEveryCharacter, displayForever, displayNarrationForever, playAnimationForever,
            canSkipWithMouseClicks, minimumDisplayTime, screenTimeFactor, allowSpeechSkipping,
            allowGameplaySpeechSkipping, skipThresholdTime, endScrollBeforeSkip, scrollingTextFactorsLength,
            syncSubtitlesToAudio, useAssetBundles, searchAudioFiles, autoNameSpeechFiles, autoSpeechFolder,
            autoLipsyncFolder, forceSubtitles, translateAudio, separateVoiceAndTextLanguages, fallbackAudio,
            keepTextInBuffer, relegateBackgroundSpeechAudio, usePlayerRealName, separateSharedPlayerAudio,
            placeAudioInSubfolders, separateLines, separateLinePause, resetExpressionsEachLine, lines,
            speechTags, languages, languageCodes, languageIsRightToLeft, languageAudioAssetBundles,
            languageLipsyncAssetBundles, ignoreOriginalText, sfxDucking, musicDucking, lipSyncMode,
            lipSyncOutput, phonemes, lipSyncSpeed, translatableTextTypes);
}

}  // namespace PX
