/*
 * Turns a message as PXDebug::Compose builds it into the terminal's form. OneLine takes the
 * message apart from its end: first the logger's suffix, then the place, then trailing line
 * breaks, and it puts the place back in a shorter form. Format adds the stamp and calls OneLine
 * unless the full text is wanted.
 */
#include "px/core/LogLine.h"

#include <cmath>

#include "platform/base/NumberText.h"
#include "px/core/PXDebug.h"

namespace PX {

namespace {

constexpr std::string_view kPlaceOpening = "\n(From Action #";
constexpr std::string_view kPlaceMiddle = " in ActionList '";

// "(ActionList 'Opening', action 5)" from the logger's "\n(From Action #5 in ActionList 'Opening')".
bool TakePlace(std::string& text, std::string& place) {
  // The last opening counts, so a message that quotes an earlier place keeps that quote in its
  // text.
  const std::size_t at = text.rfind(kPlaceOpening);
  if (at == std::string::npos) return false;
  const std::size_t indexStart = at + kPlaceOpening.size();
  const std::size_t middle = text.find(kPlaceMiddle, indexStart);
  // The 2 is the length of the closing "')"; requiring room for it keeps the unsigned subtraction
  // for the list name from wrapping.
  if (middle == std::string::npos || text.size() < middle + kPlaceMiddle.size() + 2 || !text.ends_with("')"))
    return false;
  const std::string index = text.substr(indexStart, middle - indexStart);
  const std::string list =
      text.substr(middle + kPlaceMiddle.size(), text.size() - 2 - middle - kPlaceMiddle.size());
  place = "(ActionList '" + list + "', action " + index + ")";
  text.resize(at);
  return true;
}

}  // namespace

std::string LogLine::OneLine(std::string_view message) {
  std::string text(message);
  // The suffix must go first, because TakePlace accepts only a text that ends with "')".
  if (text.ends_with(PXDebug::kSuffix)) text.resize(text.size() - PXDebug::kSuffix.size());
  std::string place;
  TakePlace(text, place);
  while (!text.empty() && text.back() == '\n') text.pop_back();
  std::string line;
  line.reserve(text.size() + place.size() + 1);
  for (char c : text) {
    // A "\r\n" pair gives one separator: "a\r\nb" becomes "a / b".
    if (c == '\n')
      line += " / ";
    else if (c != '\r')
      line += c;
  }
  if (!place.empty()) line += (line.empty() ? "" : " ") + place;
  return line;
}

std::string LogLine::Format(std::int64_t frame, double seconds, Platform::LogLevel level,
                            std::string_view text, bool full) {
  const double rounded = std::round(seconds * 100.0) / 100.0;
  std::string time = Platform::FormatDouble(rounded);
  // Always two decimals, so the stamps line up: "0.7" -> "0.70", "2" -> "2.00".
  const std::size_t dot = time.find('.');
  // The difference counts the point and the decimals: 0.704 rounds to "0.7", where 3 - 1 = 2, so
  // one zero is added.
  if (dot == std::string::npos)
    time += ".00";
  else if (time.size() - dot == 2)
    time += "0";
  return "[frame " + std::to_string(frame) + ", " + time + " s] [" + Platform::LogLevelName(level) + "] " +
         (full ? std::string(text) : OneLine(text));
}

}  // namespace PX
