#pragma once
// Delimited text files of translations, as spreadsheets write them.
//
// Legacy (what the running game reads): fields are separated by "|", so a field may hold commas but never
// "|"; there is no quoting; empty rows are kept. Standard: comma-separated with double-quote quoting
// ("" inside a quoted field is one double quote); empty rows are skipped.
//
// In both, a row ends at a line break ("\r\n", "\r" or "\n"), so text that holds line breaks is written
// with "[break]" in their place and the import turns it back.
//
// The grid has one column more than the widest row and one row more than the text has, both empty: the
// spare column and row are part of the format the game's import expects.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/world/EnumInfo.h"

namespace PX {

enum class CSVFormat { Standard = 0, Legacy = 1 };
PX_ENUM_NAMES(CSVFormat, Standard, Legacy)

struct CsvGrid {
  int columns = 0;
  int rows = 0;

  // Empty text for a cell outside the grid.
  const std::string& At(int column, int row) const;
  // Empties the grid and gives it that size.
  void Resize(int newColumns, int newRows);
  // Sets a cell inside the grid; nothing outside it.
  void Set(int column, int row, std::string text);

 private:
  std::vector<std::string> cells_;  // row by row
};

class CSVReader {
 public:
  static constexpr std::string_view kLineBreakMark = "[break]";

  static CsvGrid SplitCsvGrid(std::string_view text, CSVFormat format = CSVFormat::Legacy);
  // One line per row; a Legacy row with a "|" in a field is skipped with a warning.
  static std::string CreateCSVGrid(const std::vector<std::vector<std::string>>& rows,
                                   CSVFormat format = CSVFormat::Legacy);

  // The text of a translation file ready to split: a leading byte-order mark dropped. Text that is not
  // UTF-8 (a spreadsheet saved in a legacy encoding) is refused with an error naming the file and the
  // first row holding a bad byte.
  static std::optional<std::string> CheckedText(std::string_view bytes, std::string_view fileName);

  // Line breaks as "[break]" and back.
  static std::string MarkLineBreaks(std::string_view text);
  static std::string RestoreLineBreaks(std::string_view text);
};

}  // namespace PX
