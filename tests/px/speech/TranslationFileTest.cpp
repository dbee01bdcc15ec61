/*
 * Checks translation export and import on a manager with one translated language. One test sends
 * three lines out and back in both CSV formats and compares the managers as JSON text. The other
 * feeds in hand-written rows and looks at warnings, return values and stored text.
 */
#include "px/speech/TranslationFile.h"

#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/data/JsonFieldWriter.h"
#include "px/speech/SpeechManager.h"

namespace PX {
namespace {

using Platform::LogCapture;
using Platform::LogLevel;

SpeechManager Manager() {
  SpeechManager manager;
  manager.languages = {"EN", "CH"};
  manager.SyncLanguageData();
  auto add = [&](int id, std::string text, std::string translated) {
    SpeechLine& line = manager.lines.emplace_back();
    line.lineID = id;
    line.text = std::move(text);
    line.translationText = {std::move(translated)};
  };
  add(1, "Hm, \"not\" a burglar", "嗯，\u201c不是\u201d小偷");
  add(2, "two\nlines", "两行\n字");
  add(3, "Untranslated", "");
  return manager;
}

std::string Dump(SpeechManager& manager) {
  return Platform::JsonFieldWriter().Write(manager).dump();
}

TEST(TranslationFileTest, ExportingAndImportingBackChangesNothing) {
  for (CSVFormat format : {CSVFormat::Legacy, CSVFormat::Standard}) {
    SpeechManager original = Manager();
    std::string file = TranslationFile::Export(original, 1, format);
    SpeechManager imported = Manager();
    // Overwrites each translation, so the dumps can match only if the import restores them, the
    // empty one included.
    for (SpeechLine& line : imported.lines) line.translationText = {"stale"};
    LogCapture log;
    ASSERT_TRUE(TranslationFile::Import(imported, 1, file, "zh.csv", format));
    EXPECT_EQ(Dump(imported), Dump(original)) << file;
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.Joined();
  }
}

TEST(TranslationFileTest, ImportReportsBadRowsAndMissingColumns) {
  SpeechManager manager = Manager();
  LogCapture log;
  EXPECT_TRUE(TranslationFile::Import(manager, 1,
                                      "ID|Type|Owner|Original|CH\nseven|x|x|x|x\n99|x|x|x|x\n3|x|x|x|新\n",
                                      "zh.csv", CSVFormat::Legacy));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Error importing translation (ID:seven) on row #1."));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "(ID:99) on row #2"));
  EXPECT_EQ(manager.GetLine(3)->translationText[0], "新");
  EXPECT_FALSE(TranslationFile::Import(manager, 1, "ID|CH\n1|x\n", "short.csv", CSVFormat::Legacy));
  EXPECT_EQ(manager.GetLine(1)->translationText[0], "嗯，\u201c不是\u201d小偷");
}

}  // namespace
}  // namespace PX
