/*
 * Runs text through the splitter and writer of two table formats: Legacy parts fields at bars,
 * Standard at commas with quoting. Text is split into a grid one column and one row larger than
 * its content; the round trip writes rows, splits them again through ReadBack and compares cell by
 * cell. The last test covers the check on raw text, which needs no grid.
 */
#include "px/speech/CSVReader.h"

#include <gtest/gtest.h>

#include "platform/base/Log.h"

namespace PX {
namespace {

using Platform::LogCapture;
using Platform::LogLevel;
using Rows = std::vector<std::vector<std::string>>;

// Stops one short in both directions to leave out the padding row and column. Rows come back at
// the grid's full width, so a short row ends in empty cells.
Rows ReadBack(const CsvGrid& grid) {
  Rows rows;
  for (int y = 0; y + 1 < grid.rows; ++y) {
    auto& row = rows.emplace_back();
    for (int x = 0; x + 1 < grid.columns; ++x) row.push_back(grid.At(x, y));
  }
  return rows;
}

TEST(CSVReaderTest, LegacyKeepsCommasInAFieldAndSplitsAtEveryBar) {
  CsvGrid grid = CSVReader::SplitCsvGrid("ID|Text\r\n12|Hm, not a burglar|x\r\n\n3|a", CSVFormat::Legacy);
  EXPECT_EQ(grid.columns, 4);  // widest row (3 fields) + 1
  EXPECT_EQ(grid.rows, 5);     // four rows, the empty one kept, + 1
  EXPECT_EQ(grid.At(1, 1), "Hm, not a burglar");
  EXPECT_EQ(grid.At(2, 1), "x");
  EXPECT_EQ(grid.At(0, 2), "");
  EXPECT_EQ(grid.At(1, 3), "a");
  EXPECT_EQ(grid.At(3, 1), "");  // padding column
  EXPECT_EQ(grid.At(9, 9), "");  // outside
}

TEST(CSVReaderTest, StandardUnquotesAndIsSizedByItsWidestRow) {
  // The last row has four fields, 5, the quoted text, extra and more, which with the padding gives
  // 5 columns.
  CsvGrid grid = CSVReader::SplitCsvGrid("ID,Text\n\n5,\"He said \"\"no\"\", then left\",extra,more\n",
                                         CSVFormat::Standard);
  EXPECT_EQ(grid.columns, 5);  // sized by the widest row, not the first
  EXPECT_EQ(grid.rows, 3);     // empty rows skipped
  EXPECT_EQ(grid.At(1, 1), "He said \"no\", then left");
  EXPECT_EQ(grid.At(3, 1), "more");
}

TEST(CSVReaderTest, BothFormatsRoundTripAwkwardText) {
  const Rows rows = {
      {"ID", "Type", "Owner", "Original", "CH"},
      {"1", "Speech", "Detective", "Someone's been in here, I think.",
       "有人来过。我走的时候，抽屉是关着的。"},
      {"2", "Speech", "", "Hm…[wait:1] \"not\" a burglar", "嗯……[wait:1]看来不是小偷干的。"},
      {"3", "Speech", "", "two\nlines", "两行\r\n字"},
  };
  for (CSVFormat format : {CSVFormat::Standard, CSVFormat::Legacy}) {
    std::string text = CSVReader::CreateCSVGrid(rows, format);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    Rows back = ReadBack(CSVReader::SplitCsvGrid(text, format));
    ASSERT_EQ(back.size(),
              rows.size() + (format == CSVFormat::Legacy ? 1 : 0));  // Legacy keeps the last empty row
    for (std::size_t y = 0; y < rows.size(); ++y)
      for (std::size_t x = 0; x < rows[y].size(); ++x) {
        std::string expected = rows[y][x];
        // The written text holds no carriage return, so a CR LF inside a cell comes back as a bare
        // LF.
        if (expected == "两行\r\n字") expected = "两行\n字";
        EXPECT_EQ(CSVReader::RestoreLineBreaks(back[y][x]), expected) << static_cast<int>(format);
      }
  }
}

TEST(CSVReaderTest, LegacyWritingSkipsARowWithABar) {
  LogCapture log;
  // Legacy splits at every bar, so a|b would come back as two fields; the whole row is dropped
  // instead, and reported by its zero-based number.
  std::string text = CSVReader::CreateCSVGrid({{"1", "a|b"}, {"2", "c"}}, CSVFormat::Legacy);
  EXPECT_EQ(text, "2|c\n");
  EXPECT_TRUE(
      log.Contains(LogLevel::Warning,
                   "Skipping CSV export of text 'a|b' on row #0 because it contains the character '|'."));
  EXPECT_EQ(CSVReader::CreateCSVGrid({{"1", "a|b"}}, CSVFormat::Standard), "1,a|b\n");
}

TEST(CSVReaderTest, CheckedTextDropsABomAndRefusesLegacyEncodings) {
  EXPECT_EQ(CSVReader::CheckedText("\xEF\xBB\xBFID|CH\n1|有人", "zh.csv"), "ID|CH\n1|有人");
  LogCapture log;
  // "有人" in GBK on the third row.
  EXPECT_FALSE(CSVReader::CheckedText("ID|CH\n1|ok\n2|\xD3\xD0\xC8\xCB\n", "zh-gbk.csv"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "zh-gbk.csv"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "row #2"));
}

}  // namespace
}  // namespace PX
