#pragma once
// Lays text out and draws it: the one place DrawText and MeasureText go through, so every back end shows
// the same lines. Layouts are cached by (text, layout style, width) and glyph runs by (run, face, size,
// outline); both caches are bounded and trimmed between frames (EndFrame), so steady frames allocate
// nothing. Back ends with pixels get white glyph textures tinted at draw; the recording back end gets one
// record per DrawText instead.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

#include "platform/base/Vector2.h"
#include "platform/render/Rect.h"

namespace PX::Platform {

class FontLibrary;
class GlyphRunCache;
class RenderBackend;
class TextLayoutCache;
class TextLayouter;
struct TextLayout;
struct TextLine;
struct TextPiece;
struct TextStyle;

struct TextCacheLimits {
  std::size_t layouts = 512;
  std::size_t glyphRuns = 1024;
  // Pixels of glyph textures kept (width * height summed).
  std::size_t glyphPixels = std::size_t{16} << 20;
};

class TextRenderer {
 public:
  explicit TextRenderer(TextCacheLimits limits = {});
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  FontLibrary& Fonts() { return *fonts_; }

  // The layout of the text in that style, broken for that width (0 or less: only at hard breaks). Valid
  // until the next EndFrame.
  const TextLayout& Layout(std::string_view utf8, const TextStyle& style, float width);

  // Draws a layout into rect as the style places it, with its opacity multiplied by alpha.
  void Draw(RenderBackend& backend, const TextLayout& layout, const Rect& rect, std::string_view utf8,
            const TextStyle& style, float alpha);

  // Where the layout's line starts (its left edge and top) when drawn into rect with that style.
  static Vector2 LineOrigin(const TextLayout& layout, int line, const Rect& rect, const TextStyle& style);

  // Trims both caches to their limits; glyph textures evicted are given back to the back end.
  void EndFrame(RenderBackend* backend);
  // Drops every glyph texture (the back end that made them is going).
  void ReleaseGlyphs(RenderBackend* backend);

  std::size_t LayoutCount() const;
  std::size_t GlyphRunCount() const;
  std::size_t GlyphPixels() const;
  std::size_t ApproximateMemory() const;
  const TextCacheLimits& Limits() const { return limits_; }

 private:
  struct DrawContext;
  void DrawSpan(DrawContext& c, const TextLine& line, float lineTop, const TextPiece& piece, int first,
                int count, float left, float width);
  void ReportInvalidUtf8(std::string_view utf8, std::size_t hash);

  TextCacheLimits limits_;
  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<TextLayoutCache> layouts_;
  std::unique_ptr<GlyphRunCache> glyphs_;
  std::unique_ptr<TextLayouter> layouter_;
  std::unordered_set<std::size_t> reportedTexts_;
};

}  // namespace PX::Platform
