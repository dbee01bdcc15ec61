#pragma once
// The game's subtitles until the menus draw them: each live foreground line at the foot of the screen,
// the speaker's name above it in the speaker's colour. Each line's whole text is laid out once and its
// first code points revealed as it scrolls, so nothing re-wraps or jumps. The text takes its direction
// from the language's right-to-left flag and its language tag (line breaking, fonts) from the speech
// manager. Shown when the speech manager forces subtitles or the player's option is on.

#include "platform/render/Rect.h"
#include "platform/render/TextStyle.h"
#include "platform/world/Component.h"

namespace PX {
class Speech;
}

class Subtitles final : public PX::Platform::Component {
  PX_TYPE(Subtitles, PX::Platform::Component)

 public:
  // Where the lines go, in screen fractions from the top left.
  PX::Platform::Rect area{0.1f, 0.74f, 0.8f, 0.22f};
  PX::Platform::Color bandColor{0.f, 0.f, 0.f, 0.55f};
  PX::Platform::TextStyle lineStyle = DefaultLineStyle();
  PX::Platform::TextStyle nameStyle = DefaultNameStyle();
  int depth = -50;

  // Whether lines are shown at all now.
  static bool AreShown();
  // The style a line is drawn in: direction, language and how much of it is revealed.
  PX::Platform::TextStyle StyleFor(const PX::Speech& speech) const;

  void Draw() override;
  void VisitFields(PX::Platform::FieldVisitor& v) override;

 private:
  static PX::Platform::TextStyle DefaultLineStyle();
  static PX::Platform::TextStyle DefaultNameStyle();
};
