/*
 * Turns delimited text into a grid of cells, and rows of fields back into text. On import,
 * CheckedText drops the byte-order mark and refuses bytes that are not UTF-8; SplitCsvGrid then
 * cuts the text into rows, cuts the rows into fields by format, and moves them into a CsvGrid. On
 * export, CreateCSVGrid marks the line breaks in each field before joining the fields. The split
 * leaves those marks in the cells, so RestoreLineBreaks has to be called on them separately.
 */
#include "px/speech/CSVReader.h"

#include <algorithm>

#include "platform/base/NumberText.h"
#include "platform/base/Utf8.h"
#include "px/core/PXDebug.h"

namespace PX {

namespace {

const std::string kEmptyCell;

// The rows of the text, split at "\r\n", "\r" and "\n".
std::vector<std::string_view> SplitRows(std::string_view text) {
  // The rows are views into the text, which has to outlive them.
  std::vector<std::string_view> rows;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n' && text[i] != '\r') continue;
    rows.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // The rest is a row even when it is empty: "a\n" gives "a" and "".
  rows.push_back(text.substr(start));
  return rows;
}

// Each bar starts a new field, so "a||b" gives three fields and an empty row gives one empty
// field.
std::vector<std::string> SplitLegacyRow(std::string_view row) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    std::size_t bar = row.find('|', start);
    fields.emplace_back(row.substr(start, bar == std::string_view::npos ? bar : bar - start));
    if (bar == std::string_view::npos) return fields;
    start = bar + 1;
  }
}

// Splits at the commas outside double quotes (those followed by an even number of quotes up to the end
// of the row), then unquotes each field.
std::vector<std::string> SplitStandardRow(std::string_view row) {
  std::vector<std::string> fields;
  std::string current;
  bool quoted = false;
  for (char c : row) {
    // A doubled quote flips the state twice and so leaves it as it was. The quotes stay in the
    // field until the second pass below.
    if (c == '"') quoted = !quoted;
    if (c == ',' && !quoted) {
      fields.push_back(std::move(current));
      current.clear();
      continue;
    }
    current += c;
  }
  fields.push_back(std::move(current));
  for (std::string& field : fields) {
    // The field "say ""hi""" first loses its outer quotes, then each remaining pair shrinks to
    // one: say "hi".
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
      field = field.substr(1, field.size() - 2);
    std::string unquoted;
    unquoted.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
      unquoted += field[i];
      if (field[i] == '"' && i + 1 < field.size() && field[i + 1] == '"') ++i;
    }
    field = std::move(unquoted);
  }
  return fields;
}

std::string QuoteStandard(std::string_view field) {
  // Line breaks need no check here, since CreateCSVGrid has already marked them.
  if (field.find_first_of(",\"") == std::string_view::npos) return std::string(field);
  std::string out = "\"";
  for (char c : field) {
    out += c;
    if (c == '"') out += '"';
  }
  out += '"';
  return out;
}

// The search goes on behind the inserted text, so a replacement is not replaced again. The text to
// find must not be empty, as it would match without end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

const std::string& CsvGrid::At(int column, int row) const {
  if (column < 0 || row < 0 || column >= columns || row >= rows) return kEmptyCell;
  // Cells lie row by row: with 4 columns, column 2 of row 1 is cell 1 * 4 + 2 = 6.
  return cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                static_cast<std::size_t>(column)];
}

void CsvGrid::Set(int column, int row, std::string text) {
  if (column < 0 || row < 0 || column >= columns || row >= rows) return;
  cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
         static_cast<std::size_t>(column)] = std::move(text);
}

void CsvGrid::Resize(int newColumns, int newRows) {
  columns = std::max(0, newColumns);
  rows = std::max(0, newRows);
  cells_.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), std::string());
}

CsvGrid CSVReader::SplitCsvGrid(std::string_view text, CSVFormat format) {
  std::vector<std::vector<std::string>> rows;
  for (std::string_view row : SplitRows(text)) {
    if (format == CSVFormat::Legacy) {
      rows.push_back(SplitLegacyRow(row));
    } else if (!row.empty()) {
      rows.push_back(SplitStandardRow(row));
    }
  }
  // Sized by the widest row, so no row loses cells.
  std::size_t widest = 0;
  for (const auto& row : rows) widest = std::max(widest, row.size());
  CsvGrid grid;
  // The Legacy text "a|b\nc" has 2 rows of at most 2 fields, so its grid is 3 by 3.
  grid.Resize(static_cast<int>(widest) + 1, static_cast<int>(rows.size()) + 1);
  for (std::size_t y = 0; y < rows.size(); ++y)
    for (std::size_t x = 0; x < rows[y].size(); ++x)
      grid.Set(static_cast<int>(x), static_cast<int>(y), std::move(rows[y][x]));
  return grid;
}

std::string CSVReader::CreateCSVGrid(const std::vector<std::vector<std::string>>& rows, CSVFormat format) {
  std::string out;
  for (std::size_t y = 0; y < rows.size(); ++y) {
    const auto& row = rows[y];
    if (format == CSVFormat::Legacy) {
      auto withBar = std::find_if(row.begin(), row.end(),
                                  [](const std::string& f) { return f.find('|') != std::string::npos; });
      if (withBar != row.end()) {
        PXDebug::LogWarning("Skipping CSV export of text '" + *withBar + "' on row #" +
                            Platform::FormatInt(static_cast<int>(y)) +
                            " because it contains the character '|'.");
        // The whole row is left out with no empty line in its place, so later rows move up.
        continue;
      }
    }
    for (std::size_t x = 0; x < row.size(); ++x) {
      if (x > 0) out += format == CSVFormat::Legacy ? '|' : ',';
      std::string field = MarkLineBreaks(row[x]);
      out += format == CSVFormat::Legacy ? field : QuoteStandard(field);
    }
    out += '\n';
  }
  return out;
}

std::optional<std::string> CSVReader::CheckedText(std::string_view bytes, std::string_view fileName) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  if (bytes.substr(0, kBom.size()) == kBom) bytes.remove_prefix(kBom.size());
  if (Platform::Utf8::IsValid(bytes)) return std::string(bytes);
  int row = 0;
  for (std::string_view line : SplitRows(bytes)) {
    // Row breaks are single bytes that never occur inside a UTF-8 sequence, so splitting cannot
    // hide the bad row. The good rows before it give its number, counted from 0.
    if (!Platform::Utf8::IsValid(line)) break;
    ++row;
  }
  PXDebug::LogError("Cannot import translation file " + std::string(fileName) +
                    " - it is not UTF-8 text (first bad byte on row #" + Platform::FormatInt(row) +
                    "). Save it from the spreadsheet as UTF-8.");
  return std::nullopt;
}

std::string CSVReader::MarkLineBreaks(std::string_view text) {
  std::string out(text);
  // The pair goes first; otherwise "\r\n" would become two marks.
  ReplaceAll(out, "\r\n", "\n");
  ReplaceAll(out, "\r", "\n");
  ReplaceAll(out, "\n", kLineBreakMark);
  return out;
}

std::string CSVReader::RestoreLineBreaks(std::string_view text) {
  std::string out(text);
  // Each mark becomes "\n", whichever kind of break it stood for.
  ReplaceAll(out, kLineBreakMark, "\n");
  return out;
}

}  // namespace PX
