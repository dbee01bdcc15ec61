/*
 * Turns UTF-8 text into lines of positioned pieces. Layout decodes the text, with or without tags,
 * into code points that each carry an attribute index, then splits it at hard breaks. For each
 * paragraph it resolves bidi levels, scripts and faces into arrays parallel to the text, and these
 * must be filled before wrapping, because PieceAt reads them to form runs. Wrapping measures
 * shaped runs and hands each line to EmitLine, which puts its pieces in visual order. The working
 * arrays are members reused from call to call, so one layouter cannot run two layouts at once.
 */
#include "platform/render/TextLayouter.h"

#include <SDL_ttf.h>
#include <fribidi.h>
#include <hb.h>
#include <linebreak.h>

#include <algorithm>
#include <charconv>
#include <mutex>

#include "platform/base/Log.h"
#include "platform/base/Utf8.h"
#include "platform/render/FontLibrary.h"

namespace PX::Platform {

namespace {

// Counted in bytes between '<' and '>'; anything longer shows as text.
constexpr int kMaxTagLength = 32;
// Size of the fixed stack in ParseRich; an opening tag beyond it shows as text.
constexpr int kMaxTagDepth = 32;
// Code points name their attribute in 16 bits.
constexpr std::size_t kMaxAttributes = 0xFFFF;

// Spaces that wrapping lets hang past the line's edge. Hard breaks are not among them, since
// paragraphs are cut before them.
bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0x3000 || c == 0x00A0 || (c >= 0x2000 && c <= 0x200A);
}

hb_unicode_general_category_t CategoryOf(char32_t c) {
  return hb_unicode_general_category(hb_unicode_funcs_get_default(), c);
}

bool IsMark(char32_t c) {
  hb_unicode_general_category_t g = CategoryOf(c);
  return g == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK || g == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
         g == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

// Control and format characters, such as joiners and direction marks, which need no glyph of their
// own.
bool IsInvisibleControl(char32_t c) {
  hb_unicode_general_category_t g = CategoryOf(c);
  return g == HB_UNICODE_GENERAL_CATEGORY_CONTROL || g == HB_UNICODE_GENERAL_CATEGORY_FORMAT;
}

std::uint32_t ScriptTagOf(hb_script_t script) {
  return hb_script_to_iso15924_tag(script);
}

// The line breaking library needs its tables set up before first use; the once flag keeps
// layouters on several threads from doing it together.
void InitLineBreaking() {
  static std::once_flag once;
  std::call_once(once, [] { init_linebreak(); });
}

// "#RRGGBB" or "#RRGGBBAA", or one of a few names.
bool ParseColor(std::string_view s, Color& out) {
  struct Named {
    std::string_view name;
    Color color;
  };
  static constexpr Named kNames[] = {{"white", {1, 1, 1, 1}},      {"black", {0, 0, 0, 1}},
                                     {"red", {1, 0, 0, 1}},        {"green", {0, 1, 0, 1}},
                                     {"blue", {0, 0, 1, 1}},       {"yellow", {1, 1, 0, 1}},
                                     {"grey", {.5f, .5f, .5f, 1}}, {"orange", {1, .65f, 0, 1}}};
  for (const Named& n : kNames)
    if (s == n.name) {
      out = n.color;
      return true;
    }
  if (s.size() != 7 && s.size() != 9) return false;
  if (s[0] != '#') return false;
  unsigned value = 0;
  auto [ptr, ec] = std::from_chars(s.data() + 1, s.data() + s.size(), value, 16);
  // Parsing must reach the end of the string: "#12G456" stops at the G and is refused, leaving
  // `out` untouched.
  if (ec != std::errc() || ptr != s.data() + s.size()) return false;
  // Six digits get an opaque alpha: "#FF8000" becomes 0xFF8000FF, so red is 1, green 128/255, blue
  // 0 and alpha 1.
  if (s.size() == 7) value = (value << 8) | 0xFFu;
  out = {((value >> 24) & 0xFF) / 255.f, ((value >> 16) & 0xFF) / 255.f, ((value >> 8) & 0xFF) / 255.f,
         (value & 0xFF) / 255.f};
  return true;
}

}  // namespace

// Keeps the text, the byte offsets and the attribute indices the same length. The offset is taken
// before the bytes are added, so it marks where the code point starts.
void TextLayouter::Append(TextLayout& out, char32_t c, int attribute) {
  out.text.push_back(c);
  out.byteOffsets.push_back(static_cast<std::uint32_t>(out.utf8.size()));
  Utf8::AppendCodePoint(out.utf8, c);
  attributeOf_.push_back(static_cast<std::uint16_t>(attribute));
}

void TextLayouter::Decode(std::string_view utf8, const TextStyle& style, TextLayout& out) {
  if (style.richText) {
    ParseRich(utf8, out);
  } else {
    for (std::size_t at = 0; at < utf8.size();) {
      Utf8::DecodedCodePoint d = Utf8::DecodeNext(utf8, at);
      // A U+FFFD really present in the input decodes to the same code point as a bad byte, so the
      // source bytes are compared to tell them apart.
      if (d.codePoint == Utf8::kReplacementCharacter && utf8.compare(at, d.length, "\xEF\xBF\xBD") != 0)
        out.hadInvalidUtf8 = true;
      Append(out, d.codePoint, 0);
      at += d.length;
    }
  }
  out.byteOffsets.push_back(static_cast<std::uint32_t>(out.utf8.size()));
}

// Each opening tag copies the attribute in force, changes one field and pushes the result, so a
// closing tag needs only a pop to restore what was there before.
void TextLayouter::ParseRich(std::string_view utf8, TextLayout& out) {
  enum class Tag : std::uint8_t { Bold, Italic, Size, Color };
  struct Open {
    Tag tag;
    int attribute;
  };
  Open stack[kMaxTagDepth];
  int depth = 0;
  auto current = [&] { return depth == 0 ? 0 : stack[depth - 1].attribute; };
  // -1 when the text already has as many distinct attributes as a code point can name.
  auto attributeFor = [&](const Attribute& a) {
    // Equal attributes share an index, so "<b>a</b><b>c</b>" needs just two: the base and the bold
    // one.
    for (std::size_t i = 0; i < attributes_.size(); ++i)
      if (attributes_[i] == a) return static_cast<int>(i);
    // The table may grow to 65536 entries, whose last index, 65535, still fits the 16 bits in
    // attributeOf_.
    if (attributes_.size() > kMaxAttributes) return -1;
    attributes_.push_back(a);
    return static_cast<int>(attributes_.size() - 1);
  };
  // Reads one tag at `at` (a '<'); false when it is not one we know, or does not fit, so it shows as text.
  auto readTag = [&](std::size_t at, std::size_t& next) {
    std::size_t close = utf8.find('>', at + 1);
    if (close == std::string_view::npos || close - at - 1 > kMaxTagLength) return false;
    std::string_view body = utf8.substr(at + 1, close - at - 1);
    // Set even when the tag is then refused; the caller reads it only on success.
    next = close + 1;
    if (!body.empty() && body[0] == '/') {
      std::string_view name = body.substr(1);
      Tag tag;
      if (name == "b")
        tag = Tag::Bold;
      else if (name == "i")
        tag = Tag::Italic;
      else if (name == "size")
        tag = Tag::Size;
      else if (name == "color")
        tag = Tag::Color;
      else
        return false;
      // A closing tag must match the innermost open one. In "<b><i>x</b>" the "</b>" finds italic
      // on top and shows as text.
      if (depth == 0 || stack[depth - 1].tag != tag) return false;
      --depth;
      return true;
    }
    if (depth == kMaxTagDepth) return false;
    // A copy, not a reference: attributeFor may grow the vector and move its elements.
    Attribute a = attributes_[current()];
    Tag tag;
    if (body == "b") {
      tag = Tag::Bold;
      a.bold = true;
    } else if (body == "i") {
      tag = Tag::Italic;
      a.italic = true;
    } else if (body.starts_with("size=")) {
      tag = Tag::Size;
      std::string_view number = body.substr(5);
      int pixels = 0;
      auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), pixels);
      // The whole value must be a number, so "size=12px" is refused. An overflowing number still
      // passes here, because from_chars consumes all its digits.
      if (ptr != number.data() + number.size() || number.empty()) return false;
      // A number too big for an int leaves `pixels` unchanged, so the limit on its side is chosen
      // by sign.
      if (ec == std::errc::result_out_of_range)
        pixels = number[0] == '-' ? 0 : TextStyle::kMaxSize;
      else if (ec != std::errc())
        return false;
      a.size = TextStyle::ClampSize(pixels);
    } else if (body.starts_with("color=")) {
      tag = Tag::Color;
      if (!ParseColor(body.substr(6), a.color)) return false;
    } else {
      return false;
    }
    int attribute = attributeFor(a);
    // Nothing has been pushed up to here, so a refused tag leaves the stack as it was.
    if (attribute < 0) return false;
    stack[depth++] = Open{tag, attribute};
    return true;
  };

  for (std::size_t at = 0; at < utf8.size();) {
    std::size_t next = 0;
    if (utf8[at] == '<' && readTag(at, next)) {
      at = next;
      continue;
    }
    // After a refused tag only the '<' is consumed, so a tag right behind it is still seen: "<<b>"
    // shows one '<' and then turns bold.
    Utf8::DecodedCodePoint d = Utf8::DecodeNext(utf8, at);
    if (d.codePoint == Utf8::kReplacementCharacter && utf8.compare(at, d.length, "\xEF\xBF\xBD") != 0)
      out.hadInvalidUtf8 = true;
    Append(out, d.codePoint, current());
    at += d.length;
  }
  // Tags still open end with the text.
}

void TextLayouter::Layout(std::string_view utf8, const TextStyle& style, float width, TextLayout& out) {
  InitLineBreaking();
  out.text.clear();
  out.utf8.clear();
  out.byteOffsets.clear();
  out.lines.clear();
  out.pieces.clear();
  out.width = out.height = 0.f;
  out.wrapWidth = width;
  out.hadInvalidUtf8 = false;
  baseSize_ = style.ClampedSize();
  language_ = style.language;
  attributes_.clear();
  // Index 0 is the base style, used by plain text and by text outside tags. It must exist before
  // Decode, since the first tag copies it.
  attributes_.push_back(Attribute{baseSize_, false, false, Color::White()});
  attributeOf_.clear();
  Decode(utf8, style, out);

  const int n = static_cast<int>(out.text.size());
  levels_.assign(n, 0);
  scripts_.assign(n, 0);
  faces_.assign(n, -1);
  const std::vector<int>& order = fonts_.FaceOrder(style.fontSet, style.language);
  defaultFace_ = order.empty() ? -1 : order.front();

  int first = 0;
  // Runs one step past the last code point so that the final paragraph is laid out too. Empty text
  // therefore gives one empty line, and "a\n" gives two lines.
  for (int i = 0; i <= n; ++i) {
    int breakLength = 0;
    if (i < n) {
      char32_t c = out.text[i];
      if (c == U'\r')
        breakLength = (i + 1 < n && out.text[i + 1] == U'\n') ? 2 : 1;
      else if (c == U'\n' || c == 0x2028 || c == 0x2029)
        breakLength = 1;
      if (breakLength == 0) continue;
    }
    ResolveLevels(out, first, i, style);
    ResolveRuns(out, first, i, order);
    LayoutParagraph(out, first, i, i + breakLength, style, width);
    if (i == n) break;
    // Steps over the second half of a CR LF pair: in "a\r\nb" i goes from 1 to 2, first becomes 3,
    // and the loop goes on at 3.
    i += breakLength - 1;
    first = i + 1;
  }
  float y = 0.f;
  for (TextLine& line : out.lines) {
    line.y = y;
    y += line.height;
    out.width = std::max(out.width, line.width);
  }
  out.height = y;
}

// Finds the bidi level of each code point. Layout has already zeroed the levels, so a paragraph
// with nothing right to left about it returns early and skips the costly algorithm.
void TextLayouter::ResolveLevels(const TextLayout& out, int first, int end, const TextStyle& style) {
  paragraphLevel_ = style.direction == TextDirection::RightToLeft ? 1 : 0;
  const int len = end - first;
  bool anyRightToLeft = style.direction == TextDirection::RightToLeft;
  for (int i = first; i < end && !anyRightToLeft; ++i) {
    FriBidiCharType t = fribidi_get_bidi_type(out.text[i]);
    // Embeddings, overrides and isolates count as well, because they can raise levels without a
    // single right-to-left letter.
    anyRightToLeft = FRIBIDI_IS_RTL(t) || FRIBIDI_IS_EXPLICIT(t) || FRIBIDI_IS_ISOLATE(t);
  }
  if (!anyRightToLeft || len == 0) return;
  bidiTypes_.resize(len);
  bracketTypes_.resize(len);
  fribidiLevels_.resize(len);
  const auto* chars = reinterpret_cast<const FriBidiChar*>(out.text.data() + first);
  fribidi_get_bidi_types(chars, len, bidiTypes_.data());
  fribidi_get_bracket_types(chars, len, bidiTypes_.data(), bracketTypes_.data());
  FriBidiParType base = style.direction == TextDirection::LeftToRight   ? FRIBIDI_PAR_LTR
                        : style.direction == TextDirection::RightToLeft ? FRIBIDI_PAR_RTL
                                                                        : FRIBIDI_PAR_ON;
  // Zero means failure; the levels then stay 0 and the paragraph keeps the direction set at the
  // top.
  if (fribidi_get_par_embedding_levels_ex(bidiTypes_.data(), bracketTypes_.data(), len, &base,
                                          fribidiLevels_.data()) == 0)
    return;
  // When the style leaves the direction open, the call above has replaced `base` with the
  // direction it found in the text.
  paragraphLevel_ = FRIBIDI_IS_RTL(base) ? 1 : 0;
  for (int i = 0; i < len; ++i) levels_[first + i] = static_cast<std::uint8_t>(fribidiLevels_[i]);
}

// Picks a script and a face for each code point. Runs are split wherever either changes, so
// neutral characters, marks and controls follow their neighbours where they can, to keep shaping
// whole.
void TextLayouter::ResolveRuns(const TextLayout& out, int first, int end, const std::vector<int>& order) {
  hb_unicode_funcs_t* funcs = hb_unicode_funcs_get_default();
  // Scripts: common and inherited code points (spaces, digits, marks) join the script before them, or the
  // first one after them at the start.
  std::uint32_t last = 0;
  for (int i = first; i < end; ++i) {
    hb_script_t s = hb_unicode_script(funcs, out.text[i]);
    if (s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN) {
      scripts_[i] = last;
    } else {
      last = ScriptTagOf(s);
      scripts_[i] = last;
      // Fills in the neutrals at the start: in "12 abc" the first three wait at 0 until the 'a'
      // makes them Latin. Later neutrals already took `last`, so the walk stops at once.
      for (int j = i - 1; j >= first && scripts_[j] == 0; --j) scripts_[j] = last;
    }
  }
  // A paragraph of digits or punctuation alone has no script to join and counts as Latin.
  for (int i = first; i < end; ++i)
    if (scripts_[i] == 0) scripts_[i] = ScriptTagOf(HB_SCRIPT_LATIN);

  for (int i = first; i < end; ++i) {
    char32_t c = out.text[i];
    int previous = i > first ? faces_[i - 1] : -1;
    // A mark stays with the face before it only if that face can draw it; a control stays
    // regardless, as it shows nothing.
    if (previous >= 0 && (IsMark(c) || IsInvisibleControl(c)) &&
        (fonts_.HasGlyph(previous, c) || IsInvisibleControl(c))) {
      faces_[i] = previous;
      continue;
    }
    int face = fonts_.FaceFor(order, c);
    if (face < 0) {
      if (!IsInvisibleControl(c) && !order.empty()) fonts_.ReportMissingGlyph(c);
      // Without a face that has the glyph, staying in the previous one avoids splitting the run.
      // The result is -1 when the font set gave no faces.
      face = previous >= 0 ? previous : defaultFace_;
    }
    faces_[i] = face;
  }
}

// A piece of one code point, used as the seed of a run: callers extend it with SameRun and then
// set its count and width themselves.
TextPiece TextLayouter::PieceAt(int index) const {
  const Attribute& a = attributes_[attributeOf_[index]];
  TextPiece p;
  p.face = faces_[index];
  p.size = a.size;
  p.bold = a.bold;
  p.italic = a.italic;
  p.color = a.color;
  p.level = levels_[index];
  p.script = scripts_[index];
  p.first = index;
  p.count = 1;
  return p;
}

// Direction and script are not part of the font request, so they must be set before each use; the
// font may last have served a piece with others.
_TTF_Font* TextLayouter::PrepareFont(const TextPiece& piece, int outline) {
  TTF_Font* font = fonts_.Font(piece.face, piece.size, piece.bold, piece.italic, outline);
  if (!font) return nullptr;
  TTF_SetFontDirection(font, piece.RightToLeft() ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  char name[5];
  hb_tag_to_string(piece.script, name);
  // hb_tag_to_string writes four letters and no terminator.
  name[4] = '\0';
  TTF_SetFontScriptName(font, name);
  return font;
}

// Width of a stretch that shares the face, size, style, level and script of `like`.
float TextLayouter::ShapedWidth(const TextLayout& layout, const TextPiece& like, int first, int count) {
  if (count <= 0) return 0.f;
  TTF_Font* font = PrepareFont(like);
  // An estimate when there is no font: half the size per code point, so four at size 24 take 48
  // pixels.
  if (!font) return 0.5f * static_cast<float>(like.size) * static_cast<float>(count);
  int w = 0;
  int h = 0;
  // A lone code point has no neighbour to join or kern with, so its advance will do; if that fails
  // it is measured as text below.
  if (count == 1) {
    int minx, maxx, miny, maxy, advance = 0;
    if (TTF_GlyphMetrics32(font, layout.text[first], &minx, &maxx, &miny, &maxy, &advance) == 0)
      return static_cast<float>(advance);
  }
  // Utf8Of returns a view into the middle of the text, and SDL_ttf needs a terminated string.
  scratch_.assign(layout.Utf8Of(first, count));
  if (TTF_SizeUTF8(font, scratch_.c_str(), &w, &h) != 0) return 0.f;
  return static_cast<float>(w);
}

// Compares what affects shaping or drawing, not position or extent. Because the level is included,
// a run never mixes directions.
static bool SameRun(const TextPiece& a, const TextPiece& b) {
  return a.face == b.face && a.size == b.size && a.bold == b.bold && a.italic == b.italic &&
         a.color == b.color && a.level == b.level && a.script == b.script;
}

// Measures run by run rather than adding up single code points, so that kerning and joined letters
// count as they will when drawn.
float TextLayouter::Measure(const TextLayout& out, int first, int end) {
  float width = 0.f;
  for (int i = first; i < end;) {
    TextPiece run = PieceAt(i);
    int j = i + 1;
    while (j < end && SameRun(run, PieceAt(j))) ++j;
    width += ShapedWidth(out, run, i, j - i);
    i = j;
  }
  return width;
}

float TextLayouter::LineHeight(int face, int size, float* ascent) {
  TTF_Font* font = fonts_.Font(face, size);
  // Proportions for a missing font: size 24 gives a height of 28.8 and an ascent of 19.2.
  if (!font) {
    *ascent = 0.8f * static_cast<float>(size);
    return 1.2f * static_cast<float>(size);
  }
  *ascent = static_cast<float>(TTF_FontAscent(font));
  return static_cast<float>(std::max(TTF_FontLineSkip(font), TTF_FontHeight(font)));
}

// Fills lines greedily, one unbreakable segment at a time. `end` stops before the hard break and
// `breakEnd` after it, so the break is counted in the paragraph's last line.
void TextLayouter::LayoutParagraph(TextLayout& out, int first, int end, int breakEnd, const TextStyle& style,
                                   float width) {
  const bool wrap = style.wrap && width > 0.f;
  const int len = end - first;
  breaks_.assign(static_cast<std::size_t>(std::max(len, 1)), LINEBREAK_NOBREAK);
  if (wrap && len > 0)
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(out.text.data() + first), static_cast<size_t>(len),
                         language_.empty() ? nullptr : language_.c_str(), breaks_.data());

  int lineStart = first;
  float lineWidth = 0.f;
  float pendingSpace = 0.f;
  int segmentStart = first;
  for (int i = first; wrap && i < end; ++i) {
    // A segment closes where a break is allowed after i, and in any case at the paragraph's last
    // code point.
    if (i != end - 1 && breaks_[i - first] != LINEBREAK_ALLOWBREAK) continue;
    int s = segmentStart;
    int e = i + 1;
    segmentStart = e;
    int t = e;
    while (t > s && IsSpace(out.text[t - 1])) --t;
    // The segment's trailing spaces are measured apart and charged only once another word follows,
    // so they never push their own word to the next line.
    float trimmed = Measure(out, s, t);
    float spaces = t < e ? Measure(out, t, e) : 0.f;
    // With width 100, a word of 60, a space of 5 and a word of 45 make 110, so the second word
    // starts a new line. The first test keeps a segment already at the line's start from emitting
    // an empty line.
    if (lineStart < s && lineWidth + pendingSpace + trimmed > width) {
      EmitLine(out, lineStart, s, s, paragraphLevel_ & 1);
      lineStart = s;
      lineWidth = pendingSpace = 0.f;
    }
    // A word wider than the line: as many code points as fit, at least one, never leaving a mark to start
    // the next line.
    while (lineStart == s && trimmed > width && t - s > 1) {
      int fit = s + 1;
      for (int cut = s + 2; cut <= t; ++cut) {
        // Cutting before a mark would part it from its base letter.
        if (cut < t && IsMark(out.text[cut])) continue;
        if (Measure(out, s, cut) > width) break;
        fit = cut;
      }
      while (fit < t && IsMark(out.text[fit])) ++fit;
      // Only marks were left over, so the word stays whole although it is too wide.
      if (fit >= t) break;
      EmitLine(out, s, fit, fit, paragraphLevel_ & 1);
      // The rest of the word now starts the line and is tested again: ten letters of 30 pixels at
      // width 100 become lines of 3, 3 and 3, and the last letter stays open for the next segment.
      s = lineStart = fit;
      trimmed = Measure(out, s, t);
    }
    lineWidth += pendingSpace + trimmed;
    pendingSpace = spaces;
  }
  // Whatever is still open becomes the last line; without wrapping this is the whole paragraph.
  EmitLine(out, lineStart, end, breakEnd, paragraphLevel_ & 1);
}

// Builds one line from [first, end). Trailing spaces get no piece and no width, yet stay in the
// line's count, which runs to `lineEnd` so that each code point belongs to a line.
void TextLayouter::EmitLine(TextLayout& out, int first, int end, int lineEnd, bool rtl) {
  int contentEnd = end;
  while (contentEnd > first && IsSpace(out.text[contentEnd - 1])) --contentEnd;
  linePieces_.clear();
  for (int i = first; i < contentEnd;) {
    TextPiece run = PieceAt(i);
    int j = i + 1;
    while (j < contentEnd && SameRun(run, PieceAt(j))) ++j;
    run.count = j - i;
    run.width = ShapedWidth(out, run, i, run.count);
    linePieces_.push_back(run);
    i = j;
  }
  // Visual order (UAX #9 rule L2): from the highest level down to the lowest odd one, reverse every
  // stretch of pieces at that level or above.
  std::uint8_t highest = 0;
  // Stays 255 when no piece is right to left, which keeps the reversing loop from running.
  std::uint8_t lowestOdd = 255;
  for (const TextPiece& p : linePieces_) {
    highest = std::max(highest, p.level);
    if (p.level & 1) lowestOdd = std::min(lowestOdd, p.level);
  }
  // For pieces A B C D at levels 0, 1, 2, 1, level 2 reverses C alone and level 1 reverses B C D,
  // giving A D C B.
  for (int level = highest; level >= lowestOdd && level > 0; --level) {
    for (std::size_t i = 0; i < linePieces_.size();) {
      if (linePieces_[i].level < level) {
        ++i;
        continue;
      }
      std::size_t j = i;
      while (j < linePieces_.size() && linePieces_[j].level >= level) ++j;
      std::reverse(linePieces_.begin() + static_cast<std::ptrdiff_t>(i),
                   linePieces_.begin() + static_cast<std::ptrdiff_t>(j));
      i = j;
    }
  }
  TextLine line;
  line.first = first;
  line.count = lineEnd - first;
  line.rightToLeft = rtl;
  line.pieceBegin = static_cast<int>(out.pieces.size());
  float x = 0.f;
  for (TextPiece& p : linePieces_) {
    p.x = x;
    x += p.width;
    float ascent = 0.f;
    float height = LineHeight(p.face, p.size, &ascent);
    // Pieces of different faces or sizes share the line, so the tallest sets the height and the
    // highest ascent sets the baseline.
    line.height = std::max(line.height, height);
    line.ascent = std::max(line.ascent, ascent);
    out.pieces.push_back(p);
  }
  // A blank line has no piece to take a height from; the default face at the base size keeps its
  // room.
  if (linePieces_.empty()) line.height = LineHeight(defaultFace_, baseSize_, &line.ascent);
  line.pieceEnd = static_cast<int>(out.pieces.size());
  line.width = x;
  out.lines.push_back(line);
}

}  // namespace PX::Platform
