/*
 * Checks how a log record becomes one printed line: Compose attaches a place to a message, and
 * LogLine::Format stamps frame, time and level on it, shortening the record or keeping it whole.
 */
#include "px/core/LogLine.h"

#include <gtest/gtest.h>

#include "px/core/PXDebug.h"

namespace PX {
namespace {

using Platform::LogLevel;

TEST(LogLineTest, AMessageBecomesOneStampedLineWithItsPlace) {
  const std::string composed = PXDebug::Compose("Cannot find the list.", {"Opening", 5});
  EXPECT_EQ(LogLine::Format(42, 0.7, LogLevel::Info, composed, false),
            "[frame 42, 0.70 s] [info] Cannot find the list. (ActionList 'Opening', action 5)");
  EXPECT_EQ(LogLine::Format(3, 12.345, LogLevel::Warning, PXDebug::Compose("Plain."), false),
            "[frame 3, 12.35 s] [warning] Plain.");
  // The break inside the text becomes " / ", so one record stays one line.
  EXPECT_EQ(LogLine::Format(0, 2, LogLevel::Error, "two\nlines", false),
            "[frame 0, 2.00 s] [error] two / lines");
}

TEST(LogLineTest, TheFullFormKeepsTheRecordAsItIs) {
  const std::string composed = PXDebug::Compose("Cannot find the list.", {"Opening", 5});
  EXPECT_EQ(LogLine::Format(42, 0.7, LogLevel::Info, composed, true),
            "[frame 42, 0.70 s] [info] " + composed);
  EXPECT_TRUE(composed.ends_with(" -> PX debug logger"));
}

TEST(LogLineTest, TextThatOnlyLooksLikeAPlaceStaysWhole) {
  // The text starts like a place but doesn't match one, so it is kept.
  EXPECT_EQ(LogLine::OneLine("a\n(From Action #x"), "a / (From Action #x");
  EXPECT_EQ(LogLine::OneLine(""), "");
}

}  // namespace
}  // namespace PX
