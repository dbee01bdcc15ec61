/*
 * Checks that numbers turn into text and back without loss and without regard to the locale. One
 * shared round-trip routine runs under the classic locale, under a C++ locale with a decimal comma
 * and under a C one, with guards putting the process-wide setting back afterwards. Tables then fix
 * the exact output text and which inputs the parsers accept.
 */
#include "platform/base/NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <string>

namespace PX::Platform {
namespace {

// Values whose text has bitten number printers before: non-terminating binary fractions, tiny and huge
// magnitudes that other printers switch to exponent form for, the float limits and denormals.
const float kFloatRoundTrips[] = {
    0.1f,
    0.2f,
    0.3f,
    1.f / 3.f,
    2.f / 3.f,
    0.5f,
    1.f,
    -1.f,
    2.5f,
    -0.75f,
    1e-7f,
    1.5e-7f,
    123456789.f,
    16777216.f,
    16777217.f,
    1e20f,
    3.4e38f,
    FLT_MAX,
    -FLT_MAX,
    FLT_MIN,
    FLT_TRUE_MIN,
    1e-40f,
    12345.678f,
    std::nextafter(1.f, 2.f),
    std::nextafter(0.1f, 1.f),
};
// 9007199254740993 is 2^53 + 1, which a double cannot hold; the compiler rounds the literal first,
// and the text has to bring back that rounded value.
const double kDoubleRoundTrips[] = {
    0.1,
    0.1 + 0.2,
    1.0 / 3.0,
    1e-7,
    1e20,
    1e22,
    123456789.123456789,
    DBL_MAX,
    DBL_MIN,
    DBL_TRUE_MIN,
    -2.5e-300,
    9007199254740993.0,
    std::nextafter(1.0, 2.0),
};

void ExpectPlainDecimal(const std::string& text) {
  EXPECT_EQ(text.find_first_of("eE"), std::string::npos) << text;
  EXPECT_EQ(text.find(','), std::string::npos) << text;
}

void ExpectFloatsRoundTrip() {
  for (float value : kFloatRoundTrips) {
    std::string text = FormatFloat(value);
    ExpectPlainDecimal(text);
    float back = 0.f;
    // ASSERT leaves this helper at the first failed parse, so back is not compared with a value
    // that was never written. It returns from the helper only, not from the calling test.
    ASSERT_TRUE(ParseFloat(text, back)) << text;
    EXPECT_EQ(back, value) << text;
  }
  for (double value : kDoubleRoundTrips) {
    std::string text = FormatDouble(value);
    ExpectPlainDecimal(text);
    double back = 0.0;
    ASSERT_TRUE(ParseDouble(text, back)) << text;
    EXPECT_EQ(back, value) << text;
  }
  EXPECT_EQ(FormatFloat(0.5f), "0.5");
  float parsed = 0.f;
  EXPECT_TRUE(ParseFloat("2.25", parsed));
  EXPECT_EQ(parsed, 2.25f);
  EXPECT_FALSE(ParseFloat("2,25", parsed)) << "a decimal comma is never read as a point";
  EXPECT_EQ(FormatInt(-1234567), "-1234567") << "no digit grouping";
}

TEST(FormatFloat, WritesShortestDigitsInPlainDecimalNotation) {
  struct Case {
    float value;
    const char* text;
  };
  // 1/3 as a float needs eight digits, 0.33333334, to be told from its neighbours, whereas 0.1f
  // needs one. Negative zero loses its sign and prints as "0".
  const Case cases[] = {
      {0.1f, "0.1"},
      {1.f / 3.f, "0.33333334"},
      {1e-7f, "0.0000001"},
      {-1.5e-7f, "-0.00000015"},
      {1e20f, "100000000000000000000"},  // the shortest digits, not the exact binary value
      {123456789.f, "123456790"},        // the nearest float; its shortest text ends in zero
      {3.f, "3"},
      {-42.f, "-42"},
      {2.5f, "2.5"},
      {FLT_MAX, "340282350000000000000000000000000000000"},
      {FLT_TRUE_MIN, "0.000000000000000000000000000000000000000000001"},
      {0.f, "0"},
      {-0.f, "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatFloat(c.value), c.text);
}

TEST(FormatFloat, NamesNonFiniteValuesAndReadsThemBack) {
  EXPECT_EQ(FormatFloat(std::numeric_limits<float>::quiet_NaN()), "NaN");
  EXPECT_EQ(FormatFloat(std::numeric_limits<float>::infinity()), "Infinity");
  EXPECT_EQ(FormatFloat(-std::numeric_limits<float>::infinity()), "-Infinity");
  EXPECT_EQ(FormatDouble(-std::numeric_limits<double>::infinity()), "-Infinity");
  float f = 0.f;
  EXPECT_TRUE(ParseFloat("NaN", f));
  EXPECT_TRUE(std::isnan(f));
  EXPECT_TRUE(ParseFloat("-Infinity", f));
  EXPECT_EQ(f, -std::numeric_limits<float>::infinity());
  EXPECT_TRUE(ParseFloat("Infinity", f));
  EXPECT_EQ(f, std::numeric_limits<float>::infinity());
}

TEST(FormatDouble, WritesShortestDigitsInPlainDecimalNotation) {
  EXPECT_EQ(FormatDouble(0.1), "0.1");
  // 0.1 + 0.2 is not the double nearest 0.3, so the text needs 17 significant digits to keep them
  // apart.
  EXPECT_EQ(FormatDouble(0.1 + 0.2), "0.30000000000000004");
  EXPECT_EQ(FormatDouble(1e20), "100000000000000000000");
  EXPECT_EQ(FormatDouble(1e-7), "0.0000001");
  EXPECT_EQ(FormatDouble(-7.0), "-7");
  EXPECT_EQ(FormatDouble(3.5), "3.5");
}

TEST(NumberText, RoundTripsInTheClassicLocale) {
  ExpectFloatsRoundTrip();
}

// A C++ locale whose numbers use a decimal comma and dot grouping, as German or French ones do.
struct DecimalCommaPunct : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // One character of value 3: groups of three digits, repeated, so 1234567 would print as
  // 1.234.567.
  std::string do_grouping() const override { return "\3"; }
};

// Swaps the global C++ locale for one scope. std::locale::global returns the one it replaces,
// which the destructor puts back, even when an ASSERT leaves the test early.
class GlobalLocaleGuard {
 public:
  explicit GlobalLocaleGuard(const std::locale& replacement) : previous_(std::locale::global(replacement)) {}
  ~GlobalLocaleGuard() { std::locale::global(previous_); }

 private:
  std::locale previous_;
};

class CLocaleGuard {
 public:
  // A null name just queries the setting. The result is copied because a later setlocale may
  // overwrite the string it points to.
  CLocaleGuard() : previous_(std::setlocale(LC_NUMERIC, nullptr)) {}
  ~CLocaleGuard() { std::setlocale(LC_NUMERIC, previous_.c_str()); }

 private:
  std::string previous_;
};

TEST(NumberText, IgnoresAGlobalCppLocaleWithDecimalComma) {
  // The locale takes ownership of the facet, so nothing deletes it here.
  GlobalLocaleGuard guard(std::locale(std::locale::classic(), new DecimalCommaPunct));
  // Confirms the comma is in force; otherwise the round trip would pass without proving anything.
  ASSERT_EQ(std::use_facet<std::numpunct<char>>(std::locale()).decimal_point(), ',');
  ExpectFloatsRoundTrip();
}

TEST(NumberText, IgnoresACLocaleWithDecimalComma) {
  CLocaleGuard guard;
  const char* installed = nullptr;
  // Names for the same locale differ between systems, so the first one that installs wins. The
  // guard already exists, so whatever gets set here is undone.
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8"}) {
    if (std::setlocale(LC_NUMERIC, name)) {
      installed = name;
      break;
    }
  }
  if (!installed) GTEST_SKIP() << "no decimal-comma C locale is installed on this machine";
  ASSERT_EQ(*std::localeconv()->decimal_point, ',') << installed;
  ExpectFloatsRoundTrip();
}

TEST(ParseFloat, AcceptsTheWholeTextOrNothing) {
  struct Case {
    const char* text;
    bool ok;
    float value;
  };
  const Case cases[] = {
      {"1.5", true, 1.5f},    {"  -2.25\n", true, -2.25f}, {"+3", true, 3.f},
      {"1e-3", true, 0.001f}, {".5", true, 0.5f},          {"7.", true, 7.f},
      {"", false, 0.f},       {"   ", false, 0.f},         {"+", false, 0.f},
      {"+-1", false, 0.f},    {"++1", false, 0.f},         {"1.5x", false, 0.f},
      {"1.5 2", false, 0.f},  {"1,5", false, 0.f},         {"0x10", false, 0.f},
      {"1e50", false, 0.f},   // overflows float
      {"1e-50", false, 0.f},  // underflows float
      {"- 1", false, 0.f},
  };
  for (const Case& c : cases) {
    // A value no case expects, so a failed parse that wrote to out would show.
    float out = -99.f;
    EXPECT_EQ(ParseFloat(c.text, out), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(out, c.ok ? c.value : -99.f) << '"' << c.text << "\" must leave out unchanged on failure";
  }
  double d = 0.0;
  EXPECT_TRUE(ParseDouble("1e50", d)) << "in range for a double";
  EXPECT_EQ(d, 1e50);
}

TEST(ParseInt, AcceptsDecimalIntegersInRange) {
  struct Case {
    const char* text;
    bool ok;
    int value;
  };
  // 2147483647 is accepted and 2147483648 refused, so the range is checked rather than wrapped.
  // The minimum is spelled -2147483647 - 1 because 2147483648 does not fit an int.
  const Case cases[] = {
      {"0", true, 0},
      {" 42 ", true, 42},
      {"-17", true, -17},
      {"+8", true, 8},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, -2147483647 - 1},
      {"2147483648", false, 0},
      {"3.0", false, 0},
      {"1e3", false, 0},
      {"12abc", false, 0},
      {"", false, 0},
      {"--1", false, 0},
  };
  for (const Case& c : cases) {
    int out = -99;
    EXPECT_EQ(ParseInt(c.text, out), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(out, c.ok ? c.value : -99) << '"' << c.text << '"';
  }
  std::int64_t big = 0;
  EXPECT_TRUE(ParseInt64("-9223372036854775808", big));
  // FormatInt must take the full 64-bit range, as this value lies far outside int.
  EXPECT_EQ(FormatInt(big), "-9223372036854775808");
}

}  // namespace
}  // namespace PX::Platform
