#pragma once
// Breaks text into lines: on code points, in logical order throughout.
//   1. rich-text tags (when the style reads them) become attributes; invalid UTF-8 becomes U+FFFD;
//   2. hard breaks (\n, \r\n, \r, U+2028, U+2029) end paragraphs;
//   3. per paragraph: bidi levels (GNU FriBidi, only when something is right to left), scripts
//      (HarfBuzz), a face per code point (the set's first face with the glyph), and runs of one face,
//      attribute, level and script;
//   4. line-break opportunities by UAX #14 (libunibreak, with the style's language), filled greedily by
//      shaped width; a word longer than the line breaks between code points, never before a mark;
//   5. each line's pieces are ordered left to right by their levels.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextStyle.h"

struct _TTF_Font;

namespace PX::Platform {

class FontLibrary;

class TextLayouter {
 public:
  explicit TextLayouter(FontLibrary& fonts) : fonts_(fonts) {}

  // Lays out into `out` (its buffers reused).
  void Layout(std::string_view utf8, const TextStyle& style, float width, TextLayout& out);

  // The shaped width of a layout's code points [first, first + count) drawn as one stretch of a piece's
  // face, attributes, direction and script.
  float ShapedWidth(const TextLayout& layout, const TextPiece& like, int first, int count);

  // The font a piece is drawn with (outline 0), with its direction and script set for shaping; null when
  // the piece has no face.
  _TTF_Font* PrepareFont(const TextPiece& piece, int outline = 0);

 private:
  struct Attribute {
    int size = 24;
    bool bold = false;
    bool italic = false;
    Color color = Color::White();
    bool operator==(const Attribute&) const = default;
  };

  void Decode(std::string_view utf8, const TextStyle& style, TextLayout& out);
  void ParseRich(std::string_view utf8, TextLayout& out);
  void Append(TextLayout& out, char32_t c, int attribute);
  void LayoutParagraph(TextLayout& out, int first, int end, int breakEnd, const TextStyle& style,
                       float width);
  void ResolveLevels(const TextLayout& out, int first, int end, const TextStyle& style);
  void ResolveRuns(const TextLayout& out, int first, int end, const std::vector<int>& order);
  void EmitLine(TextLayout& out, int first, int end, int lineEnd, bool rtl);
  float Measure(const TextLayout& out, int first, int end);
  float MeasureSpan(const TextLayout& out, int first, int end);
  float LineHeight(int face, int size, float* ascent);
  TextPiece PieceAt(int index) const;

  FontLibrary& fonts_;
  std::string language_;
  std::string scratch_;
  std::vector<Attribute> attributes_;
  std::vector<std::uint16_t> attributeOf_;
  // Per code point of the paragraph being laid out, indexed from 0 = the layout's first code point.
  std::vector<std::uint8_t> levels_;
  std::vector<std::uint32_t> scripts_;
  std::vector<int> faces_;
  std::vector<char> breaks_;
  std::vector<std::uint32_t> bidiTypes_;
  std::vector<std::uint32_t> bracketTypes_;
  std::vector<std::int8_t> fribidiLevels_;
  std::vector<TextPiece> linePieces_;
  int baseSize_ = 24;
  int defaultFace_ = -1;
  std::uint8_t paragraphLevel_ = 0;
};

}  // namespace PX::Platform
