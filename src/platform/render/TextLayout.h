#pragma once
// A laid-out text: its plain code points in logical order (rich-text tags removed, invalid UTF-8 replaced
// by U+FFFD), broken into lines, each line a row of pieces in visual order. A piece is a stretch of one
// face, size, style, colour, bidi level and script; a right-to-left piece is still stored in logical order
// and only drawn right to left. Positions are pixels from the layout's top left.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"

namespace PX::Platform {

struct TextPiece {
  // The face in the font library; -1 for no face at all (nothing is drawn, the width is estimated).
  int face = -1;
  int size = 24;
  bool bold = false;
  bool italic = false;
  // A colour given by a rich-text tag, multiplied with the style's colour; white when none.
  Color color = Color::White();
  // Odd levels are right to left.
  std::uint8_t level = 0;
  // ISO 15924 script tag as four letters packed big-endian ('Latn', 'Hani', 'Arab', ...).
  std::uint32_t script = 0;
  // Code points of the layout's text, logical order.
  int first = 0;
  int count = 0;
  // Left edge within the line, and width.
  float x = 0.f;
  float width = 0.f;

  bool RightToLeft() const { return (level & 1u) != 0; }
  int End() const { return first + count; }
};

struct TextLine {
  // Code points of the line, logical order, including trailing spaces and the hard break, if any.
  int first = 0;
  int count = 0;
  // The pieces of this line are pieces[pieceBegin, pieceEnd), left to right.
  int pieceBegin = 0;
  int pieceEnd = 0;
  // Left edge (after alignment), top, width without trailing spaces, height, and the baseline from the top.
  float x = 0.f;
  float y = 0.f;
  float width = 0.f;
  float height = 0.f;
  float ascent = 0.f;
  bool rightToLeft = false;  // the paragraph's direction
};

struct TextLayout {
  std::u32string text;
  // The text as UTF-8, and where each code point starts in it (text.size() + 1 entries).
  std::string utf8;
  std::vector<std::uint32_t> byteOffsets;
  std::vector<TextLine> lines;
  std::vector<TextPiece> pieces;
  // The block's size: the widest line, and the lines' heights.
  float width = 0.f;
  float height = 0.f;
  // The width the text was broken for (0 or less: not wrapped).
  float wrapWidth = 0.f;
  bool hadInvalidUtf8 = false;

  std::string_view PieceUtf8(const TextPiece& piece) const { return Utf8Of(piece.first, piece.count); }
  std::string_view Utf8Of(int first, int count) const {
    return std::string_view(utf8).substr(byteOffsets[first], byteOffsets[first + count] - byteOffsets[first]);
  }
  // The code point index each line starts at.
  std::vector<int> LineStarts() const;
  // Code points of a line without its trailing spaces and hard break.
  int VisibleCount(const TextLine& line) const;
  // Each line's text, logical order, without trailing spaces and hard break.
  std::vector<std::string> LineTexts() const;
};

}  // namespace PX::Platform
