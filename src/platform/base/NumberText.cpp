#include "platform/base/NumberText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace PX::Platform {

namespace {

// The shortest round-trip digits of a finite, non-zero value and where its decimal point goes:
// value = sign * 0.<digits> * 10^pointPosition.
struct DecimalDigits {
  bool negative = false;
  std::string digits;
  int pointPosition = 0;
};

template <class T>
DecimalDigits ShortestDigits(T value) {
  // Scientific notation gives exactly the shortest digits; fixed notation would print the exact
  // binary value of large numbers (1e20f as "100000002004087734272") because both spellings have the
  // same length and the standard breaks that tie towards the exact value.
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));

  DecimalDigits out;
  if (!text.empty() && text.front() == '-') {
    out.negative = true;
    text.remove_prefix(1);
  }
  std::size_t e = text.find('e');
  for (char c : text.substr(0, e))
    if (c != '.') out.digits += c;
  int exponent = 0;
  std::string_view exponentText = text.substr(e + 1);
  if (!exponentText.empty() && exponentText.front() == '+') exponentText.remove_prefix(1);
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
  out.pointPosition = exponent + 1;
  return out;
}

std::string LayOutPlainDecimal(const DecimalDigits& d) {
  const int digitCount = static_cast<int>(d.digits.size());
  std::string out;
  if (d.negative) out += '-';
  if (d.pointPosition <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-d.pointPosition), '0');
    out += d.digits;
  } else if (d.pointPosition >= digitCount) {
    out += d.digits;
    out.append(static_cast<std::size_t>(d.pointPosition - digitCount), '0');
  } else {
    out.append(d.digits, 0, static_cast<std::size_t>(d.pointPosition));
    out += '.';
    out.append(d.digits, static_cast<std::size_t>(d.pointPosition));
  }
  return out;
}

template <class T>
std::string FormatFloating(T value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (value == 0) return "0";
  return LayOutPlainDecimal(ShortestDigits(value));
}

bool IsAsciiSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The number's own characters: surrounding whitespace and one leading '+' removed. Empty when nothing
// is left or the '+' is followed by another sign.
std::string_view NumberBody(std::string_view text) {
  while (!text.empty() && IsAsciiSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsAsciiSpace(text.back())) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) return {};
  }
  return text;
}

template <class T, class... Format>
bool ParseWhole(std::string_view text, T& out, Format... format) {
  std::string_view body = NumberBody(text);
  if (body.empty()) return false;
  T value{};
  const char* end = body.data() + body.size();
  auto result = std::from_chars(body.data(), end, value, format...);
  if (result.ec != std::errc() || result.ptr != end) return false;
  out = value;
  return true;
}

}  // namespace

std::string FormatFloat(float value) {
  return FormatFloating(value);
}
std::string FormatDouble(double value) {
  return FormatFloating(value);
}

std::string FormatInt(std::int64_t value) {
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

bool ParseFloat(std::string_view text, float& out) {
  return ParseWhole(text, out, std::chars_format::general);
}
bool ParseDouble(std::string_view text, double& out) {
  return ParseWhole(text, out, std::chars_format::general);
}
bool ParseInt(std::string_view text, int& out) {
  return ParseWhole(text, out);
}
bool ParseInt64(std::string_view text, std::int64_t& out) {
  return ParseWhole(text, out);
}

}  // namespace PX::Platform
