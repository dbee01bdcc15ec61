#pragma once
// The languages and translations during play: the lines table keyed by ID, the language lists (copied
// from the speech manager and grown by imports), the voice clips of the lines, and the lines that may be
// spoken only once.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/base/NumberText.h"
#include "px/core/Framework.h"
#include "px/speech/CSVReader.h"
#include "px/speech/SpeechLine.h"

namespace PX {

class Char;
class ITranslatable;
class SpeechManager;
struct MainData;

class RuntimeLanguages : public Component {
  PX_TYPE(RuntimeLanguages, Component)

  std::unordered_map<int, SpeechLine> speechLinesDictionary;
  std::vector<std::string> languages;
  std::vector<int> languageIsRightToLeft;
  std::vector<std::string> languageAudioAssetBundles;
  std::vector<std::string> languageLipsyncAssetBundles;
  std::vector<std::string> languageCodes;
  // A bundle is a subfolder of the data folder holding a language's voice files.
  std::string currentAudioAssetBundleName;
  std::string currentLipsyncAssetBundleName;
  bool isLoadingBundle = false;
  std::vector<int> spokenOnceSpeechLineIDs;

  // Run start-up, called by the state handler: copies the language lists and builds the line map.
  virtual void OnAwake();

  // --- Translation ---
  std::string GetTranslation(const std::string& originalText, int lineID, int language) const;
  std::string GetTranslation(const std::string& originalText, int lineID, int language,
                             PX_TextType textType) const;
  // The line's text in the current language; empty for a line the map does not have.
  virtual std::string GetCurrentLanguageText(int lineID) const;
  // The line's text in each language after the first; none for a line the map does not have.
  virtual std::vector<std::string> GetTranslations(int lineID) const;
  // One text of a translatable owner in the current language, by the rules of GetTranslation with its
  // text type.
  std::string GetTranslatableText(const ITranslatable& translatable, int index) const;
  const SpeechLine* GetLine(int lineID) const;

  bool LanguageReadsRightToLeft(int languageIndex) const;
  bool LanguageReadsRightToLeft(std::string_view languageName) const;
  std::string LanguageCode(int languageIndex) const;

  // --- Voice files ---
  // The path under the data folder, without extension, of the line's automatically named voice file in
  // that voice language (0: the designers' own). `speakerName` is used for shared player audio.
  std::string AutoSpeechPath(const SpeechLine& line, int voiceLanguage, std::string_view speakerName) const;
  // The clip of the line for the options' voice language; null (warned when a file was expected) when
  // there is none.
  virtual const Platform::AudioClip* GetSpeechAudioClip(int lineID, const Char* speaker);
  std::string GetLineCustomAudioClip(int lineID, int voiceLanguage) const;
  std::string GetLineCustomLipsyncFile(int lineID, int voiceLanguage) const;
  // The clip at that path under the data folder (".wav" added), loaded once; null when missing or bad.
  const Platform::AudioClip* LoadClip(const std::string& path, bool warnWhenMissing = true);

  // --- Spoken once ---
  // True when the line may be spoken now; a once-only line answers true the first time only.
  bool MarkLineAsSpoken(int lineID);
  // The spoken-once IDs joined by ":" and back (unreadable entries are skipped).
  std::string GetSpokenOnceText() const;
  void SetSpokenOnceFromText(std::string_view text);
  void SaveMainData(MainData& mainData) const;
  void LoadMainData(const MainData& mainData);

  // Rebuilds the line map for the voice language and, with bundles, starts loading that language's.
  virtual void LoadAssetBundle(int language);
  // Advances a bundle load begun by LoadAssetBundle (one frame's share of the folder's index).
  void _Update();

  // --- Import ---
  // Reads a Legacy grid: a known language is updated, a new one created. False when nothing was read.
  bool ImportRuntimeTranslation(std::string_view fileText, std::string_view fileName,
                                const std::string& languageName, int newTextColumn, bool ignoreEmptyCells,
                                bool isRTL);
  void CreateLanguage(const std::string& name, bool isRTL);
  void UpdateRuntimeTranslation(int lineID, int languageIndex, const std::string& text);

  // The rows of a translation grid, checked as the import checks them: the header is skipped, a first
  // cell that is not a number or names no line is reported and skipped, "[break]" becomes a line break.
  // `apply` gets each line ID and text to set; answers the number of rows applied, -1 when the grid has
  // too few columns.
  template <class LineExists, class Apply>
  static int ReadTranslationRows(const CsvGrid& grid, std::string_view fileName, int textColumn,
                                 bool ignoreEmptyCells, LineExists&& exists, Apply&& apply);

 private:
  static bool ReportBadRow(const std::string& cell, int row, bool parsed, bool exists);
  static bool CheckColumns(const CsvGrid& grid, int textColumn);
  void PadTranslations(SpeechLine& line, std::size_t count) const;

  std::map<std::string, std::unique_ptr<Platform::AudioClip>> clips_;  // null: looked for, not found
  std::vector<std::string> bundleIndex_;
  std::size_t bundleIndexAt_ = 0;
};

template <class LineExists, class Apply>
int RuntimeLanguages::ReadTranslationRows(const CsvGrid& grid, std::string_view /*fileName*/, int textColumn,
                                          bool ignoreEmptyCells, LineExists&& exists, Apply&& apply) {
  if (!CheckColumns(grid, textColumn)) return -1;
  int applied = 0;
  for (int row = 1; row < grid.rows; ++row) {
    const std::string& first = grid.At(0, row);
    if (first.empty()) continue;
    int lineID = -1;
    bool parsed = Platform::ParseInt(first, lineID);
    bool found = parsed && exists(lineID);
    if (!ReportBadRow(first, row, parsed, found)) continue;
    const std::string& cell = grid.At(textColumn, row);
    if (cell.empty() && ignoreEmptyCells) continue;
    apply(lineID, CSVReader::RestoreLineBreaks(cell));
    ++applied;
  }
  return applied;
}

}  // namespace PX
