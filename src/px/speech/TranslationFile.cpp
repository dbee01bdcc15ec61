/*
 * Turns the lines table into a grid of text cells for a translator and puts the edited cells back.
 * Export writes translatable lines with their IDs, and Import uses those IDs to find the lines
 * again, so row order does not matter to it. Language 0 is the original text, so the translation
 * for language n is kept at index n - 1.
 */
#include "px/speech/TranslationFile.h"

#include <vector>

#include "platform/base/NumberText.h"
#include "px/core/PXDebug.h"
#include "px/speech/RuntimeLanguages.h"
#include "px/speech/SpeechManager.h"

namespace PX {

std::string TranslationFile::Export(const SpeechManager& manager, int language, CSVFormat format) {
  // An index outside the list leaves the column's heading empty instead of reading past the end.
  std::string languageName = language >= 0 && static_cast<std::size_t>(language) < manager.languages.size()
                                 ? manager.languages[static_cast<std::size_t>(language)]
                                 : std::string();
  std::vector<std::vector<std::string>> rows = {{"ID", "Type", "Owner", "Original", languageName}};
  for (const SpeechLine& line : manager.lines) {
    if (!manager.IsTextTypeTranslatable(line.textType)) continue;
    const std::string* translated = line.TextIn(language);
    // A line without an entry gets an empty cell, so that each row has the same five columns as
    // the header.
    rows.push_back({Platform::FormatInt(line.lineID), std::string(Platform::EnumName(line.textType)),
                    line.owner, line.text, translated ? *translated : std::string()});
  }
  return CSVReader::CreateCSVGrid(rows, format);
}

bool TranslationFile::Import(SpeechManager& manager, int language, std::string_view fileBytes,
                             std::string_view fileName, CSVFormat format, int textColumn,
                             bool ignoreEmptyCells) {
  // Language 0 lives in the line's own text field, and below 1 the index language - 1 would not be
  // valid.
  if (language < 1) {
    PXDebug::LogWarning("The language index must be greater than zero.");
    return false;
  }
  if (textColumn < 1) {
    PXDebug::LogError(
        "Error importing language from " + std::string(fileName) +
        " - newTextColumn must be greater than zero, as the first column is reserved for ID numbers.");
    return false;
  }
  std::optional<std::string> text = CSVReader::CheckedText(fileBytes, fileName);
  if (!text) return false;
  CsvGrid grid = CSVReader::SplitCsvGrid(*text, format);
  int applied = RuntimeLanguages::ReadTranslationRows(
      grid, fileName, textColumn, ignoreEmptyCells,
      [&](int lineID) { return manager.GetLine(lineID) != nullptr; },
      [&](int lineID, std::string translated) {
        // The dereference relies on the callback above, which tells the reader whether the table
        // has the ID.
        SpeechLine& line = *manager.GetLine(lineID);
        std::size_t index = static_cast<std::size_t>(language - 1);
        // Grows the list but never cuts it: importing language 3 into a line with one translation
        // makes three entries, with the one for language 2 empty.
        if (line.translationText.size() <= index) line.translationText.resize(index + 1);
        line.translationText[index] = std::move(translated);
      });
  // Zero applied rows still count as success; a negative count means failure.
  return applied >= 0;
}

}  // namespace PX
