#pragma once
// One textured rectangle for a back end to draw.

#include <string_view>

#include "platform/base/Color.h"
#include "platform/base/Vector2.h"
#include "platform/render/Rect.h"

namespace PX::Platform {

struct Texture;

struct TexturedQuad {
  const Texture* texture = nullptr;
  // In texture pixels from the texture's top left; an empty rect means the whole texture.
  Rect source;
  // In screen pixels, origin top left.
  Rect dest;
  // Multiplies the texture's colour and alpha.
  Color tint = Color::White();
  // Mirrors the image inside dest.
  bool flipX = false;
  bool flipY = false;
  // Turns the image clockwise on screen by this many degrees about the pivot (pixels from dest's top left).
  float angle = 0.f;
  Vector2 pivot;
  // What the draw is, for draw lists and debugging: the object's name for a sprite, the text for a text run.
  std::string_view label;
};

}  // namespace PX::Platform
