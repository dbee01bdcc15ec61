// Translation files as translators send them back: the byte check, both delimited formats' splitting, and
// the import into a speech manager's lines, row checks included. The first byte picks the format, the
// text column, the language and whether empty cells are skipped; the rest is the file.

#include <optional>
#include <string>

#include "platform/base/Log.h"
#include "px/speech/CSVReader.h"
#include "px/speech/SpeechManager.h"
#include "px/speech/TranslationFile.h"
#include "support/FuzzSupport.h"

namespace {

// A few lines, so that rows naming them are applied and others are reported.
PX::SpeechManager Lines() {
  PX::SpeechManager manager;
  manager.languages = {"EN", "CH", "HE"};
  manager.SyncLanguageData();
  for (int id : {0, 1, 2, 7, 2147483647}) {
    PX::SpeechLine& line = manager.lines.emplace_back();
    line.lineID = id;
    line.text = "line " + std::to_string(id);
  }
  return manager;
}

// Every cell of the grid read, so a size that disagrees with the cells is caught.
void ReadEveryCell(const PX::CsvGrid& grid) {
  std::size_t total = 0;
  for (int row = -1; row <= grid.rows; ++row)
    for (int column = -1; column <= grid.columns; ++column) total += grid.At(column, row).size();
  (void)total;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  PX::Platform::LogCapture quiet;
  const std::uint8_t choice = data[0];
  const std::string_view bytes = PX::Fuzz::AsText(data + 1, size - 1);
  const auto format = (choice & 1) ? PX::CSVFormat::Standard : PX::CSVFormat::Legacy;
  const int textColumn = (choice >> 1) % 6;  // 0 is refused: the first column holds the IDs
  const int language = 1 + (choice >> 4) % 3;
  const bool ignoreEmptyCells = (choice & 0x80) != 0;

  if (std::optional<std::string> text = PX::CSVReader::CheckedText(bytes, "fuzz.csv")) {
    ReadEveryCell(PX::CSVReader::SplitCsvGrid(*text, format));
    (void)PX::CSVReader::RestoreLineBreaks(PX::CSVReader::MarkLineBreaks(*text));
  }
  PX::SpeechManager manager = Lines();
  (void)PX::TranslationFile::Import(manager, language, bytes, "fuzz.csv", format, textColumn,
                                    ignoreEmptyCells);
  return 0;
}
