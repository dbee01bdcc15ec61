#pragma once
// How a text is drawn into a rectangle: which font set at which pixel size, its colour, where it sits in
// the rectangle, whether it wraps, its effects, its direction and language, whether it reads rich-text
// tags, and how much of it is revealed. Plain data: designers write it in JSON and code fills it in.

#include <cstdint>
#include <string>

#include "platform/base/Color.h"
#include "platform/base/Vector2.h"
#include "platform/world/EnumInfo.h"

namespace PX::Platform {

class FieldVisitor;

// Where the text block sits in its rectangle; the horizontal part also aligns each line.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
PX_ENUM_NAMES(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
              LowerLeft, LowerCenter, LowerRight)

// What is drawn behind the letters: an outline of `outlineSize` pixels, a copy offset by `shadowOffset`,
// or both, in `effectColor`.
enum class TextEffects { None, Outline, Shadow, OutlineAndShadow };
PX_ENUM_NAMES(TextEffects, None, Outline, Shadow, OutlineAndShadow)

// The paragraph direction: Auto takes it from the first strong letter of each paragraph.
enum class TextDirection { Auto, LeftToRight, RightToLeft };
PX_ENUM_NAMES(TextDirection, Auto, LeftToRight, RightToLeft)

struct TextStyle {
  static constexpr int kMinSize = 1;
  static constexpr int kMaxSize = 512;
  // Every code point is shown.
  static constexpr int kAllVisible = -1;

  // A font set's name (see FontSets); an unknown name uses "Default".
  std::string fontSet = "Default";
  // Pixel size of the font, clamped to 1-512.
  int size = 24;
  Color color = Color::White();
  TextAnchor anchor = TextAnchor::UpperLeft;
  // Breaks lines to fit the rectangle's width; a width of 0 or less never wraps.
  bool wrap = true;
  TextEffects effects = TextEffects::None;
  int outlineSize = 1;
  Color effectColor = Color::Black();
  // Of the shadow from the letters, in draw pixels (x right, y down).
  Vector2 shadowOffset{2.f, 2.f};
  TextDirection direction = TextDirection::Auto;
  // A BCP 47 language tag ("en", "zh"): picks line-breaking rules and which faces come first.
  std::string language;
  // Reads <b>, <i>, <size=N> and <color=#RRGGBB[AA]> tags.
  bool richText = false;
  // How many code points of the text (in logical order, tags not counted) are drawn; the layout is that
  // of the whole text, so revealing a line does not move it.
  int visibleCodePoints = kAllVisible;

  int ClampedSize() const { return ClampSize(size); }
  static int ClampSize(int pixels) {
    return pixels < kMinSize ? kMinSize : pixels > kMaxSize ? kMaxSize : pixels;
  }
  bool HasOutline() const {
    return effects == TextEffects::Outline || effects == TextEffects::OutlineAndShadow;
  }
  bool HasShadow() const {
    return effects == TextEffects::Shadow || effects == TextEffects::OutlineAndShadow;
  }

  // What changes the layout (not colours, effects' colours or how much is revealed).
  bool SameLayoutAs(const TextStyle& o) const {
    return fontSet == o.fontSet && ClampedSize() == o.ClampedSize() && direction == o.direction &&
           language == o.language && richText == o.richText;
  }
  bool operator==(const TextStyle&) const = default;

  void VisitFields(FieldVisitor& v);
};

}  // namespace PX::Platform
