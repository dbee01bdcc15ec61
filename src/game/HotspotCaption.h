#pragma once
// The game's hotspot caption until the menus draw it: the label of the selected hotspot (player
// interaction's InteractionLabel: "Use Desk", "Use Stone Key on Cabinet"), or while the player walks to a
// hotspot the label of the interaction it will run (MovingToHotspotLabel), centred just above that
// hotspot, outlined so it reads over any part of the painting. It takes the language's direction and tag
// from the languages, as the subtitles do. It never covers the inventory bar at the top or the subtitles'
// band at the foot: a caption that would reach either is moved down or up to clear it, and kept on screen.

#include <optional>
#include <string_view>

#include "platform/render/PixelSize.h"
#include "platform/render/Rect.h"
#include "platform/render/TextStyle.h"
#include "platform/world/Component.h"
#include "platform/world/Ref.h"

namespace PX {
class Hotspot;
namespace Game {
class InventoryBar;
}
}  // namespace PX
class Subtitles;

class HotspotCaption final : public PX::Platform::Component {
  PX_TYPE(HotspotCaption, PX::Platform::Component)

 public:
  PX::Platform::TextStyle style = DefaultStyle();
  // Pixels between the hotspot's top and the caption's foot.
  float gap = 6.f;
  int depth = -40;

  // What is shown this frame and where (pixels from the top left); none when nothing is.
  struct Placement {
    std::string_view text;
    PX::Platform::Rect rect;
    const PX::Hotspot* hotspot = nullptr;
  };
  std::optional<Placement> Place();
  // The style the caption is drawn in now: the current language's direction and tag.
  PX::Platform::TextStyle CurrentStyle() const;

  void Started() override;
  void Draw() override;
  void VisitFields(PX::Platform::FieldVisitor& v) override;

 private:
  static PX::Platform::TextStyle DefaultStyle();
  // The draw-space rectangle of the hotspot's collider (its position when it has none); none off camera.
  static std::optional<PX::Platform::Rect> HotspotRect(const PX::Hotspot& hotspot,
                                                       PX::Platform::PixelSize screen);
  // Moves the rectangle clear of the bar and the subtitles, and onto the screen.
  void KeepClear(PX::Platform::Rect& rect, float screenWidth, float screenHeight) const;

  PX::Platform::TextStyle current_;
  // The scene's bar and subtitles, found when the scene starts.
  PX::Platform::Ref<PX::Game::InventoryBar> bar_;
  PX::Platform::Ref<Subtitles> subtitles_;
};
