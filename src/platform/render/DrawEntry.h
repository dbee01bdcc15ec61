#pragma once
// One draw of a frame, as the recording back end keeps it.

#include <optional>
#include <string>

#include "platform/base/Color.h"
#include "platform/render/Rect.h"

namespace PX::Platform {

enum class DrawKind { Quad, Fill };

struct DrawEntry {
  DrawKind kind = DrawKind::Quad;
  // The texture's name (its path for loaded images); empty for fills.
  std::string texture;
  bool placeholder = false;
  Rect source;  // texture pixels; the whole texture when the draw asked for an empty rect
  Rect dest;    // screen pixels, origin top left
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  std::string label;
  // The clip rectangle in force for this draw, if any.
  std::optional<Rect> clip;
};

}  // namespace PX::Platform
