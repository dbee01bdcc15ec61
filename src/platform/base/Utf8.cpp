#include "platform/base/Utf8.h"

#include <algorithm>

namespace PX::Platform::Utf8 {

namespace {

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// What a lead byte promises: how many continuation bytes follow, the bits it carries, and the allowed
// range of the first continuation byte (narrowed for the leads that would otherwise admit overlong
// forms, surrogates or values above U+10FFFF).
struct LeadByte {
  int continuationCount = -1;  // -1: not a valid lead byte
  char32_t bits = 0;
  unsigned char firstMin = 0x80;
  unsigned char firstMax = 0xBF;
};

LeadByte ClassifyLead(unsigned char b) {
  if (b >= 0xC2 && b <= 0xDF) return {1, char32_t(b & 0x1F)};
  if (b == 0xE0) return {2, char32_t(b & 0x0F), 0xA0, 0xBF};
  if (b == 0xED) return {2, char32_t(b & 0x0F), 0x80, 0x9F};
  if (b >= 0xE1 && b <= 0xEF) return {2, char32_t(b & 0x0F)};
  if (b == 0xF0) return {3, char32_t(b & 0x07), 0x90, 0xBF};
  if (b >= 0xF1 && b <= 0xF3) return {3, char32_t(b & 0x07)};
  if (b == 0xF4) return {3, char32_t(b & 0x07), 0x80, 0x8F};
  return {};
}

}  // namespace

DecodedCodePoint DecodeNext(std::string_view text, std::size_t byteOffset) {
  if (byteOffset >= text.size()) return {};
  const auto first = static_cast<unsigned char>(text[byteOffset]);
  if (first < 0x80) return {first, 1};
  LeadByte lead = ClassifyLead(first);
  if (lead.continuationCount < 0) return {kReplacementCharacter, 1};

  char32_t codePoint = lead.bits;
  for (int i = 1; i <= lead.continuationCount; ++i) {
    std::size_t at = byteOffset + static_cast<std::size_t>(i);
    if (at >= text.size()) return {kReplacementCharacter, static_cast<std::size_t>(i)};
    const auto byte = static_cast<unsigned char>(text[at]);
    const unsigned char min = i == 1 ? lead.firstMin : 0x80;
    const unsigned char max = i == 1 ? lead.firstMax : 0xBF;
    if (byte < min || byte > max) return {kReplacementCharacter, static_cast<std::size_t>(i)};
    codePoint = (codePoint << 6) | (byte & 0x3F);
  }
  return {codePoint, static_cast<std::size_t>(lead.continuationCount + 1)};
}

std::size_t PreviousOffset(std::string_view text, std::size_t byteOffset) {
  byteOffset = std::min(byteOffset, text.size());
  if (byteOffset == 0) return 0;
  // A byte that is not a continuation byte always starts a code point (a sequence never swallows
  // one), so decode forward from the nearest such byte within the longest sequence's reach.
  const std::size_t reach = std::min<std::size_t>(byteOffset, 4);
  for (std::size_t back = 1; back <= reach; ++back) {
    std::size_t start = byteOffset - back;
    if (IsContinuation(static_cast<unsigned char>(text[start]))) continue;
    if (start + DecodeNext(text, start).length == byteOffset) return start;
    break;
  }
  // Otherwise the byte just before is a stray continuation byte: a code point of its own.
  return byteOffset - 1;
}

void AppendCodePoint(std::string& out, char32_t cp) {
  if (cp > kMaxCodePoint || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementCharacter;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string Encode(char32_t codePoint) {
  std::string out;
  AppendCodePoint(out, codePoint);
  return out;
}

std::size_t CountCodePoints(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); at += DecodeNext(text, at).length) ++count;
  return count;
}

std::size_t ByteOffsetOf(std::string_view text, std::size_t codePointIndex) {
  std::size_t at = 0;
  for (std::size_t i = 0; i < codePointIndex && at < text.size(); ++i) at += DecodeNext(text, at).length;
  return at;
}

std::string_view Substring(std::string_view text, std::size_t first, std::size_t count) {
  std::size_t begin = ByteOffsetOf(text, first);
  std::string_view rest = text.substr(begin);
  return rest.substr(0, ByteOffsetOf(rest, count));
}

std::string_view Truncate(std::string_view text, std::size_t maxCodePoints) {
  return text.substr(0, ByteOffsetOf(text, maxCodePoints));
}

bool IsValid(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    DecodedCodePoint d = DecodeNext(text, at);
    // A genuine U+FFFD in the text is three bytes long; an invalid subsequence decodes shorter or as
    // a different byte pattern, so compare the bytes rather than the code point.
    if (d.codePoint == kReplacementCharacter && text.substr(at, d.length) != "\xEF\xBF\xBD") return false;
    at += d.length;
  }
  return true;
}

std::string ReplaceInvalid(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    DecodedCodePoint d = DecodeNext(text, at);
    AppendCodePoint(out, d.codePoint);
    at += d.length;
  }
  return out;
}

std::u32string ToCodePoints(std::string_view text) {
  std::u32string out;
  for (std::size_t at = 0; at < text.size();) {
    DecodedCodePoint d = DecodeNext(text, at);
    out += d.codePoint;
    at += d.length;
  }
  return out;
}

}  // namespace PX::Platform::Utf8
