/*
 * Evaluates XPath 1.0 expressions as numbers and compares the results with a table, then feeds in
 * text that must be refused with a logged error. The table check is a function of its own because
 * it runs twice, once in the current C locale and once in a locale with a decimal comma, where the
 * results must be the same. Another test reads back what FormatDouble writes.
 */
#include "platform/storage/XPathNumber.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "platform/base/Log.h"
#include "platform/base/NumberText.h"

namespace PX::Platform {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct Evaluation {
  const char* expression;
  double expected;  // NaN means "expect NaN"
};

// Results are compared exactly, so 0.1 + 0.2 is listed as the double it really gives, not 0.3.
// Strings and booleans are converted to numbers: 'abc' gives NaN and true() gives 1.
const Evaluation kEvaluations[] = {
    {"number(1 + 2 * 3)", 7},
    {"(1 + 2) * 3", 9},
    {"7 div 2", 3.5},
    {"7 mod 3", 1},
    {"-3 mod 2", -1},  // the sign follows the dividend, as with truncating division
    {"3 mod -2", 1},
    {"5.5 mod 2", 1.5},
    {"1 div 0", kInf},
    {"-1 div 0", -kInf},
    {"0 div 0", NAN},
    {"0.1 + 0.2", 0.30000000000000004},
    {"  2 -1 ", 1},
    {"floor(-2.5)", -3},
    {"round(2.5)", 3},
    {"ceiling(1.2)", 2},
    {"string-length('abc')", 3},
    {"'abc'", NAN},
    {"number('12.5')", 12.5},
    {"true()", 1},
    {"count(//anything)", 0},
};

void ExpectEvaluations() {
  for (const Evaluation& e : kEvaluations) {
    std::optional<double> value = EvaluateXPathNumber(e.expression);
    ASSERT_TRUE(value.has_value()) << e.expression;
    // NaN never equals itself, so EXPECT_EQ would fail even on the right result.
    if (std::isnan(e.expected)) {
      EXPECT_TRUE(std::isnan(*value)) << e.expression << " gave " << *value;
    } else {
      EXPECT_EQ(*value, e.expected) << e.expression;
    }
  }
}

TEST(EvaluateXPathNumber, FollowsXPathArithmetic) {
  ExpectEvaluations();
}

TEST(EvaluateXPathNumber, ReadsBackWhatFormatDoubleWrites) {
  // The evaluator refuses exponents ("1e5" is in the bad list below), so values such as 1e20 and
  // 5e-324 pass only if they are written out in plain digits.
  for (double value : {0.1, 1e-7, 1e20, -123456.789, 1.0 / 3.0, 5e-324}) {
    std::string text = FormatDouble(value);
    EXPECT_EQ(EvaluateXPathNumber(text), value) << text;
    EXPECT_EQ(EvaluateXPathNumber(text + " * 1"), value) << text;
  }
}

// The brackets balance, so depth alone is the reason to refuse this text.
std::string NestedTooDeep() {
  std::string text(5000, '(');
  text += '1';
  text.append(5000, ')');
  return text;
}

TEST(EvaluateXPathNumber, LogsAndGivesNothingForBadExpressions) {
  // The four-byte entry has a NUL after the "1"; read as a C string it would pass as the valid
  // number 1.
  const std::string bad[] = {"1 +",          "(1 + 2", "1 2",       "",      "1e5",
                             "$variable",    "2 ** 3", "nosuch(1)", "1 div", std::string("1\0+2", 4),
                             NestedTooDeep()};
  for (const std::string& expression : bad) {
    LogCapture log;
    EXPECT_EQ(EvaluateXPathNumber(expression), std::nullopt) << expression.substr(0, 20);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "XPath: cannot evaluate")) << expression.substr(0, 20);
  }
}

TEST(EvaluateXPathNumber, IgnoresACLocaleWithDecimalComma) {
  // Copied into a string because later setlocale calls may overwrite the text behind the returned
  // pointer.
  const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
  const char* installed = nullptr;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8"}) {
    // A failed setlocale returns null and changes nothing, so the names can be tried in turn.
    if (std::setlocale(LC_NUMERIC, name)) {
      installed = name;
      break;
    }
  }
  if (!installed) GTEST_SKIP() << "no decimal-comma C locale is installed on this machine";
  ExpectEvaluations();
  EXPECT_EQ(*std::localeconv()->decimal_point, ',') << "the process locale is restored afterwards";
  // Restored for the tests that follow in this process. A failed ASSERT in ExpectEvaluations
  // leaves only that function, so this line is still reached.
  std::setlocale(LC_NUMERIC, previous.c_str());
}

}  // namespace
}  // namespace PX::Platform
