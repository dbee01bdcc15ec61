/*
 * Turns pieces of laid-out text into white textures and keeps them for reuse. Get looks a run up
 * by its full key; on a miss it copies the text into scratch_, has Render draw and upload it, and
 * stores the result. pixels_ follows the area of the stored runs: Get adds to it, Trim subtracts
 * on each eviction and Clear zeroes it, so it has to change whenever an entry comes or goes.
 */
#include "platform/render/GlyphRunCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>
#include <functional>
#include <span>
#include <vector>

#include "platform/base/Log.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextLayouter.h"

namespace PX::Platform {

namespace {

// One bit per property, so bold right-to-left text gives 1 | 4 = 5.
std::uint32_t FlagsOf(const TextPiece& p) {
  return (p.bold ? 1u : 0u) | (p.italic ? 2u : 0u) | (p.RightToLeft() ? 4u : 0u);
}

// Two keys may share a hash: Get compares every key field as well, so a collision costs time but
// cannot return the wrong run.
std::size_t HashOf(std::string_view text, int face, int size, std::uint32_t flags, std::uint32_t script,
                   int outline) {
  std::size_t h = std::hash<std::string_view>{}(text);
  h ^= (static_cast<std::size_t>(face) * 0x9E3779B1u) ^ (static_cast<std::size_t>(size) << 20) ^
       (static_cast<std::size_t>(flags) << 40) ^ (static_cast<std::size_t>(script) * 31u) ^
       (static_cast<std::size_t>(outline) << 48);
  return h;
}

}  // namespace

const GlyphRun& GlyphRunCache::Get(RenderBackend& backend, TextLayouter& layouter, const TextLayout& layout,
                                   const TextPiece& piece, int first, int count, int outline) {
  std::string_view text = layout.Utf8Of(first, count);
  std::uint32_t flags = FlagsOf(piece);
  std::size_t hash = HashOf(text, piece.face, piece.size, flags, piece.script, outline);
  if (Entry* hit = cache_.Find(hash, [&](const Entry& e) {
        return e.face == piece.face && e.size == piece.size && e.flags == flags && e.script == piece.script &&
               e.outline == outline && e.text == text;
      }))
    return hit->run;
  // Render reads scratch_ instead of taking the text, since SDL_ttf needs a terminated string and
  // a string_view need not be one.
  scratch_.assign(text);
  Entry entry;
  entry.text.assign(text);
  entry.face = piece.face;
  entry.size = piece.size;
  entry.flags = flags;
  entry.script = piece.script;
  entry.outline = outline;
  // A run that could not be drawn is stored too, with a null texture, so it is not tried again
  // until evicted.
  entry.run = Render(backend, layouter, piece, outline);
  pixels_ += static_cast<std::size_t>(entry.run.width) * static_cast<std::size_t>(entry.run.height);
  return cache_.Insert(hash, std::move(entry)).run;
}

GlyphRun GlyphRunCache::Render(RenderBackend& backend, TextLayouter& layouter, const TextPiece& piece,
                               int outline) {
  GlyphRun run;
  TTF_Font* font = layouter.PrepareFont(piece, outline);
  if (!font || scratch_.empty()) return run;
  // Nothing to see (format characters alone, say): no texture, and no error.
  int textWidth = 0;
  int textHeight = 0;
  if (TTF_SizeUTF8(font, scratch_.c_str(), &textWidth, &textHeight) != 0 || textWidth <= 0) return run;
  SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, scratch_.c_str(), SDL_Color{255, 255, 255, 255});
  if (!glyphs) {
    Log::Error(std::string("Cannot draw text: ") + TTF_GetError());
    return run;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(glyphs);
  if (!rgba) return run;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
  const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
  // Copied row by row because a surface's pitch can exceed width * 4, while the pixels handed on
  // are tightly packed.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(pixels.data() + static_cast<std::size_t>(y) * rgba->w * 4,
                source + static_cast<std::size_t>(y) * rgba->pitch, static_cast<std::size_t>(rgba->w) * 4);
  run.width = rgba->w;
  run.height = rgba->h;
  SDL_FreeSurface(rgba);
  run.ascent = TTF_FontAscent(font);
  name_.assign("text:");
  name_.append(scratch_);
  run.texture = backend.CreateTexture(name_, run.width, run.height, std::span<const std::uint8_t>(pixels));
  return run;
}

void GlyphRunCache::Trim(RenderBackend* backend, std::size_t maxRuns, std::size_t maxPixels) {
  cache_.Trim(
      maxRuns, [&] { return pixels_ > maxPixels; },
      [&](Entry& e) {
        // Subtracting inside the eviction callback lets the pixel test, repeated before each
        // eviction, see the new total.
        pixels_ -= static_cast<std::size_t>(e.run.width) * static_cast<std::size_t>(e.run.height);
        if (backend && e.run.texture) backend->DestroyTexture(e.run.texture);
      });
}

void GlyphRunCache::Clear(RenderBackend* backend) {
  cache_.Clear([&](Entry& e) {
    if (backend && e.run.texture) backend->DestroyTexture(e.run.texture);
  });
  pixels_ = 0;
}

}  // namespace PX::Platform
