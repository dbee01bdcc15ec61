#pragma once
// Numbers to text and back, the same on every machine whatever the C or C++ locale says.
//
// Formatting writes the shortest digits that read back to the same value, laid out in plain decimal
// notation without an exponent, because formula texts (XPath numbers have no exponent syntax) and save
// files read these strings back:
//   0.1f -> "0.1", 1e-7f -> "0.0000001", 1e20f -> "100000000000000000000", 2.5 -> "2.5"
//   Integral values carry no fraction: 3.0f -> "3", so a float shown to the player or pasted into a
//   formula looks like the number a designer typed.
//   Negative zero formats as "0": the sign of zero changes no game behaviour and "-0" on screen looks
//   like a fault. (It reads back as +0, which compares equal to -0.)
//   NaN -> "NaN", infinities -> "Infinity" / "-Infinity"; the parsers accept these spellings back.
//
// Parsing accepts the whole text or nothing: ASCII whitespace around the number is ignored (designers'
// fields and typed input often carry it), one leading '+' is allowed, anything else after the number
// rejects the text. Floats accept decimal and exponent forms ("2", "-0.5", "1e-3"), "NaN", "inf" and
// "Infinity" in any letter case; no hexadecimal. A value outside the type's range (including a float
// that would underflow to zero, such as "1e-50") is rejected rather than silently clamped. On failure
// `out` is left unchanged. The parsers do not log: callers know the file and place to report.

#include <cstdint>
#include <string>
#include <string_view>

namespace PX::Platform {

std::string FormatFloat(float value);
std::string FormatDouble(double value);
std::string FormatInt(std::int64_t value);

bool ParseFloat(std::string_view text, float& out);
bool ParseDouble(std::string_view text, double& out);
bool ParseInt(std::string_view text, int& out);
bool ParseInt64(std::string_view text, std::int64_t& out);

}  // namespace PX::Platform
