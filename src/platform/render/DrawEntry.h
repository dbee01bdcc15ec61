#pragma once
// One draw of a frame, as the recording back end keeps it.

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/render/Rect.h"
#include "platform/render/TextStyle.h"

namespace PX::Platform {

enum class DrawKind { Quad, Fill, Text };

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
  // Clockwise degrees on screen about the pivot (pixels from dest's top left).
  float angle = 0.f;
  Vector2 pivot;
  std::string label;
  // The clip rectangle in force for this draw, if any.
  std::optional<Rect> clip;

  // Text: the words as drawn (UTF-8, logical order), their style, and where the layout broke them: the
  // code point each line starts at, and each line's text (logical order, trailing spaces and hard breaks left
  // out). `dest` is the rectangle given to DrawText and `color` the style's colour times the group's opacity.
  std::string text;
  TextStyle style;
  std::vector<int> lineStarts;
  std::vector<std::string> lines;
  // The laid-out block's size.
  float textWidth = 0.f;
  float textHeight = 0.f;
};

}  // namespace PX::Platform
