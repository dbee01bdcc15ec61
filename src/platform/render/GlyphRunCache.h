#pragma once
// White textures of shaped runs, by (text, face, size, bold, italic, direction, script, outline), tinted
// when drawn. Least recently used runs are evicted (their textures given back to the back end) when the
// cache holds more runs or more pixels than allowed.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/render/LruCache.h"

namespace PX::Platform {

class RenderBackend;
class TextLayouter;
struct Texture;
struct TextLayout;
struct TextPiece;

struct GlyphRun {
  const Texture* texture = nullptr;  // null when nothing could be drawn (no face, an empty run)
  int width = 0;
  int height = 0;
  // The baseline from the texture's top (outline included).
  int ascent = 0;
};

class GlyphRunCache {
 public:
  // Runs wider than this are split by the caller.
  static constexpr int kMaxTextureWidth = 4096;

  const GlyphRun& Get(RenderBackend& backend, TextLayouter& layouter, const TextLayout& layout,
                      const TextPiece& piece, int first, int count, int outline);
  void Trim(RenderBackend* backend, std::size_t maxRuns, std::size_t maxPixels);
  void Clear(RenderBackend* backend);

  std::size_t Size() const { return cache_.Size(); }
  std::size_t Pixels() const { return pixels_; }

 private:
  struct Entry {
    std::string text;
    int face = 0;
    int size = 0;
    std::uint32_t flags = 0;  // bold, italic, right to left
    std::uint32_t script = 0;
    int outline = 0;
    GlyphRun run;
  };

  GlyphRun Render(RenderBackend& backend, TextLayouter& layouter, const TextPiece& piece, int outline);

  LruCache<Entry> cache_;
  std::size_t pixels_ = 0;
  std::string scratch_;
  std::string name_;
};

}  // namespace PX::Platform
