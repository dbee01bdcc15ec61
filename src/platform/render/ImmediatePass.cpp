/*
 * Collects drawing calls as commands and plays them to the back end in depth order. The drawing
 * methods fill a slot from Append, which copies in the current depth and the innermost group's
 * clip and opacity; End sorts the slots and hands each to Run. Since the group state is copied, a
 * group may be popped long before its commands are drawn. Begin and End reset commandCount_ but
 * leave commands_ alone, so its slots and their strings serve the next pass.
 */
#include "platform/render/ImmediatePass.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/base/Log.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextRenderer.h"

namespace PX::Platform {

namespace {

// Rectangles that do not meet give a zero-size result, never an empty optional, which is why
// PushGroup can dereference it unchecked. Spans 0 to 10 and 20 to 30 give left 20, right 10 and so
// width max(0, -10) = 0.
std::optional<Rect> Intersect(const Rect& a, const Rect& b) {
  float left = std::max(a.x, b.x);
  float top = std::max(a.y, b.y);
  float right = std::min(a.Right(), b.Right());
  float bottom = std::min(a.Bottom(), b.Bottom());
  return Rect{left, top, std::max(0.f, right - left), std::max(0.f, bottom - top)};
}

}  // namespace

void ImmediatePass::Begin() {
  depth_ = kDefaultDepth;
  groups_.clear();
  commandCount_ = 0;
}

void ImmediatePass::End() {
  if (!groups_.empty()) {
    Log::Warning("Immediate drawing: " + std::to_string(groups_.size()) +
                 " group(s) pushed and not popped; closed at the end of the pass.");
    groups_.clear();
  }
  drawOrder_.clear();
  // Sorting indices leaves the commands, with their strings and styles, where they are.
  for (std::uint32_t i = 0; i < commandCount_; ++i) drawOrder_.push_back(i);
  // Back to front: the highest depth first; the call order breaks ties, so every key differs.
  std::sort(drawOrder_.begin(), drawOrder_.end(), [this](std::uint32_t a, std::uint32_t b) {
    const Command& x = commands_[a];
    const Command& y = commands_[b];
    if (x.depth != y.depth) return x.depth > y.depth;
    return x.order < y.order;
  });
  // Without a back end the collected commands are dropped undrawn.
  if (backend_) {
    for (std::uint32_t i : drawOrder_) Run(commands_[i]);
    backend_->ClearClipRect();
  }
  commandCount_ = 0;
  depth_ = kDefaultDepth;
}

// Slots are reused, so state left by an earlier command is reset here; rect, text and style are
// not, and a kind that uses them must fill them. The reference is good until the next Append,
// which may grow commands_.
ImmediatePass::Command& ImmediatePass::Append(Kind kind) {
  if (commandCount_ == commands_.size()) commands_.emplace_back();
  Command& c = commands_[commandCount_];
  c.kind = kind;
  c.depth = depth_;
  c.order = static_cast<std::uint32_t>(commandCount_++);
  c.texture = nullptr;
  c.layout = nullptr;
  c.source = {};
  c.color = Color::White();
  c.alpha = groups_.empty() ? 1.f : groups_.back().alpha;
  c.clip.reset();
  if (!groups_.empty()) c.clip = groups_.back().clip;
  c.angle = 0.f;
  c.pivot = {};
  return c;
}

void ImmediatePass::FillRect(const Rect& rect, Color color) {
  Command& c = Append(Kind::Fill);
  c.rect = rect;
  c.color = color;
}

// Comparing aspects tells which side limits the result. Take a 200x100 texture (aspect 2) in a
// 100x100 rectangle: Fit keeps the full width and takes height 100 / 2 = 50, moved down 25; Fill
// keeps the full texture height and shows a source width of 100 * 1 = 100, starting at x = 50.
ImmediatePass::Placement ImmediatePass::Place(const Rect& rect, float textureWidth, float textureHeight,
                                              ScaleMode mode) {
  Placement p{rect, Rect{0.f, 0.f, textureWidth, textureHeight}};
  if (mode == ScaleMode::Stretch || textureWidth <= 0.f || textureHeight <= 0.f || rect.IsEmpty()) return p;
  float textureAspect = textureWidth / textureHeight;
  float rectAspect = rect.width / rect.height;
  if (mode == ScaleMode::Fit) {
    if (textureAspect > rectAspect) {
      float h = rect.width / textureAspect;
      p.dest = {rect.x, rect.y + (rect.height - h) * 0.5f, rect.width, h};
    } else {
      float w = rect.height * textureAspect;
      p.dest = {rect.x + (rect.width - w) * 0.5f, rect.y, w, rect.height};
    }
    return p;
  }
  // Fill: the rectangle's shape cut from the middle of the texture.
  if (textureAspect > rectAspect) {
    float w = textureHeight * rectAspect;
    p.source = {(textureWidth - w) * 0.5f, 0.f, w, textureHeight};
  } else {
    float h = textureWidth / rectAspect;
    p.source = {0.f, (textureHeight - h) * 0.5f, textureWidth, h};
  }
  return p;
}

void ImmediatePass::DrawTexture(const Rect& rect, const Texture* texture, ScaleMode mode, Color tint) {
  if (!texture) return;
  Placement p = Place(rect, static_cast<float>(texture->width), static_cast<float>(texture->height), mode);
  Command& c = Append(Kind::Quad);
  c.rect = p.dest;
  c.source = p.source;
  c.texture = texture;
  c.color = tint;
}

void ImmediatePass::DrawTextureRegion(const Rect& rect, const Texture* texture, const Rect& source,
                                      Color tint) {
  if (!texture) return;
  Command& c = Append(Kind::Quad);
  c.rect = rect;
  c.source = source;
  c.texture = texture;
  c.color = tint;
}

void ImmediatePass::DrawLine(Vector2 from, Vector2 to, float width, Color color, std::string_view label) {
  const Vector2 along = to - from;
  const float length = along.Length();
  // Written as !(x > 0) so that NaN is refused as well.
  if (!(length > 0.f) || !(width > 0.f) || !std::isfinite(length) || !std::isfinite(width)) return;
  Command& c = Append(Kind::Line);
  // A bar from `from` along +x, turned about its start onto the line (y grows down, so the angle is
  // clockwise on screen).
  c.rect = {from.x, from.y - width * 0.5f, length, width};
  // The pivot is the middle of the bar's left edge, which is `from` itself. A line from (0, 0) to
  // (0, 10) gets a bar 10 long and atan2(10, 0) = 90 degrees, pointing down.
  c.pivot = {0.f, width * 0.5f};
  c.angle = std::atan2(along.y, along.x) * (180.f / std::numbers::pi_v<float>);
  c.color = color;
  c.text.assign(label);
}

void ImmediatePass::DrawText(const Rect& rect, std::string_view utf8, const TextStyle& style) {
  if (utf8.empty()) return;
  float width = style.wrap ? rect.width : 0.f;
  const TextLayout& layout = text_.Layout(utf8, style, width);
  Command& c = Append(Kind::Text);
  c.rect = rect;
  // Copied, because the command is drawn in End, when the caller's text may be gone.
  c.text.assign(utf8);
  c.style = style;
  c.layout = &layout;
}

Vector2 ImmediatePass::MeasureText(std::string_view utf8, const TextStyle& style, float width) {
  if (utf8.empty()) return {};
  const TextLayout& layout = text_.Layout(utf8, style, width);
  return {layout.width, layout.height};
}

void ImmediatePass::PushGroup(const Rect& rect, float alpha) {
  Group g{rect, std::clamp(alpha, 0.f, 1.f)};
  if (!groups_.empty()) {
    g.clip = *Intersect(groups_.back().clip, rect);
    g.alpha *= groups_.back().alpha;
  }
  groups_.push_back(g);
}

void ImmediatePass::PopGroup() {
  if (groups_.empty()) {
    Log::Warning("Immediate drawing: PopGroup without a group; ignored.");
    return;
  }
  groups_.pop_back();
}

void ImmediatePass::Run(const Command& c) {
  // The clip is set or cleared for each command drawn, since sorting by depth can put commands of
  // different groups side by side.
  if (c.clip) {
    if (c.clip->IsEmpty()) return;
    backend_->SetClipRect(*c.clip);
  } else {
    backend_->ClearClipRect();
  }
  switch (c.kind) {
    case Kind::Fill:
      backend_->FillRect(c.rect, c.color.WithAlpha(c.color.a * c.alpha));
      break;
    case Kind::Quad: {
      TexturedQuad quad;
      quad.texture = c.texture;
      quad.source = c.source;
      quad.dest = c.rect;
      quad.tint = c.color.WithAlpha(c.color.a * c.alpha);
      quad.label = c.texture->name;
      backend_->DrawQuad(quad);
      break;
    }
    case Kind::Text:
      if (c.layout) text_.Draw(*backend_, *c.layout, c.rect, c.text, c.style, c.alpha);
      break;
    case Kind::Line: {
      TexturedQuad quad;
      quad.texture = WhiteTexture();
      quad.dest = c.rect;
      quad.tint = c.color.WithAlpha(c.color.a * c.alpha);
      quad.angle = c.angle;
      quad.pivot = c.pivot;
      quad.label = c.text;
      backend_->DrawQuad(quad);
      break;
    }
  }
}

// Run, the one caller, is reached only when backend_ is set, so it is not tested here.
const Texture* ImmediatePass::WhiteTexture() {
  if (white_ == nullptr) {
    static constexpr std::uint8_t kWhite[4] = {255, 255, 255, 255};
    white_ = backend_->CreateTexture("(white pixel)", 1, 1, kWhite);
  }
  return white_;
}

}  // namespace PX::Platform
