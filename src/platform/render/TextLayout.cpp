/*
 * Answers per-line questions about a finished layout; LineTexts cuts each line with VisibleCount
 * before slicing the UTF-8 copy.
 */
#include "platform/render/TextLayout.h"

namespace PX::Platform {

namespace {
bool IsTrailing(char32_t c) {
  return c == U'\n' || c == U'\r' || c == 0x2028 || c == 0x2029 || c == U' ' || c == U'\t' || c == 0x3000;
}
}  // namespace

std::vector<int> TextLayout::LineStarts() const {
  std::vector<int> starts;
  starts.reserve(lines.size());
  for (const TextLine& line : lines) starts.push_back(line.first);
  return starts;
}

std::vector<std::string> TextLayout::LineTexts() const {
  std::vector<std::string> texts;
  texts.reserve(lines.size());
  for (const TextLine& line : lines) texts.emplace_back(Utf8Of(line.first, VisibleCount(line)));
  return texts;
}

// Counts back from the line's end, so "ab \n" gives 2, and a line of nothing but spaces gives 0.
int TextLayout::VisibleCount(const TextLine& line) const {
  int count = line.count;
  while (count > 0 && IsTrailing(text[line.first + count - 1])) --count;
  return count;
}

}  // namespace PX::Platform
