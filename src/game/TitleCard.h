#pragma once
// The chapter's title card: a dark band across the screen with the title and its Chinese caption,
// outlined, drawn over the scene when it starts, held, then faded out. Placement is in fractions of the
// screen from its top left, so it fits any resolution.

#include <string>

#include "platform/render/Rect.h"
#include "platform/render/TextStyle.h"
#include "platform/world/Component.h"

namespace PX::Game {

class TitleCard final : public Platform::Component {
  PX_TYPE(TitleCard, Platform::Component)

 public:
  std::string title = "The Case of the Silent Study";
  std::string caption =
      "\xE9\x9D\x99\xE9\xBB\x98\xE4\xB9\xA6\xE6\x88\xBF\xE8\xB0\x9C\xE6\xA1\x88";  // 静默书房谜案
  // The band, in screen fractions from the top left.
  Platform::Rect band{0.f, 0.36f, 1.f, 0.28f};
  Platform::Color bandColor{0.02f, 0.02f, 0.05f, 0.7f};
  Platform::TextStyle titleStyle = DefaultTitleStyle();
  Platform::TextStyle captionStyle = DefaultCaptionStyle();
  // Unscaled seconds at full strength, then fading out.
  float holdSeconds = 4.f;
  float fadeSeconds = 1.f;
  // In front of other immediate drawing.
  int depth = -100;

  // The band in pixels on a screen of that size; the title fills its upper part, the caption its lower.
  Platform::Rect BandRect(float screenWidth, float screenHeight) const;
  // 1 while held, falling to 0 over the fade.
  float Opacity(double secondsShown) const;

  void Started() override;
  void Draw() override;
  void VisitFields(Platform::FieldVisitor& v) override;

 private:
  static Platform::TextStyle DefaultTitleStyle();
  static Platform::TextStyle DefaultCaptionStyle();

  double startTime_ = 0.0;
};

}  // namespace PX::Game
