#pragma once
// UTF-8 text measured in code points, which is what "characters" means for scrolling text, the caret
// and character limits. Byte offsets are always offsets into the given text.
//
// Invalid bytes never stop a walk: each maximal invalid subsequence (a stray continuation byte, a
// sequence cut short, an overlong form, a surrogate, a value above U+10FFFF) decodes as one U+FFFD and
// counts as one code point, the way browsers and most libraries treat it, so counts, offsets and
// substrings agree with what the text renderer shows. Nothing reads past the end of the view.

#include <cstddef>
#include <string>
#include <string_view>

namespace PX::Platform::Utf8 {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;
inline constexpr char32_t kMaxCodePoint = 0x10FFFF;

struct DecodedCodePoint {
  char32_t codePoint = 0;
  std::size_t length = 0;  // bytes consumed; 0 only at or past the end of the text
};

// The code point starting at byteOffset. At or past the end: {0, 0}.
DecodedCodePoint DecodeNext(std::string_view text, std::size_t byteOffset);
// Where the code point ending at byteOffset starts (0 when byteOffset is 0, clamped to the text).
std::size_t PreviousOffset(std::string_view text, std::size_t byteOffset);

// Appends the UTF-8 form; a surrogate or a value above U+10FFFF appends U+FFFD instead.
void AppendCodePoint(std::string& out, char32_t codePoint);
std::string Encode(char32_t codePoint);

std::size_t CountCodePoints(std::string_view text);
// Byte offset of the code point with that index; text.size() when the index is at or past the end.
std::size_t ByteOffsetOf(std::string_view text, std::size_t codePointIndex);
// Up to `count` code points starting at code point `first` (clamped to the text), as bytes of `text`.
std::string_view Substring(std::string_view text, std::size_t first,
                           std::size_t count = std::string_view::npos);
// The first maxCodePoints code points of the text (the whole text when it is shorter).
std::string_view Truncate(std::string_view text, std::size_t maxCodePoints);

bool IsValid(std::string_view text);
// The text with every invalid subsequence replaced by U+FFFD.
std::string ReplaceInvalid(std::string_view text);
std::u32string ToCodePoints(std::string_view text);

}  // namespace PX::Platform::Utf8
