#pragma once
// A stand-in for the menus' inventory box: a row of the carried items along the top of the screen, drawn in
// the immediate pass, and a second row with the items of the open container. Each slot shows the item's
// picture (its label when it has none), the selected item framed, the highlighted item's active picture
// at the pulse's opacity, and counts above 1 as text.
//
// A tap on a slot selects the item, or deselects it when it is in hand, or combines the item in hand with
// it; a press held holdToExamine seconds examines it; a tap on a container slot takes its item. The bar's
// area counts as a menu (PlayerMenus), so its taps never walk the player or pick a hotspot. It hides
// during cutscenes.

#include "platform/base/Vector2.h"
#include "platform/render/Rect.h"
#include "platform/render/TextStyle.h"
#include "platform/world/Component.h"
#include "px/inventory/InventoryBox.h"

namespace PX {
class Container;
class RuntimeInventory;
}  // namespace PX

namespace PX::Game {

class InventoryBar final : public Platform::Component, public InventoryBox {
  PX_TYPE(InventoryBar, Platform::Component)

  float slotSize = 64.f;  // pixels
  float margin = 8.f;
  int maxSlots = 12;
  float holdToExamine = 0.5f;  // seconds

  void Started() override;
  void Destroyed() override;
  void Tick() override;
  void Draw() override;

  // --- InventoryBox ---
  InventoryBoxType BoxType() const override { return InventoryBoxType::Default; }
  InvItem* GetItem(int slot) const override;
  void HandleDefaultClick(MouseState mouseState, int slot, int interactionMethod) override;
  void ClickContainer(MouseState mouseState, int slot) override;

  // The slot's rectangle (pixels from the top left) in row 0 (carried) or 1 (container).
  Platform::Rect SlotRect(int row, int slot) const;
  // What the bar covers, pixels from the top left: both rows while a container is open.
  Platform::Rect Area() const;
  // The row and slot under a point from the bottom left; false when none.
  bool SlotAt(Platform::Vector2 point, int& row, int& slot) const;

  void VisitFields(Platform::FieldVisitor& v) override;

 private:
  // Clicks in the container row go to this box, a Container box.
  class ContainerRow final : public InventoryBox {
   public:
    explicit ContainerRow(InventoryBar& bar) : bar_(bar) {}
    InventoryBoxType BoxType() const override { return InventoryBoxType::Container; }
    InvItem* GetItem(int) const override { return nullptr; }
    void HandleDefaultClick(MouseState, int, int) override {}
    void ClickContainer(MouseState mouseState, int slot) override { bar_.ClickContainer(mouseState, slot); }

   private:
    InventoryBar& bar_;
  };

  // During cutscenes the bar is neither drawn nor tapped.
  static bool IsHidden();
  Container* OpenContainer() const;
  float ScreenHeight() const;
  void UpdateArea();

  static Platform::TextStyle LabelStyle(int size, Platform::TextAnchor anchor);

  ContainerRow containerRow_{*this};
  Platform::TextStyle nameStyle_ = LabelStyle(13, Platform::TextAnchor::MiddleCenter);
  Platform::TextStyle countStyle_ = LabelStyle(16, Platform::TextAnchor::LowerRight);
  bool pressing_ = false;
  bool examined_ = false;
  int pressRow_ = -1;
  int pressSlot_ = -1;
  double pressSeconds_ = 0.0;
};

}  // namespace PX::Game
