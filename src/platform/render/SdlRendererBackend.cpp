/*
 * Draws quads, fills and clips through an SDL renderer, which it owns from AttachRenderer until
 * DetachRenderer, a new attach or destruction. Textures made or loaded end up in one owned list,
 * and callers hold plain pointers into it that die with the renderer. Between calls the renderer's
 * draw blend mode and each texture's blend mode rest at BLEND, so code that switches one puts it
 * back. With no renderer attached, drawing does nothing and texture requests yield placeholders
 * without a native texture.
 */
#include "platform/render/SdlRendererBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"

namespace PX::Platform {

namespace {

SDL_FRect ToSdl(const Rect& r) {
  return {r.x, r.y, r.width, r.height};
}

// Clip rectangles are whole pixels; rounding each edge keeps neighbouring viewports from overlapping or
// leaving a gap between them.
SDL_Rect ToSdlPixels(const Rect& r) {
  // Edges are rounded, not sizes: rectangles spanning 0 to 640.5 and 640.5 to 1281 become 0 to 641
  // and 641 to 1281, sharing one edge. Rounding the second one's width by itself would give 641
  // and run a pixel too far.
  int left = static_cast<int>(std::lround(r.x));
  int top = static_cast<int>(std::lround(r.y));
  int right = static_cast<int>(std::lround(r.Right()));
  int bottom = static_cast<int>(std::lround(r.Bottom()));
  return {left, top, right - left, bottom - top};
}

void SetDrawColor(SDL_Renderer* renderer, Color c) {
  SDL_SetRenderDrawColor(renderer, Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b),
                         Color::ToByte(c.a));
}

}  // namespace

SdlRendererBackend::~SdlRendererBackend() {
  DetachRenderer();
}

// Takes ownership of the renderer. The old one goes first with all its textures, so texture
// pointers handed out earlier become invalid; passing null just detaches.
void SdlRendererBackend::AttachRenderer(SDL_Renderer* renderer) {
  DetachRenderer();
  renderer_ = renderer;
  if (renderer_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRendererBackend::DetachRenderer() {
  // Textures go before the renderer, because SDL frees a renderer's remaining textures with it and
  // destroying them afterwards would touch freed memory. A second call finds an empty list and a
  // null renderer, so it does nothing.
  for (auto& texture : textures_)
    if (texture->native) SDL_DestroyTexture(static_cast<SDL_Texture*>(texture->native));
  textures_.clear();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
}

void SdlRendererBackend::BeginFrame(Color clear) {
  if (!renderer_) return;
  SDL_RenderSetClipRect(renderer_, nullptr);
  // A clear replaces the pixels; it does not blend with last frame's.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SetDrawColor(renderer_, clear);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRendererBackend::DrawQuad(const TexturedQuad& quad) {
  // A placeholder made while no renderer was attached has no native texture, so there is nothing
  // to draw.
  if (!renderer_ || !quad.texture || !quad.texture->native) return;
  auto* texture = static_cast<SDL_Texture*>(quad.texture->native);
  const Color& t = quad.tint;
  // The modulation stays on the texture between draws, so every quad sets it afresh, white tints
  // included.
  SDL_SetTextureColorMod(texture, Color::ToByte(t.r), Color::ToByte(t.g), Color::ToByte(t.b));
  SDL_SetTextureAlphaMod(texture, Color::ToByte(t.a));
  SDL_Rect source;
  const SDL_Rect* sourcePtr = nullptr;
  // An empty source rectangle means the whole texture, which SDL expresses as null.
  if (!quad.source.IsEmpty()) {
    source = ToSdlPixels(quad.source);
    sourcePtr = &source;
  }
  SDL_FRect dest = ToSdl(quad.dest);
  int flip = (quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY ? SDL_FLIP_VERTICAL : 0);
  // The pivot is measured from the top left of dest, not of the screen, as SDL expects.
  SDL_FPoint centre{quad.pivot.x, quad.pivot.y};
  SDL_RenderCopyExF(renderer_, texture, sourcePtr, &dest, quad.angle, quad.angle != 0.f ? &centre : nullptr,
                    static_cast<SDL_RendererFlip>(flip));
  DrawExcessBrightness(quad, sourcePtr, dest, flip);
}

// SDL's colour modulation stops at 1, so a tint above 1 is drawn as the plain (clamped) draw above plus
// an additive draw of the texture times the excess (tint - 1), which together make texture x tint.
void SdlRendererBackend::DrawExcessBrightness(const TexturedQuad& quad, const SDL_Rect* source,
                                              const SDL_FRect& dest, int flip) {
  const Color& t = quad.tint;
  // A red tint of 1.5 leaves an excess of 0.5 here, while channels at or below 1 leave 0 and add
  // nothing.
  const Color excess{std::max(0.f, t.r - 1.f), std::max(0.f, t.g - 1.f), std::max(0.f, t.b - 1.f), t.a};
  // Tested in bytes, since an excess that comes to 0 would add nothing; ordinary tints thus cost
  // one draw.
  if (Color::ToByte(excess.r) == 0 && Color::ToByte(excess.g) == 0 && Color::ToByte(excess.b) == 0) return;
  auto* texture = static_cast<SDL_Texture*>(quad.texture->native);
  // Alpha is still set from DrawQuad, so the added light fades with the sprite. The next DrawQuad
  // replaces this colour.
  SDL_SetTextureColorMod(texture, Color::ToByte(excess.r), Color::ToByte(excess.g), Color::ToByte(excess.b));
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
  SDL_FPoint centre{quad.pivot.x, quad.pivot.y};
  SDL_RenderCopyExF(renderer_, texture, source, &dest, quad.angle, quad.angle != 0.f ? &centre : nullptr,
                    static_cast<SDL_RendererFlip>(flip));
  // DrawQuad never sets the blend mode, so without this the texture's later draws would all be
  // additive.
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

void SdlRendererBackend::FillRect(const Rect& dest, Color color) {
  if (!renderer_) return;
  SetDrawColor(renderer_, color);
  SDL_FRect rect = ToSdl(dest);
  // An opaque fill looks the same unblended, and the software renderer blends many times slower than it
  // copies: a camera clearing a full screen would otherwise cost milliseconds.
  bool opaque = Color::ToByte(color.a) == 255;
  if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderFillRectF(renderer_, &rect);
  if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRendererBackend::SetClipRect(const Rect& clip) {
  if (!renderer_) return;
  SDL_Rect rect = ToSdlPixels(clip);
  SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlRendererBackend::ClearClipRect() {
  if (renderer_) SDL_RenderSetClipRect(renderer_, nullptr);
}

const Texture* SdlRendererBackend::CreateTexture(std::string name, int width, int height,
                                                 std::span<const std::uint8_t> rgba) {
  // Widening to size_t before multiplying keeps large sizes from overflowing int. A 2x2 texture
  // needs exactly 16 bytes.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
    Log::Error("Cannot create texture '" + name + "': " + std::to_string(rgba.size()) + " bytes for " +
               std::to_string(width) + "x" + std::to_string(height) + " pixels.");
    return Placeholder(std::move(name));
  }
  if (!renderer_) return Placeholder(std::move(name));
  // RGBA32 names the byte order R, G, B, A in memory on any platform, matching the input.
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) {
    Log::Error("Cannot create texture '" + name + "': " + SDL_GetError());
    return Placeholder(std::move(name));
  }
  SDL_UpdateTexture(texture, nullptr, rgba.data(), width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return Keep(std::move(name), width, height, texture, false);
}

const Texture* SdlRendererBackend::LoadTexture(const std::string& file, std::string name) {
  if (name.empty()) name = file;
  SDL_Surface* surface = IMG_Load(file.c_str());
  if (!surface) {
    Log::Error("Cannot load image '" + file + "': " + IMG_GetError());
    return Placeholder(std::move(name));
  }
  // Without a renderer this is null too and takes the same failure path as a refused texture.
  SDL_Texture* texture = renderer_ ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
  // The size must be read before the surface is freed.
  int width = surface->w;
  int height = surface->h;
  SDL_FreeSurface(surface);
  if (!texture) {
    Log::Error("Cannot make a texture of '" + file + "': " + SDL_GetError());
    return Placeholder(std::move(name));
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return Keep(std::move(name), width, height, texture, false);
}

// A null or unknown pointer matches no entry and changes nothing. The last entry fills the gap, so
// list order isn't kept, but the other textures stay at their addresses.
void SdlRendererBackend::DestroyTexture(const Texture* texture) {
  for (auto it = textures_.begin(); it != textures_.end(); ++it) {
    if (it->get() != texture) continue;
    if ((*it)->native) SDL_DestroyTexture(static_cast<SDL_Texture*>((*it)->native));
    *it = std::move(textures_.back());
    textures_.pop_back();
    return;
  }
}

Image SdlRendererBackend::ReadPixels() {
  Image image;
  if (!renderer_) return image;
  int width = 0;
  int height = 0;
  // Failure here gives an empty image, still 0 by 0, because the size is filled in only
  // afterwards.
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0) return image;
  image.width = width;
  image.height = height;
  image.rgba.resize(static_cast<std::size_t>(width) * height * 4);
  // The whole output in its own pixels. With a logical size the picture may be letterboxed: SDL then fills
  // only the picture's part of the rectangle, and the bars stay transparent black.
  SDL_Rect whole{0, 0, width, height};
  // Rows are packed with no padding, so the pitch is width * 4 bytes.
  if (SDL_RenderReadPixels(renderer_, &whole, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), width * 4) != 0) {
    Log::Error(std::string("Cannot read the screen's pixels: ") + SDL_GetError());
    return {};
  }
  return image;
}

const Texture* SdlRendererBackend::Keep(std::string name, int width, int height, void* native,
                                        bool placeholder) {
  // Each texture has its own heap allocation, so the returned pointer survives growth of the list.
  auto texture = std::make_unique<Texture>();
  texture->name = std::move(name);
  texture->width = width;
  texture->height = height;
  texture->native = native;
  texture->placeholder = placeholder;
  textures_.push_back(std::move(texture));
  return textures_.back().get();
}

// One magenta pixel, loud enough to be noticed on screen.
const Texture* SdlRendererBackend::Placeholder(std::string name) {
  static constexpr std::uint8_t kMagenta[4] = {255, 0, 255, 255};
  SDL_Texture* texture =
      renderer_ ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1)
                : nullptr;
  if (texture) {
    SDL_UpdateTexture(texture, nullptr, kMagenta, 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  // Kept even when native is null, so callers still get a usable pointer. The flag tells users
  // such as Renderer2D not to trust the 1x1 size.
  return Keep(std::move(name), 1, 1, texture, true);
}

}  // namespace PX::Platform
