#pragma once
// A speech manager's lines as a translator's spreadsheet and back, for `pxtool translation`: one row per
// translatable line with its ID, type, owner, original text and the text in one language. Importing
// checks each row as the running game's import does and changes only the lines' texts in that language.

#include <string>
#include <string_view>

#include "px/speech/CSVReader.h"

namespace PX {

class SpeechManager;

class TranslationFile {
 public:
  // The rows for that language (1 and up): the header "ID", "Type", "Owner", "Original" and the
  // language's name, then each translatable line.
  static std::string Export(const SpeechManager& manager, int language, CSVFormat format);
  // Sets the lines' text in that language from the file's column `textColumn` (the fifth, 4, by default).
  // False (logged) when the file cannot be read or has no such column; bad rows are logged and skipped.
  static bool Import(SpeechManager& manager, int language, std::string_view fileBytes,
                     std::string_view fileName, CSVFormat format, int textColumn = 4,
                     bool ignoreEmptyCells = false);
};

}  // namespace PX
