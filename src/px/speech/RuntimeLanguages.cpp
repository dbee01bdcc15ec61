/*
 * Answers, during play, what a line says in a given language, which voice clip belongs to it and
 * whether it may still be spoken. OnAwake has to run first: it copies the language lists and has
 * LoadAssetBundle fill the line map that the lookups below read. Language 0 is the designers' own
 * text; language n has its text at position n - 1 of a line's translationText. Imports write into
 * the same map and lists, so their texts are served by the ordinary lookups. Loaded clips and
 * spoken-once IDs are kept beside the map and outlast a rebuild of it.
 */
#include "px/speech/RuntimeLanguages.h"

#include <algorithm>

#include "platform/app/Engine.h"
#include "platform/data/GameData.h"
#include "px/characters/Char.h"
#include "px/core/KickStarter.h"
#include "px/core/MainData.h"
#include "px/core/PXDebug.h"
#include "px/core/Resources.h"
#include "px/core/SettingsManager.h"
#include "px/events/EventManager.h"
#include "px/persistence/Options.h"
#include "px/speech/ITranslatable.h"
#include "px/speech/SpeechManager.h"

namespace PX {

namespace {

// How many entries of a bundle's folder index are read each frame while it loads.
constexpr std::size_t kBundleEntriesPerFrame = 64;

// Negative languages count as language 0; cast directly, -1 would become a huge unsigned index.
std::size_t Index(int language) {
  return language < 0 ? 0 : static_cast<std::size_t>(language);
}

// Without a settings manager logging counts as on.
bool DebugLogsOff() {
  const SettingsManager* settings = KickStarter::settingsManager();
  return settings && settings->showDebugLogs == ShowDebugLogs::Never;
}

// A speaker's name as a file name: characters that file systems or paths treat specially become "_".
std::string FileSafeName(std::string_view name) {
  // Each listed character is replaced one for one, while spaces and apostrophes stay: "Dr. Who?"
  // becomes "Dr_ Who_".
  static constexpr std::string_view kReplaced = "!#$%&()*+,-./:;<=>?@^`{|}\"\\";
  std::string out;
  out.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    // The pound sign is two bytes in UTF-8, so it is matched as a pair and the second byte
    // skipped, giving one "_" instead of two. Other non-ASCII bytes pass through unchanged. At the
    // last character substr yields a single byte, which cannot match.
    if (name.substr(i, 2) == "\xC2\xA3") {  // the pound sign
      out += '_';
      ++i;
      continue;
    }
    out += kReplaced.find(name[i]) == std::string_view::npos ? name[i] : '_';
  }
  return out;
}

// An empty folder stays empty, because a lone "/" would turn the relative path built from it into
// an absolute one.
std::string WithSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace

// --- Start-up ---------------------------------------------------------------------------------------------

void RuntimeLanguages::OnAwake() {
  if (const SpeechManager* manager = KickStarter::speechManager()) {
    // SyncLanguageData runs on a temporary manager holding only the language lists, so the real
    // manager's lists are left as they are.
    SpeechManager copy;
    copy.languages = manager->languages;
    copy.languageCodes = manager->languageCodes;
    copy.languageIsRightToLeft = manager->languageIsRightToLeft;
    copy.languageAudioAssetBundles = manager->languageAudioAssetBundles;
    copy.languageLipsyncAssetBundles = manager->languageLipsyncAssetBundles;
    copy.SyncLanguageData();
    languages = copy.languages;
    languageCodes = copy.languageCodes;
    languageIsRightToLeft = copy.languageIsRightToLeft;
    languageAudioAssetBundles = copy.languageAudioAssetBundles;
    languageLipsyncAssetBundles = copy.languageLipsyncAssetBundles;
  }
  // Index 0 must be taken by the original language. Otherwise the first imported language would
  // land there, where UpdateRuntimeTranslation refuses to write.
  if (languages.empty()) languages.push_back("Original");
  if (languageIsRightToLeft.empty()) languageIsRightToLeft.push_back(0);
  // Emptying the map forces LoadAssetBundle to build it anew; with autoNameSpeechFiles it would
  // otherwise keep the old entries.
  speechLinesDictionary.clear();
  LoadAssetBundle(0);
}

void RuntimeLanguages::LoadAssetBundle(int language) {
  const SpeechManager* manager = KickStarter::speechManager();
  if (!manager) return;
  // With autoNameSpeechFiles a filled map is kept, including texts imported into it. Without it,
  // each call rebuilds the map from the manager's lines.
  if (!manager->autoNameSpeechFiles || speechLinesDictionary.empty()) {
    speechLinesDictionary.clear();
    for (const SpeechLine& line : manager->lines) {
      // Lines of a kind that is not translated never enter the map, so GetLine answers null for
      // them. When two lines share an ID, the later one replaces the earlier.
      if (!manager->IsTextTypeTranslatable(line.textType)) continue;
      speechLinesDictionary[line.lineID] = line;
    }
  }
  if (!manager->useAssetBundles) return;
  std::size_t index = Index(language);
  // A language beyond the end of the list gets an empty name, which means no bundle: voice files
  // are then looked for in the ordinary speech folder.
  currentAudioAssetBundleName =
      index < languageAudioAssetBundles.size() ? languageAudioAssetBundles[index] : "";
  currentLipsyncAssetBundleName =
      index < languageLipsyncAssetBundles.size() ? languageLipsyncAssetBundles[index] : "";
  // Drops whatever an earlier load had in progress, so switching language midway starts from a
  // clean state.
  bundleIndex_.clear();
  bundleIndexAt_ = 0;
  isLoadingBundle = false;
  if (currentAudioAssetBundleName.empty()) return;
  if (!Platform::GameData::IsSafeRelativePath(currentAudioAssetBundleName)) {
    PXDebug::LogWarning("Cannot load the audio bundle '" + currentAudioAssetBundleName +
                        "': bundle names are folders inside the data folder.");
    // Clearing the name makes GetSpeechAudioClip use the ordinary folder instead of the refused
    // one.
    currentAudioAssetBundleName.clear();
    return;
  }
  if (Platform::Engine* engine = Resources::ActiveEngine()) bundleIndex_ = engine->Data().ListFiles(".wav");
  // Set before the event is raised, so listeners already see the load as running. With no engine
  // the file list is empty and the next _Update ends the load.
  isLoadingBundle = true;
  EventManager::Events().OnLoadSpeechAssetBundle.Raise(language);
}

void RuntimeLanguages::_Update() {
  if (!isLoadingBundle) return;
  // The position is capped at the list's size so that the comparison below can match exactly. With
  // 150 files it goes 64, 128, 150, and the load ends on the third update.
  bundleIndexAt_ = std::min(bundleIndex_.size(), bundleIndexAt_ + kBundleEntriesPerFrame);
  if (bundleIndexAt_ == bundleIndex_.size()) isLoadingBundle = false;
}

// Only ever lengthens the list; the added places are empty strings and existing translations stay.
void RuntimeLanguages::PadTranslations(SpeechLine& line, std::size_t count) const {
  if (line.translationText.size() < count) line.translationText.resize(count);
}

// --- Translation -------------------------------------------------------------------------------------------

std::string RuntimeLanguages::GetTranslation(const std::string& originalText, int lineID, int language,
                                             PX_TextType textType) const {
  // The kind is checked only when there is a speech manager; without one the text goes straight to
  // the lookup by ID.
  const SpeechManager* manager = KickStarter::speechManager();
  if (manager && !manager->IsTextTypeTranslatable(textType)) return originalText;
  return GetTranslation(originalText, lineID, language);
}

std::string RuntimeLanguages::GetTranslation(const std::string& originalText, int lineID,
                                             int language) const {
  // The original language needs no lookup, and an empty original stays empty whatever translations
  // the line has.
  if (language <= 0 || originalText.empty()) return originalText;
  if (lineID == -1) {
    PXDebug::Log("Cannot find translation for '" + originalText +
                 "' because the text has not been added to the Speech Manager.");
    return originalText;
  }
  auto found = speechLinesDictionary.find(lineID);
  if (found != speechLinesDictionary.end()) {
    // A known line that lacks this language yields an empty string, not the original text, unlike
    // the cases where the line itself is not found.
    if (const std::string* text = found->second.TextIn(language)) return *text;
    PXDebug::LogWarning("A translation is being requested that does not exist!");
    return {};
  }
  const SpeechManager* manager = KickStarter::speechManager();
  // The warning is left out when the manager does know the line, as happens for a line whose kind
  // was kept out of the map. The text returned is the original either way.
  if (DebugLogsOff() || (manager && manager->GetLine(lineID))) return originalText;
  PXDebug::LogWarning("Cannot find translation for '" + originalText + "' because it's Line ID (" +
                      Platform::FormatInt(lineID) + ") was not found in the Speech Manager.");
  return originalText;
}

std::string RuntimeLanguages::GetCurrentLanguageText(int lineID) const {
  auto found = speechLinesDictionary.find(lineID);
  if (found == speechLinesDictionary.end()) return {};
  int language = Options::GetLanguage();
  if (language <= 0) return found->second.text;
  return GetTranslation(found->second.text, lineID, language);
}

std::string RuntimeLanguages::GetTranslatableText(const ITranslatable& translatable, int index) const {
  return GetTranslation(translatable.GetTranslatableString(index), translatable.GetTranslationID(index),
                        Options::GetLanguage(), translatable.GetTranslationType(index));
}

std::vector<std::string> RuntimeLanguages::GetTranslations(int lineID) const {
  auto found = speechLinesDictionary.find(lineID);
  return found == speechLinesDictionary.end() ? std::vector<std::string>{} : found->second.translationText;
}

// The pointer refers into the map. Adding entries leaves it valid, but a LoadAssetBundle that
// rebuilds the map invalidates it, so it should not be held across one.
const SpeechLine* RuntimeLanguages::GetLine(int lineID) const {
  auto found = speechLinesDictionary.find(lineID);
  return found == speechLinesDictionary.end() ? nullptr : &found->second;
}

bool RuntimeLanguages::LanguageReadsRightToLeft(int languageIndex) const {
  if (languageIsRightToLeft.empty()) return false;
  std::size_t index = Index(languageIndex);
  // A language without its own entry takes the direction of language 0: with two entries, index 5
  // reads entry 0.
  if (index >= languageIsRightToLeft.size()) index = 0;
  return languageIsRightToLeft[index] != 0;
}

// An empty or unknown name is answered with the direction of language 0.
bool RuntimeLanguages::LanguageReadsRightToLeft(std::string_view languageName) const {
  if (!languageName.empty())
    for (std::size_t i = 0; i < languages.size(); ++i)
      if (languages[i] == languageName) return LanguageReadsRightToLeft(static_cast<int>(i));
  return LanguageReadsRightToLeft(0);
}

std::string RuntimeLanguages::LanguageCode(int languageIndex) const {
  std::size_t index = Index(languageIndex);
  return index < languageCodes.size() ? languageCodes[index] : std::string();
}

// --- Voice files -------------------------------------------------------------------------------------------

std::string RuntimeLanguages::AutoSpeechPath(const SpeechLine& line, int voiceLanguage,
                                             std::string_view speakerName) const {
  const SpeechManager* manager = KickStarter::speechManager();
  if (!manager) return {};
  std::string fileName = line.owner.empty() ? "Narrator" : line.owner;
  // For player lines the speaker's own name comes first, if shared audio is kept separate and a
  // name was given. Next, usePlayerRealName keeps the line's owner, and failing that the file is
  // called "Player".
  if (line.isPlayer) {
    if (manager->separateSharedPlayerAudio && !speakerName.empty())
      fileName = std::string(speakerName);
    else if (!manager->usePlayerRealName)
      fileName = "Player";
  }
  fileName = FileSafeName(fileName);
  std::string languageName;
  std::size_t index = Index(voiceLanguage);
  // Stays empty for language 0 and for an index past the list, so those paths get no language
  // folder.
  if (voiceLanguage > 0 && index < languages.size()) languageName = languages[index];
  std::string path = WithSlash(manager->autoSpeechFolder);
  if (!languageName.empty() && manager->translateAudio)
    path += languageName + "/";
  else if (manager->placeAudioInSubfolders)
    path += fileName + "/";
  return path + fileName + Platform::FormatInt(line.lineID);
}

std::string RuntimeLanguages::GetLineCustomAudioClip(int lineID, int voiceLanguage) const {
  const SpeechManager* manager = KickStarter::speechManager();
  const SpeechLine* line = GetLine(lineID);
  if (!line) return {};
  if (voiceLanguage <= 0 || (manager && !manager->translateAudio)) return line->customAudioClip;
  // The translated clips begin at language 1, so language 2 reads entry 1. A missing entry gives
  // an empty path, for which LoadClip returns null without a warning.
  std::size_t index = Index(voiceLanguage) - 1;
  return index < line->customTranslationAudioClips.size() ? line->customTranslationAudioClips[index] : "";
}

// Chooses between the original and translated file by the same rules as GetLineCustomAudioClip.
std::string RuntimeLanguages::GetLineCustomLipsyncFile(int lineID, int voiceLanguage) const {
  const SpeechManager* manager = KickStarter::speechManager();
  const SpeechLine* line = GetLine(lineID);
  if (!line) return {};
  if (voiceLanguage <= 0 || (manager && !manager->translateAudio)) return line->customLipsyncFile;
  std::size_t index = Index(voiceLanguage) - 1;
  return index < line->customTranslationLipsyncFiles.size() ? line->customTranslationLipsyncFiles[index] : "";
}

const Platform::AudioClip* RuntimeLanguages::LoadClip(const std::string& path, bool warnWhenMissing) {
  if (path.empty()) return nullptr;
  // The ending is matched in lower case only: "a.wav" is kept, "a.WAV" becomes "a.WAV.wav". The
  // finished name is also the cache key, so "a" and "a.wav" share one entry.
  std::string file = path.size() > 4 && path.substr(path.size() - 4) == ".wav" ? path : path + ".wav";
  auto cached = clips_.find(file);
  if (cached != clips_.end()) return cached->second.get();
  // The entry is made before anything can fail, so every failure below leaves a null behind. Later
  // calls for that file return it at once, without reading or warning again.
  std::unique_ptr<Platform::AudioClip>& slot = clips_[file];
  if (!Platform::GameData::IsSafeRelativePath(file)) {
    PXDebug::LogWarning("Audio file '" + file +
                        "' is not a path inside the data folder - no clip is played.");
    return nullptr;
  }
  Platform::Engine* engine = Resources::ActiveEngine();
  std::optional<std::string> bytes = engine ? engine->Data().ReadText(file) : std::nullopt;
  if (!bytes) {
    if (warnWhenMissing)
      PXDebug::LogWarning("Audio file 'Resources/" + path + "' not found in Resources folder.");
    return nullptr;
  }
  std::string problem;
  std::optional<Platform::AudioClip> clip = Platform::AudioClip::FromWav(*bytes, file, &problem);
  if (!clip) {
    PXDebug::LogWarning("Audio file '" + file + "' cannot be played: " + problem + ".");
    return nullptr;
  }
  // The cache owns the clip; callers get a plain pointer and must not delete it.
  slot = std::make_unique<Platform::AudioClip>(std::move(*clip));
  return slot.get();
}

const Platform::AudioClip* RuntimeLanguages::GetSpeechAudioClip(int lineID, const Char* speaker) {
  const SpeechManager* manager = KickStarter::speechManager();
  if (!manager || !manager->IsTextTypeTranslatable(PX_TextType::Speech)) return nullptr;
  const SpeechLine* line = GetLine(lineID);
  if (!line) return nullptr;
  int voiceLanguage = Options::GetVoiceLanguage();
  if (!manager->autoNameSpeechFiles) return LoadClip(GetLineCustomAudioClip(lineID, voiceLanguage), true);
  // Refusing before LoadClip is called matters: a failed attempt during loading would be
  // remembered as a missing file.
  if (manager->useAssetBundles && isLoadingBundle) {
    PXDebug::LogWarning("Cannot load audio file from AssetBundle as the AssetBundle is still being loaded.");
    return nullptr;
  }
  std::string speakerName = speaker ? speaker->Name() : std::string();
  auto load = [&](int language) -> const Platform::AudioClip* {
    std::string path = AutoSpeechPath(*line, language, speakerName);
    if (manager->useAssetBundles && !currentAudioAssetBundleName.empty()) {
      // A bundle is searched as a flat folder, so only the file name is kept: with bundle "fr",
      // "Speech/French/Anna12" becomes "fr/Anna12". In a path without a slash, npos + 1 wraps to 0
      // and the whole path is used.
      std::string name = path.substr(path.find_last_of('/') + 1);
      return LoadClip(WithSlash(currentAudioAssetBundleName) + name, false);
    }
    return LoadClip(path, false);
  };
  const Platform::AudioClip* clip = load(voiceLanguage);
  if (!clip && voiceLanguage > 0 && manager->fallbackAudio) clip = load(0);
  if (clip) return clip;
  // Both attempts were silent, so one warning is given here, naming the file of the requested
  // voice language rather than the fallback's.
  std::string path = AutoSpeechPath(*line, voiceLanguage, speakerName);
  if (manager->useAssetBundles && !currentAudioAssetBundleName.empty())
    PXDebug::LogWarning("Audio file '" + path.substr(path.find_last_of('/') + 1) +
                        "' not found in Asset Bundle '" + currentAudioAssetBundleName + "'.");
  else
    PXDebug::LogWarning("Audio file 'Resources/" + path + "' not found in Resources folder.");
  return nullptr;
}

// --- Spoken once -----------------------------------------------------------------------------------------

bool RuntimeLanguages::MarkLineAsSpoken(int lineID) {
  if (lineID < 0) return true;
  // The list is consulted before the line itself, so an ID restored from a save is refused even if
  // the map has no such line.
  if (std::find(spokenOnceSpeechLineIDs.begin(), spokenOnceSpeechLineIDs.end(), lineID) !=
      spokenOnceSpeechLineIDs.end())
    return false;
  const SpeechLine* line = GetLine(lineID);
  // Only once-only lines are recorded; others, and IDs the map lacks, may be spoken repeatedly.
  if (!line || !line->onlyPlaySpeechOnce) return true;
  spokenOnceSpeechLineIDs.push_back(lineID);
  return true;
}

std::string RuntimeLanguages::GetSpokenOnceText() const {
  std::string text;
  for (std::size_t i = 0; i < spokenOnceSpeechLineIDs.size(); ++i) {
    if (i > 0) text += ':';
    text += Platform::FormatInt(spokenOnceSpeechLineIDs[i]);
  }
  return text;
}

// Replaces the current list rather than adding to it, so empty text leaves no line marked.
// "4:x:4:9" gives 4 and 9: the unreadable entry and the repeat are dropped.
void RuntimeLanguages::SetSpokenOnceFromText(std::string_view text) {
  spokenOnceSpeechLineIDs.clear();
  while (!text.empty()) {
    std::size_t colon = text.find(':');
    std::string_view entry = text.substr(0, colon);
    int id = 0;
    if (Platform::ParseInt(entry, id) &&
        std::find(spokenOnceSpeechLineIDs.begin(), spokenOnceSpeechLineIDs.end(), id) ==
            spokenOnceSpeechLineIDs.end())
      spokenOnceSpeechLineIDs.push_back(id);
    if (colon == std::string_view::npos) break;
    text.remove_prefix(colon + 1);
  }
}

void RuntimeLanguages::SaveMainData(MainData& mainData) const {
  mainData.spokenLinesData = GetSpokenOnceText();
}

void RuntimeLanguages::LoadMainData(const MainData& mainData) {
  SetSpokenOnceFromText(mainData.spokenLinesData);
}

// --- Import ----------------------------------------------------------------------------------------------

bool RuntimeLanguages::CheckColumns(const CsvGrid& grid, int textColumn) {
  // The grid's last column is padding: only the columns before it came from the file.
  if (textColumn < grid.columns - 1) return true;
  // In a grid of 4 columns, 0 to 2 hold file data, so asking for column 3 ends here.
  PXDebug::LogWarning(
      "Cannot import translation file, as it does not have enough columns - searching for column index " +
      Platform::FormatInt(textColumn));
  return false;
}

bool RuntimeLanguages::ReportBadRow(const std::string& cell, int row, bool parsed, bool exists) {
  // Parsing is tested first because the caller also passes exists as false for a cell that is not
  // a number. Row numbers count the header as row 0.
  if (!parsed) {
    PXDebug::LogWarning("Error importing translation (ID:" + cell + ") on row #" + Platform::FormatInt(row) +
                        ".");
    return false;
  }
  if (!exists) {
    PXDebug::LogWarning("Cannot import translation (ID:" + cell + ") on row #" + Platform::FormatInt(row) +
                        " - no line has that ID.");
    return false;
  }
  return true;
}

bool RuntimeLanguages::ImportRuntimeTranslation(std::string_view fileText, std::string_view fileName,
                                                const std::string& languageName, int newTextColumn,
                                                bool ignoreEmptyCells, bool isRTL) {
  if (fileText.empty()) return false;
  if (newTextColumn < 1) {
    PXDebug::LogError(
        "Error importing language from " + std::string(fileName) +
        " - newTextColumn must be greater than zero, as the first column is reserved for ID numbers.");
    return false;
  }
  std::optional<std::string> text = CSVReader::CheckedText(fileText, fileName);
  if (!text) return false;
  auto known = std::find(languages.begin(), languages.end(), languageName);
  // Taken before CreateLanguage, whose push_back may invalidate the iterator. For an unknown name
  // it equals the old list size, which is exactly the index the new language receives.
  int languageIndex = static_cast<int>(known - languages.begin());
  if (known == languages.end()) {
    CreateLanguage(languageName, isRTL);
    PXDebug::Log("Created new language " + languageName);
  } else {
    // The direction list may be shorter than the language list, so it is lengthened before the
    // write.
    if (languageIsRightToLeft.size() <= Index(languageIndex))
      languageIsRightToLeft.resize(Index(languageIndex) + 1);
    languageIsRightToLeft[Index(languageIndex)] = isRTL ? 1 : 0;
    PXDebug::Log("Updated language " + languageName);
  }
  CsvGrid grid = CSVReader::SplitCsvGrid(*text, CSVFormat::Legacy);
  int applied = ReadTranslationRows(
      grid, fileName, newTextColumn, ignoreEmptyCells,
      [this](int lineID) { return speechLinesDictionary.count(lineID) > 0; },
      [&](int lineID, std::string translated) {
        UpdateRuntimeTranslation(lineID, languageIndex, translated);
      });
  // Only a grid with too few columns gives -1; an import in which no row was applied still answers
  // true.
  return applied >= 0;
}

void RuntimeLanguages::CreateLanguage(const std::string& name, bool isRTL) {
  languages.push_back(name);
  std::size_t count = languages.size();
  // Cutting or padding to count - 1 first puts the pushed flag at the new language's own index,
  // even if the list had a different length. Padded entries are 0, left to right.
  languageIsRightToLeft.resize(count - 1);
  languageIsRightToLeft.push_back(isRTL ? 1 : 0);
  languageCodes.resize(count);
  languageAudioAssetBundles.resize(count);
  languageLipsyncAssetBundles.resize(count);
  // The new language starts as the original text, at its own index however short a line's list was.
  if (count < 2) return;
  for (auto& [id, line] : speechLinesDictionary) {
    // For a third language, count is 3: the list is set to one entry and the original text goes to
    // position 1, where language 2 is read.
    line.translationText.resize(count - 2);
    line.translationText.push_back(line.text);
  }
}

void RuntimeLanguages::UpdateRuntimeTranslation(int lineID, int languageIndex, const std::string& text) {
  // Language 0 has no place in translationText; its position would be -1.
  if (languageIndex < 1) {
    PXDebug::LogWarning("The language index must be greater than zero.");
    return;
  }
  auto found = speechLinesDictionary.find(lineID);
  if (found == speechLinesDictionary.end()) return;
  // Makes sure position languageIndex - 1 exists. Writing language 3 to an empty list grows it to
  // three entries and fills the last, leaving languages 1 and 2 empty.
  PadTranslations(found->second, Index(languageIndex));
  found->second.translationText[Index(languageIndex) - 1] = text;
}

}  // namespace PX
