/*
 * Turns a string and a style into quads for a back end. Layout finds or builds the broken lines in
 * a cache; Draw places each line in the rectangle, cuts its pieces at the reveal limit and hands
 * them to DrawSpan, which fetches glyph textures and emits shadow, outline and fill. A back end
 * that keeps text unrasterised skips all that and gets one record. The layouter serves both steps:
 * it fills new layouts and measures pieces that are cut.
 */
#include "platform/render/TextRenderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <unordered_set>

#include "platform/base/Log.h"
#include "platform/base/Utf8.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/GlyphRunCache.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextLayoutCache.h"
#include "platform/render/TextLayouter.h"
#include "platform/render/TextStyle.h"

namespace PX::Platform {

namespace {

// On reaching this size the set of reported texts is emptied, which bounds its memory; a text
// reported earlier may then be warned about again.
constexpr std::size_t kReportedTextsKept = 1024;
constexpr std::size_t kQuotedCodePoints = 40;

// Only the alpha takes the extra factor, so fading a text leaves its colour channels as a * b gave
// them.
Color Times(Color a, Color b, float alpha) {
  Color c = a * b;
  c.a *= alpha;
  return c;
}

}  // namespace

// What one Draw needs while it walks the pieces.
struct TextRenderer::DrawContext {
  RenderBackend& backend;
  const TextLayout& layout;
  const TextStyle& style;
  float alpha;
};

// The layouter is built from *fonts_, so fonts_ must stay declared before layouter_ in the class:
// members are constructed in declaration order and destroyed in reverse.
TextRenderer::TextRenderer(TextCacheLimits limits)
    : limits_(limits),
      fonts_(std::make_unique<FontLibrary>()),
      layouts_(std::make_unique<TextLayoutCache>()),
      glyphs_(std::make_unique<GlyphRunCache>()),
      layouter_(std::make_unique<TextLayouter>(*fonts_)) {}

// Defaulted here because the unique_ptr members need complete types to delete, and the header only
// forward-declares them.
TextRenderer::~TextRenderer() = default;

const TextLayout& TextRenderer::Layout(std::string_view utf8, const TextStyle& style, float width) {
  // Every width that cannot wrap becomes 0, so an unwrapped text asked for at 300 and then at 500
  // shares one cache entry.
  if (!style.wrap || width < 0.f) width = 0.f;
  std::size_t hash = TextLayoutCache::HashOf(utf8, style, width);
  if (TextLayout* hit = layouts_->Find(hash, utf8, style, width)) return *hit;
  TextLayoutCache::Entry& entry = layouts_->Insert(hash, utf8, style, width);
  layouter_->Layout(utf8, style, width, entry.layout);
  // Only a cache miss gets this far, so a hit costs no reporting work.
  if (entry.layout.hadInvalidUtf8) ReportInvalidUtf8(utf8, std::hash<std::string_view>{}(utf8));
  return entry.layout;
}

void TextRenderer::ReportInvalidUtf8(std::string_view utf8, std::size_t hash) {
  if (reportedTexts_.size() >= kReportedTextsKept) reportedTexts_.clear();
  if (!reportedTexts_.insert(hash).second) return;
  // The quote is cut first and repaired afterwards, so the logged text is short and valid UTF-8
  // itself.
  std::string shown = Utf8::ReplaceInvalid(Utf8::Truncate(utf8, kQuotedCodePoints));
  Log::Warning("Text is not valid UTF-8; each bad sequence is shown as U+FFFD: '" + shown + "'");
}

Vector2 TextRenderer::LineOrigin(const TextLayout& layout, int line, const Rect& rect,
                                 const TextStyle& style) {
  const TextLine& l = layout.lines[line];
  // Relies on TextAnchor listing three columns per row: LowerCenter is 7, giving column 7 % 3 = 1
  // and row 7 / 3 = 2. Reordering the enum would misplace text.
  int anchor = static_cast<int>(style.anchor);
  int column = anchor % 3;
  int row = anchor / 3;
  // Each line is aligned by its own width: an 80 wide line centred in a rect at x 10, width 200,
  // starts at 10 + 60 = 70. A line wider than the rect sticks out equally on both sides when
  // centred.
  float x = column == 0   ? rect.x
            : column == 1 ? rect.x + (rect.width - l.width) * 0.5f
                          : rect.Right() - l.width;
  float top = row == 0   ? rect.y
              : row == 1 ? rect.y + (rect.height - layout.height) * 0.5f
                         : rect.Bottom() - layout.height;
  return {x, top + l.y};
}

void TextRenderer::Draw(RenderBackend& backend, const TextLayout& layout, const Rect& rect,
                        std::string_view utf8, const TextStyle& style, float alpha) {
  if (backend.KeepsTextUnrasterised()) {
    // The record borrows the text, style and layout by pointer, so it is good only while the
    // caller's objects live. The reveal limit is not applied here; it travels inside the style.
    TextRecord record{utf8, rect, &style, &layout, style.color.WithAlpha(style.color.a * alpha)};
    backend.RecordText(record);
    return;
  }
  DrawContext context{backend, layout, style, alpha};
  int visibleEnd =
      style.visibleCodePoints < 0 ? static_cast<int>(layout.text.size()) : style.visibleCodePoints;
  for (int i = 0; i < static_cast<int>(layout.lines.size()); ++i) {
    const TextLine& line = layout.lines[i];
    if (line.first >= visibleEnd) continue;
    Vector2 origin = LineOrigin(layout, i, rect, style);
    for (int p = line.pieceBegin; p < line.pieceEnd; ++p) {
      const TextPiece& piece = layout.pieces[p];
      // With visibleEnd 12, a piece of 5 starting at 10 draws 2 code points. Pieces stand in
      // visual order, so one past the limit is skipped without ending the loop: a later one may
      // still be visible.
      int count = std::min(piece.End(), visibleEnd) - piece.first;
      if (count <= 0) continue;
      float width =
          count == piece.count ? piece.width : layouter_->ShapedWidth(layout, piece, piece.first, count);
      // A revealed part of a right-to-left piece is its right end.
      float left = origin.x + (piece.RightToLeft() ? piece.x + piece.width - width : piece.x);
      DrawSpan(context, line, origin.y, piece, piece.first, count, left, width);
    }
  }
}

// Draws the code points [first, first + count) of a piece with their left edge at left. Shadow,
// outline and fill go out in that order, so the letters cover their effects.
void TextRenderer::DrawSpan(DrawContext& c, const TextLine& line, float lineTop, const TextPiece& piece,
                            int first, int count, float left, float width) {
  const int outline = c.style.HasOutline() ? std::max(0, c.style.outlineSize) : 0;
  // Too wide for one texture: two halves, each where its code points are drawn.
  if (width + 2.f * static_cast<float>(outline) > GlyphRunCache::kMaxTextureWidth && count > 1) {
    // Each half is checked again by the recursion, which ends when a span fits or is a single code
    // point. A count of 5 splits into 2 and 3.
    int half = count / 2;
    float firstWidth = layouter_->ShapedWidth(c.layout, piece, first, half);
    // Taken as the remainder, not measured, so the two halves fill exactly the width of the whole.
    float secondWidth = width - firstWidth;
    if (piece.RightToLeft()) {
      DrawSpan(c, line, lineTop, piece, first, half, left + secondWidth, firstWidth);
      DrawSpan(c, line, lineTop, piece, first + half, count - half, left, secondWidth);
    } else {
      DrawSpan(c, line, lineTop, piece, first, half, left, firstWidth);
      DrawSpan(c, line, lineTop, piece, first + half, count - half, left + firstWidth, secondWidth);
    }
    return;
  }
  const GlyphRun& fill = glyphs_->Get(c.backend, *layouter_, c.layout, piece, first, count, 0);
  if (!fill.texture) return;
  // Puts the run's baseline on the line's: with a line ascent of 30 and a run ascent of 20, the
  // texture starts 10 below the line's top.
  const float top = lineTop + line.ascent - static_cast<float>(fill.ascent);
  TexturedQuad quad;
  quad.texture = fill.texture;
  quad.label = c.layout.Utf8Of(first, count);
  if (c.style.HasShadow()) {
    quad.dest = {left + c.style.shadowOffset.x, top + c.style.shadowOffset.y, static_cast<float>(fill.width),
                 static_cast<float>(fill.height)};
    quad.tint = c.style.effectColor.WithAlpha(c.style.effectColor.a * c.alpha);
    c.backend.DrawQuad(quad);
  }
  if (outline > 0) {
    // The fill run is read again below, so this relies on Get leaving the run it returned before
    // in place.
    const GlyphRun& stroke = glyphs_->Get(c.backend, *layouter_, c.layout, piece, first, count, outline);
    if (stroke.texture) {
      TexturedQuad o = quad;
      o.texture = stroke.texture;
      o.dest = {left - static_cast<float>(outline), top - static_cast<float>(outline),
                static_cast<float>(stroke.width), static_cast<float>(stroke.height)};
      o.tint = c.style.effectColor.WithAlpha(c.style.effectColor.a * c.alpha);
      c.backend.DrawQuad(o);
    }
  }
  // Set for the fill only now, because the shadow used the same quad with its own place and tint.
  quad.dest = {left, top, static_cast<float>(fill.width), static_cast<float>(fill.height)};
  quad.tint = Times(c.style.color, piece.color, c.alpha);
  c.backend.DrawQuad(quad);
}

void TextRenderer::EndFrame(RenderBackend* backend) {
  layouts_->TrimTo(limits_.layouts);
  glyphs_->Trim(backend, limits_.glyphRuns, limits_.glyphPixels);
}

void TextRenderer::ReleaseGlyphs(RenderBackend* backend) {
  glyphs_->Clear(backend);
}

std::size_t TextRenderer::LayoutCount() const {
  return layouts_->Size();
}
std::size_t TextRenderer::GlyphRunCount() const {
  return glyphs_->Size();
}
std::size_t TextRenderer::GlyphPixels() const {
  return glyphs_->Pixels();
}
// An estimate: 4 bytes per glyph pixel and a flat 128 per run, so 2 runs totalling 1000 pixels add
// 4256.
std::size_t TextRenderer::ApproximateMemory() const {
  return layouts_->ApproximateMemory() + glyphs_->Pixels() * 4 + glyphs_->Size() * 128;
}

}  // namespace PX::Platform
