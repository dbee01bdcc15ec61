/*
 * Cuts texts at a separator, joins them again, and swaps the two reserved characters for words so
 * that a value can contain them. A value has to be escaped before it is joined, and a text split
 * before its parts are unescaped; in the other order a "|" inside a value would count as a
 * separator.
 */
#include "px/scripting/SaveText.h"

namespace PX {

namespace {
constexpr std::string_view kPipe = "|";
constexpr std::string_view kColon = ":";
constexpr std::string_view kPipeWord = "*PIPE*";
constexpr std::string_view kColonWord = "*COLON*";
}  // namespace

std::string SaveText::Escape(std::string_view text) {
  return ReplaceAll(ReplaceAll(text, kPipe, kPipeWord), kColon, kColonWord);
}

std::string SaveText::Unescape(std::string_view text) {
  return ReplaceAll(ReplaceAll(text, kPipeWord, kPipe), kColonWord, kColon);
}

std::vector<std::string> SaveText::Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  // An empty separator would be found at start again and again without moving it on, and the loop
  // below would not end.
  if (separator.empty()) {
    parts.emplace_back(text);
    return parts;
  }
  std::size_t start = 0;
  while (true) {
    std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) break;
    parts.emplace_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  parts.emplace_back(text.substr(start));
  return parts;
}

std::string SaveText::Join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string joined;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) joined += separator;
    joined += parts[i];
  }
  return joined;
}

std::string SaveText::ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  if (from.empty()) return std::string(text);
  std::string result;
  result.reserve(text.size());
  std::size_t start = 0;
  while (true) {
    std::size_t at = text.find(from, start);
    if (at == std::string_view::npos) break;
    result.append(text.substr(start, at - start));
    result.append(to);
    // The search resumes behind the match, so matches do not overlap: replacing "aa" by "b" in
    // "aaa" gives "ba".
    start = at + from.size();
  }
  result.append(text.substr(start));
  return result;
}

}  // namespace PX
