/*
 * Works out each frame which hotspot label to show and where, then draws it in the immediate pass.
 * Draw calls Place, which picks the hotspot and text, projects the hotspot to draw space, measures
 * the text and lets KeepClear shift the result. Place also leaves the style it measured with in
 * current_, and Draw relies on that, so Place has to run first. Started looks up the bar and
 * subtitles that KeepClear avoids.
 */
#include "game/HotspotCaption.h"

#include <algorithm>
#include <cmath>

#include "game/InventoryBar.h"
#include "game/Subtitles.h"
#include "platform/app/Engine.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ImmediatePass.h"
#include "platform/render/ScreenPoint.h"
#include "platform/world/FieldVisitor.h"
#include "platform/world/World.h"
#include "px/core/KickStarter.h"
#include "px/interaction/Hotspot.h"
#include "px/interaction/PlayerInteraction.h"
#include "px/persistence/Options.h"
#include "px/speech/RuntimeLanguages.h"

using PX::Platform::Rect;
using PX::Platform::TextStyle;

TextStyle HotspotCaption::DefaultStyle() {
  TextStyle style;
  style.size = 26;
  style.anchor = PX::Platform::TextAnchor::MiddleCenter;
  style.wrap = false;
  style.effects = PX::Platform::TextEffects::Outline;
  style.outlineSize = 2;
  return style;
}

TextStyle HotspotCaption::CurrentStyle() const {
  TextStyle shown = style;
  // Without languages the copy keeps the direction and tag set in the style field, which itself is
  // not changed here.
  if (const PX::RuntimeLanguages* languages = PX::KickStarter::runtimeLanguages()) {
    const int language = PX::Options::GetLanguage();
    shown.direction = languages->LanguageReadsRightToLeft(language)
                          ? PX::Platform::TextDirection::RightToLeft
                          : PX::Platform::TextDirection::LeftToRight;
    shown.language = languages->LanguageCode(language);
  }
  return shown;
}

std::optional<Rect> HotspotCaption::HotspotRect(const PX::Hotspot& hotspot, PX::Platform::PixelSize screen) {
  const PX::Platform::Camera* camera = PX::KickStarter::CameraMain();
  if (!camera) return std::nullopt;
  const PX::Platform::Object& object = hotspot.GetObject();
  const PX::Vector3 position = object.GetTransform().Position();
  PX::Platform::Bounds2D bounds{{position.x, position.y}, {position.x, position.y}};
  if (const auto* collider = object.GetComponent<PX::Platform::Collider2D>()) bounds = collider->Bounds();
  const float screenHeight = static_cast<float>(screen.height);
  const PX::Vector2 low =
      PX::Platform::InputToDrawPoint(camera->WorldToScreenPoint(bounds.min, screen), screenHeight);
  const PX::Vector2 high =
      PX::Platform::InputToDrawPoint(camera->WorldToScreenPoint(bounds.max, screen), screenHeight);
  // The conversion to draw space can swap which corner is upper, so the origin takes the smaller
  // coordinates and the size takes absolute differences.
  return Rect{std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
              std::abs(high.y - low.y)};
}

void HotspotCaption::Started() {
  // Either may be missing from the scene; KeepClear then leaves out that limit.
  bar_ = PX::Platform::Ref<PX::Game::InventoryBar>(GetWorld().FindFirst<PX::Game::InventoryBar>());
  subtitles_ = PX::Platform::Ref<Subtitles>(GetWorld().FindFirst<Subtitles>());
}

// With a bar ending at 80 and subtitles starting at 0.8 of a 720 pixel screen, the limits are 80
// and 576. A caption 40 high at y 600 moves up to 536, and one at y 20 that overlaps the bar
// sideways moves down to 80.
void HotspotCaption::KeepClear(Rect& rect, float screenWidth, float screenHeight) const {
  float top = 0.f;
  if (const PX::Game::InventoryBar* bar = bar_.Get()) {
    const Rect area = bar->Area();
    if (rect.x < area.x + area.width && area.x < rect.x + rect.width) top = area.y + area.height;
  }
  float bottom = screenHeight;
  if (const Subtitles* subtitles = subtitles_.Get(); subtitles && Subtitles::AreShown())
    bottom = subtitles->area.y * screenHeight;
  // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow; a
  // caption wider than the screen starts at its left edge.
  rect.x = std::clamp(rect.x, 0.f, std::max(0.f, screenWidth - rect.width));
  // Below the bar first: when the two cannot both be cleared, the bar wins, as it takes taps.
  rect.y = std::max(std::min(rect.y, bottom - rect.height), top);
}

std::optional<HotspotCaption::Placement> HotspotCaption::Place() {
  PX::PlayerInteraction* interaction = PX::KickStarter::playerInteraction();
  PX::Platform::Engine* engine = GetWorld().GetEngine();
  if (!interaction || !engine) return std::nullopt;
  Placement shown;
  shown.hotspot = interaction->GetActiveHotspot();
  shown.text = interaction->InteractionLabel();
  // Hotspot and text are replaced as a pair, so a label is not shown over the other interaction's
  // hotspot.
  if (!shown.hotspot || shown.text.empty()) {
    shown.hotspot = interaction->GetHotspotMovingTo();
    shown.text = interaction->MovingToHotspotLabel();
  }
  if (!shown.hotspot || shown.text.empty()) return std::nullopt;

  const auto screen = engine->ScreenSize();
  const float width = static_cast<float>(screen.width);
  const float height = static_cast<float>(screen.height);
  const std::optional<Rect> target = HotspotRect(*shown.hotspot, screen);
  if (!target) return std::nullopt;
  current_ = CurrentStyle();
  const PX::Vector2 size = engine->Immediate().MeasureText(shown.text, current_);
  // Room for the outline on every side: an outline of 2 gives a padding of 4, making the box 8
  // pixels wider and higher than the text.
  const float padding = static_cast<float>(current_.outlineSize) * 2.f;
  const float w = size.x + padding * 2.f;
  const float h = size.y + padding * 2.f;
  shown.rect = {target->x + (target->width - w) * 0.5f, target->y - gap - h, w, h};
  KeepClear(shown.rect, width, height);
  return shown;
}

void HotspotCaption::Draw() {
  const std::optional<Placement> shown = Place();
  if (!shown) return;
  // The engine needs no null check here, because Place returns nothing without one.
  PX::Platform::ImmediatePass& pass = GetWorld().GetEngine()->Immediate();
  const int previousDepth = pass.Depth();
  pass.SetDepth(depth);
  pass.DrawText(shown->rect, shown->text, current_);
  pass.SetDepth(previousDepth);
}

void HotspotCaption::VisitFields(PX::Platform::FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, style, gap, depth);
}
