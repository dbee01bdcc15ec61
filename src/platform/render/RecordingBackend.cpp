/*
 * Keeps a list of what was drawn in place of drawing it. Each drawing call takes an entry from
 * AppendEntry and copies in its arguments with the clip in force; the Find methods then search the
 * current frame's entries in draw order. BeginFrame resets drawCount_, not draws_, so old slots
 * are refilled and DrawList cuts off those left over. Textures are records of a name and size
 * without pixels, owned by textures_.
 */
#include "platform/render/RecordingBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/base/Log.h"
#include "platform/render/TextLayout.h"

namespace PX::Platform {

RecordingBackend::RecordingBackend(PixelSize screen) : screen_(screen) {}

void RecordingBackend::BeginFrame(Color clear) {
  clearColor_ = clear;
  clip_.reset();
  // The entries stay readable after EndFrame, until this reset.
  drawCount_ = 0;
}

void RecordingBackend::EndFrame() {
  ++framesPresented_;
}

void RecordingBackend::DrawQuad(const TexturedQuad& quad) {
  if (!quad.texture) return;
  DrawEntry& e = AppendEntry(DrawKind::Quad);
  // The name is copied, so the entry still reads correctly after its texture is destroyed.
  e.texture = quad.texture->name;
  e.placeholder = quad.texture->placeholder;
  // An empty source stands for the whole texture, and the entry records the real extent: a 64x32
  // texture gives {0, 0, 64, 32}.
  e.source = quad.source.IsEmpty() ? Rect{0, 0, static_cast<float>(quad.texture->width),
                                          static_cast<float>(quad.texture->height)}
                                   : quad.source;
  e.dest = quad.dest;
  e.color = quad.tint;
  e.flipX = quad.flipX;
  e.flipY = quad.flipY;
  e.angle = quad.angle;
  e.pivot = quad.pivot;
  e.label = quad.label;
  e.clip = clip_;
}

void RecordingBackend::FillRect(const Rect& dest, Color color) {
  DrawEntry& e = AppendEntry(DrawKind::Fill);
  e.dest = dest;
  e.color = color;
  e.clip = clip_;
}

void RecordingBackend::RecordText(const TextRecord& text) {
  DrawEntry& e = AppendEntry(DrawKind::Text);
  e.text.assign(text.text);
  e.dest = text.rect;
  e.color = text.color;
  e.clip = clip_;
  if (text.style) e.style = *text.style;
  // The text doubles as the label, so FindByLabel finds text entries too.
  e.label.assign(text.text);
  if (!text.layout) return;
  const TextLayout& layout = *text.layout;
  e.textWidth = layout.width;
  e.textHeight = layout.height;
  e.lineStarts.resize(layout.lines.size());
  e.lines.resize(layout.lines.size());
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const TextLine& line = layout.lines[i];
    e.lineStarts[i] = line.first;
    e.lines[i].assign(layout.Utf8Of(line.first, layout.VisibleCount(line)));
  }
}

const DrawEntry* RecordingBackend::FindText(std::string_view text, bool contains) const {
  for (const DrawEntry& e : DrawList())
    if (e.kind == DrawKind::Text && (contains ? e.text.find(text) != std::string::npos : e.text == text))
      return &e;
  return nullptr;
}

// The last texture moves into the freed place, so removal shifts nothing but does not keep the
// order. An unknown pointer changes nothing.
void RecordingBackend::DestroyTexture(const Texture* texture) {
  for (auto it = textures_.begin(); it != textures_.end(); ++it) {
    if (it->get() == texture) {
      *it = std::move(textures_.back());
      textures_.pop_back();
      return;
    }
  }
}

// The reference lasts until the next AppendEntry, which may move the entries as draws_ grows.
DrawEntry& RecordingBackend::AppendEntry(DrawKind kind) {
  if (drawCount_ == draws_.size()) draws_.emplace_back();
  DrawEntry& e = draws_[drawCount_++];
  e.kind = kind;
  e.texture.clear();
  e.placeholder = false;
  e.source = {};
  e.dest = {};
  e.color = Color::White();
  e.flipX = false;
  e.flipY = false;
  e.angle = 0.f;
  e.pivot = {};
  e.label.clear();
  e.clip.reset();
  e.text.clear();
  // A text entry resizes these itself, so a slot that held text last frame keeps its strings' buffers.
  if (kind != DrawKind::Text) {
    e.lineStarts.clear();
    e.lines.clear();
  }
  e.textWidth = e.textHeight = 0.f;
  return e;
}

const std::vector<DrawEntry>& RecordingBackend::DrawList() const {
  // Slots past drawCount_ belong to an earlier frame. Cutting them frees their strings too, so a
  // later, longer frame has to build those slots anew.
  if (draws_.size() > drawCount_) draws_.resize(drawCount_);
  return draws_;
}

const Texture* RecordingBackend::CreateTexture(std::string name, int width, int height,
                                               std::span<const std::uint8_t> rgba) {
  // The size must match exactly: 2x2 pixels need 2 * 2 * 4 = 16 bytes. A mismatch yields a 1x1
  // placeholder instead of null, so callers get a texture either way.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
    Log::Error("Cannot create texture '" + name + "': " + std::to_string(rgba.size()) + " bytes for " +
               std::to_string(width) + "x" + std::to_string(height) + " pixels.");
    return Keep(std::move(name), 1, 1, true);
  }
  return Keep(std::move(name), width, height, false);
}

const Texture* RecordingBackend::LoadTexture(const std::string& file, std::string name) {
  if (name.empty()) name = file;
  // Decoded only to learn the size; the pixels are dropped.
  SDL_Surface* surface = IMG_Load(file.c_str());
  if (!surface) {
    Log::Error("Cannot load image '" + file + "': " + IMG_GetError());
    return Keep(std::move(name), 1, 1, true);
  }
  const Texture* texture = Keep(std::move(name), surface->w, surface->h, false);
  SDL_FreeSurface(surface);
  return texture;
}

const DrawEntry* RecordingBackend::FindByLabel(std::string_view label) const {
  for (const DrawEntry& e : DrawList())
    if (e.label == label) return &e;
  return nullptr;
}

const DrawEntry* RecordingBackend::FindByTexture(std::string_view texture) const {
  for (const DrawEntry& e : DrawList())
    if (e.texture == texture) return &e;
  return nullptr;
}

const Texture* RecordingBackend::Keep(std::string name, int width, int height, bool placeholder) {
  // Held by pointer so that a Texture keeps its address while textures_ grows or is reordered.
  auto texture = std::make_unique<Texture>();
  texture->name = std::move(name);
  texture->width = width;
  texture->height = height;
  texture->placeholder = placeholder;
  textures_.push_back(std::move(texture));
  return textures_.back().get();
}

}  // namespace PX::Platform
