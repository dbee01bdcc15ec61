/*
 * Shows a two-line card for a limited time after its component starts. Starting records the
 * clock's unscaled time, and each draw derives the opacity from the time since then, so no
 * countdown is kept. Once the opacity reaches zero, the draw hook returns before touching the
 * pass.
 */
#include "game/TitleCard.h"

#include <algorithm>

#include "platform/app/Engine.h"
#include "platform/render/ImmediatePass.h"
#include "platform/world/FieldVisitor.h"
#include "platform/world/World.h"

namespace PX::Game {

using Platform::Rect;
using Platform::TextStyle;

TextStyle TitleCard::DefaultTitleStyle() {
  TextStyle style;
  style.size = 44;
  style.anchor = Platform::TextAnchor::LowerCenter;
  style.effects = Platform::TextEffects::Outline;
  style.outlineSize = 2;
  style.color = {0.96f, 0.9f, 0.74f, 1.f};
  style.language = "en";
  return style;
}

TextStyle TitleCard::DefaultCaptionStyle() {
  TextStyle style = DefaultTitleStyle();
  style.size = 36;
  style.anchor = Platform::TextAnchor::UpperCenter;
  style.language = "zh";
  return style;
}

Rect TitleCard::BandRect(float screenWidth, float screenHeight) const {
  return {band.x * screenWidth, band.y * screenHeight, band.width * screenWidth, band.height * screenHeight};
}

float TitleCard::Opacity(double secondsShown) const {
  if (secondsShown < holdSeconds) return 1.f;
  // Without a fade the card vanishes as the hold ends; this also keeps the division below from
  // dividing by zero.
  if (fadeSeconds <= 0.f) return 0.f;
  // With a hold of 4 and a fade of 1, 4.25 seconds gives 0.75, and 5 seconds or more gives 0.
  return std::clamp(1.f - static_cast<float>((secondsShown - holdSeconds) / fadeSeconds), 0.f, 1.f);
}

void TitleCard::Started() {
  if (Platform::Engine* engine = GetWorld().GetEngine()) startTime_ = engine->GetClock().UnscaledTime();
}

void TitleCard::Draw() {
  Platform::Engine* engine = GetWorld().GetEngine();
  if (!engine) return;
  float alpha = Opacity(engine->GetClock().UnscaledTime() - startTime_);
  if (alpha <= 0.f) return;
  Platform::PixelSize screen = engine->ScreenSize();
  Rect rect = BandRect(static_cast<float>(screen.width), static_cast<float>(screen.height));
  Platform::ImmediatePass& pass = engine->Immediate();
  int previousDepth = pass.Depth();
  pass.SetDepth(depth);
  pass.PushGroup(rect, alpha);
  pass.FillRect(rect, bandColor);
  // The title is anchored to the bottom of its box and the caption to the top of its own, so they
  // meet around the 56% line with a gap on either side. A band 200 pixels high has a gap of 8: the
  // title's box ends at 104 and the caption's starts at 120.
  const float gap = rect.height * 0.04f;
  pass.DrawText({rect.x, rect.y, rect.width, rect.height * 0.56f - gap}, title, titleStyle);
  pass.DrawText({rect.x, rect.y + rect.height * 0.56f + gap, rect.width, rect.height * 0.44f - gap}, caption,
                captionStyle);
  pass.PopGroup();
  pass.SetDepth(previousDepth);
}

void TitleCard::VisitFields(Platform::FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, title, caption, band, bandColor, titleStyle, captionStyle, holdSeconds, fadeSeconds, depth);
}

}  // namespace PX::Game
