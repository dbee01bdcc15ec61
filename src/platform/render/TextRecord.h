#pragma once
// One DrawText as a back end that keeps text unrasterised receives it.

#include <string_view>

#include "platform/base/Color.h"
#include "platform/render/Rect.h"

namespace PX::Platform {

struct TextLayout;
struct TextStyle;

struct TextRecord {
  std::string_view text;
  Rect rect;
  const TextStyle* style = nullptr;
  const TextLayout* layout = nullptr;
  // The style's colour with the group's opacity applied.
  Color color = Color::White();
};

}  // namespace PX::Platform
