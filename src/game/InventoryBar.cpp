/*
 * Draws the carried items and an open container's items as rows of slots, and turns presses on
 * those slots into inventory actions. Tick finds the pressed slot through SlotAt, times the press
 * while the button stays down, and at release passes the click to the inventory with this bar or
 * containerRow_ as its box, unless the press already examined an item. HandleDefaultClick and
 * ClickContainer hold the selecting, combining and taking. SlotRect supplies the geometry for
 * drawing, hit testing and the area given to PlayerMenus, so a layout change there reaches all
 * three.
 */
#include "game/InventoryBar.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "platform/app/Engine.h"
#include "platform/render/ImmediatePass.h"
#include "platform/render/Texture.h"
#include "platform/world/FieldVisitor.h"
#include "platform/world/World.h"
#include "px/core/KickStarter.h"
#include "px/core/StateHandler.h"
#include "px/events/EventManager.h"
#include "px/interaction/PlayerInput.h"
#include "px/inventory/Container.h"
#include "px/inventory/InventoryManager.h"
#include "px/inventory/RuntimeInventory.h"
#include "px/menus/PlayerMenus.h"

namespace PX::Game {

using Platform::Rect;

namespace {
constexpr Color kSlotColor{0.08f, 0.07f, 0.06f, 1.f};
constexpr Color kFrameColor{0.95f, 0.8f, 0.35f, 1.f};
constexpr Color kContainerColor{0.16f, 0.12f, 0.08f, 1.f};

}  // namespace

Platform::TextStyle InventoryBar::LabelStyle(int size, Platform::TextAnchor anchor) {
  Platform::TextStyle style;
  style.size = size;
  style.anchor = anchor;
  style.wrap = true;
  return style;
}

namespace {

// The nth filled slot of a container; null past the last.
ContainerItem* FilledSlot(Container& container, int n) {
  // The count drops only on filled entries, since IsEmpty is tested first: for empty, key, empty,
  // coin, n = 1 gives the coin. Draw numbers the container row the same way, and the two must stay
  // in step.
  for (ContainerItem& item : container.items)
    if (!item.IsEmpty() && n-- == 0) return &item;
  return nullptr;
}
}  // namespace

void InventoryBar::Started() {
  UpdateArea();
}

void InventoryBar::Destroyed() {
  // The area was set under this pointer, so it is withdrawn before the bar goes away.
  if (PlayerMenus* menus = KickStarter::playerMenus()) menus->ClearStandInArea(this);
}

Rect InventoryBar::SlotRect(int row, int slot) const {
  return {margin + static_cast<float>(slot) * (slotSize + margin),
          margin + static_cast<float>(row) * (slotSize + margin), slotSize, slotSize};
}

float InventoryBar::ScreenHeight() const {
  const Platform::Engine* engine = GetWorld().GetEngine();
  return engine ? static_cast<float>(engine->ScreenSize().height) : 0.f;
}

bool InventoryBar::SlotAt(Vector2 point, int& row, int& slot) const {
  // The pointer's y grows upwards and slot rectangles grow downwards, hence the flip.
  const Vector2 fromTop{point.x, ScreenHeight() - point.y};
  const int rows = OpenContainer() ? 2 : 1;
  for (int r = 0; r < rows; ++r)
    for (int s = 0; s < maxSlots; ++s)
      if (SlotRect(r, s).Contains(fromTop)) {
        row = r;
        slot = s;
        return true;
      }
  return false;
}

Container* InventoryBar::OpenContainer() const {
  PlayerInput* input = KickStarter::playerInput();
  return input ? input->activeContainer.Get() : nullptr;
}

Rect InventoryBar::Area() const {
  const int rows = OpenContainer() ? 2 : 1;
  // The last slot fixes the far corner. With the default sizes it starts at x 800, so the area is
  // 872 wide, and 80 high with one row or 152 with two.
  const Rect last = SlotRect(rows - 1, maxSlots - 1);
  return {0.f, 0.f, last.x + last.width + margin, last.y + last.height + margin};
}

void InventoryBar::UpdateArea() {
  if (PlayerMenus* menus = KickStarter::playerMenus()) menus->SetStandInArea(this, Area());
}

InvItem* InventoryBar::GetItem(int slot) const {
  RuntimeInventory* inventory = KickStarter::runtimeInventory();
  if (!inventory || slot < 0 || static_cast<std::size_t>(slot) >= inventory->localItems.size())
    return nullptr;
  return inventory->localItems[static_cast<std::size_t>(slot)].get();
}

void InventoryBar::HandleDefaultClick(MouseState, int slot, int) {
  RuntimeInventory* inventory = KickStarter::runtimeInventory();
  InvItem* item = GetItem(slot);
  if (!inventory || !item) return;
  InvItem* held = inventory->SelectedItem();
  // A click on the item already in hand goes to SelectItem too, so an item is not combined with
  // itself.
  if (!held || held == item)
    inventory->SelectItem(item);
  else
    inventory->Combine(held, item);
}

void InventoryBar::ClickContainer(MouseState, int slot) {
  RuntimeInventory* inventory = KickStarter::runtimeInventory();
  Container* container = OpenContainer();
  ContainerItem* taken = container ? FilledSlot(*container, slot) : nullptr;
  if (!inventory || !taken || !inventory->CanTransferContainerItemsToInventory(*taken)) return;
  // The entry lives inside the container, so its ID and count are copied before Remove can change
  // or drop it. The event goes out while the entry is still there.
  const int id = taken->linkedID;
  const int count = taken->count;
  if (EventManager* hub = KickStarter::eventManager()) hub->Call_OnUseContainer(false, container, taken);
  container->Remove(*taken, -1);
  inventory->Add(id, count);
}

bool InventoryBar::IsHidden() {
  const StateHandler* handler = KickStarter::stateHandler();
  return handler && handler->GetGameState() == GameState::Cutscene;
}

void InventoryBar::Tick() {
  Platform::Engine* engine = GetWorld().GetEngine();
  RuntimeInventory* inventory = KickStarter::runtimeInventory();
  if (!engine || !inventory) return;
  if (IsHidden()) {
    // Forgets a press that a cutscene interrupts, so letting go afterwards does not count as a
    // tap.
    pressing_ = false;
    return;
  }
  // Repeated each tick because opening or closing a container changes the height.
  UpdateArea();
  const Platform::InputFrame& input = engine->Input();
  const Vector2 point = input.MousePosition();
  if (input.GetMouseButtonDown(Platform::MouseButton::Left)) {
    // The slot is settled here: the release acts on it wherever the pointer is by then. A press
    // that misses the slots leaves pressing_ false, and the rest of that press is ignored.
    pressing_ = SlotAt(point, pressRow_, pressSlot_);
    examined_ = false;
    pressSeconds_ = 0.0;
  } else if (pressing_ && input.GetMouseButton(Platform::MouseButton::Left)) {
    pressSeconds_ += Platform::TicksToSeconds(engine->GetClock().FrameTicks());
    if (!examined_ && pressRow_ == 0 && pressSeconds_ >= holdToExamine) {
      // Set once per press, so Look is not called again on later frames and the release does not
      // also select or combine.
      examined_ = true;
      inventory->Look(GetItem(pressSlot_));
    }
  }
  if (pressing_ && input.GetMouseButtonUp(Platform::MouseButton::Left)) {
    pressing_ = false;
    if (examined_) return;
    if (pressRow_ == 0)
      inventory->ProcessInventoryBoxClick(*this, pressSlot_, MouseState::SingleClick);
    else
      inventory->ProcessInventoryBoxClick(containerRow_, pressSlot_, MouseState::SingleClick);
  }
}

void InventoryBar::Draw() {
  Platform::Engine* engine = GetWorld().GetEngine();
  RuntimeInventory* inventory = KickStarter::runtimeInventory();
  if (!engine || !inventory || IsHidden()) return;
  Platform::ImmediatePass& pass = engine->Immediate();
  const Platform::TextStyle& kName = nameStyle_;
  const Platform::TextStyle& kCount = countStyle_;
  const float seconds = static_cast<float>(Platform::TicksToSeconds(engine->GetClock().FrameTicks()));
  const InvItem* held = inventory->SelectedItem();
  const InvItem* highlighted = inventory->highlightItem.Get();
  // Advanced once per Draw, outside the slot loop, so the pulse's speed does not depend on the
  // number of slots.
  const float opacity = highlighted ? inventory->AdvanceHighlight(seconds) : 0.f;
  char count[16];

  for (int slot = 0; slot < maxSlots; ++slot) {
    const Rect rect = SlotRect(0, slot);
    const InvItem* item = GetItem(slot);
    // The second test matters when nothing is in hand: empty slots are null as well and would
    // otherwise be framed. The slot's own fill then covers all but a 3 pixel border.
    if (item == held && item)
      pass.FillRect({rect.x - 3, rect.y - 3, rect.width + 6, rect.height + 6}, kFrameColor);
    pass.FillRect(rect, kSlotColor);
    if (!item) continue;
    if (item->tex.IsSet())
      pass.DrawTexture(rect, item->tex.Get(), Platform::ScaleMode::Fit);
    else
      pass.DrawText(rect, item->label, kName);
    if (item == highlighted && item->activeTex.IsSet())
      pass.DrawTexture(rect, item->activeTex.Get(), Platform::ScaleMode::Fit, Color{1.f, 1.f, 1.f, opacity});
    if (item->canCarryMultiple && item->count > 1) {
      // to_chars writes no terminator, so the view's length comes from the end pointer. The 16
      // characters are ample for a 32-bit count, which needs at most 11.
      auto end = std::to_chars(count, count + sizeof count, item->count).ptr;
      pass.DrawText(rect, std::string_view(count, static_cast<std::size_t>(end - count)), kCount);
    }
  }

  Container* container = OpenContainer();
  if (!container) return;
  const InventoryManager* manager = KickStarter::inventoryManager();
  int slot = 0;
  for (const ContainerItem& entry : container->items) {
    // Filled entries past maxSlots are not drawn.
    if (entry.IsEmpty() || slot >= maxSlots) continue;
    const Rect rect = SlotRect(1, slot++);
    pass.FillRect(rect, kContainerColor);
    // An entry with no definition still uses up its slot, which keeps later entries under the
    // numbers FilledSlot gives them.
    const InvItem* definition = manager ? manager->GetItem(entry.linkedID) : nullptr;
    if (!definition) continue;
    if (definition->tex.IsSet())
      pass.DrawTexture(rect, definition->tex.Get(), Platform::ScaleMode::Fit);
    else
      pass.DrawText(rect, definition->label, kName);
    if (entry.count > 1) {
      auto end = std::to_chars(count, count + sizeof count, entry.count).ptr;
      pass.DrawText(rect, std::string_view(count, static_cast<std::size_t>(end - count)), kCount);
    }
  }
}

void InventoryBar::VisitFields(Platform::FieldVisitor& v) {
  Super::VisitFields(v);
  // Only the layout and timing settings are visited; the state of a press is left out.
  PX_FIELDS(v, slotSize, margin, maxSlots, holdToExamine);
}

}  // namespace PX::Game
