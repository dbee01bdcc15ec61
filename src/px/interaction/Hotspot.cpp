/*
 * Runs one hotspot: the buttons it offers, the words of its label, whether it can be picked, and
 * its icon. Being pickable is expressed by the object's layer (hotspot, distant or deactivated),
 * while isOn_ keeps what was last asked for, so a camera limit can take a hotspot away and give it
 * back. Cycling and label code share one numbering, with use buttons first and inventory
 * interactions after them. For the icon, UpdateIcon sets the opacity that the drawing methods then
 * use. The managers are fetched through KickStarter on each call and may be null.
 */
#include "px/interaction/Hotspot.h"

#include <algorithm>
#include <cmath>

#include "platform/app/Engine.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ImmediatePass.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/world/TypeRegistry.h"
#include "platform/world/World.h"
#include "px/camera/MainCamera.h"
#include "px/camera/_Camera.h"
#include "px/characters/Marker.h"
#include "px/characters/Player.h"
#include "px/core/KickStarter.h"
#include "px/core/LanguageText.h"
#include "px/core/NonNegativeField.h"
#include "px/core/PXDebug.h"
#include "px/core/RecordKinds.h"
#include "px/core/Resources.h"
#include "px/core/SettingsManager.h"
#include "px/events/EventManager.h"
#include "px/interaction/CursorManager.h"
#include "px/interaction/DetectHotspots.h"
#include "px/interaction/Highlight.h"
#include "px/interaction/Interaction.h"
#include "px/interaction/InteractiveBoundary.h"
#include "px/interaction/PlayerCursor.h"
#include "px/interaction/PlayerInteraction.h"
#include "px/inventory/RuntimeInventory.h"
#include "px/menus/PlayerMenus.h"

namespace PX {

namespace {

// Without settings the method counts as context sensitive, so callers need no null check of their
// own.
PX_InteractionMethod Method() {
  const SettingsManager* settings = KickStarter::settingsManager();
  return settings ? settings->interactionMethod : PX_InteractionMethod::ContextSensitive;
}

InvItem* SelectedItem() {
  RuntimeInventory* inventory = KickStarter::runtimeInventory();
  return inventory ? inventory->SelectedItem() : nullptr;
}

bool InteractionMenuIsOn() {
  PlayerMenus* menus = KickStarter::playerMenus();
  return menus && menus->IsInteractionMenuOn();
}

int SelectedCursorID() {
  PlayerCursor* cursor = KickStarter::playerCursor();
  return cursor ? cursor->GetSelectedCursorID() : -1;
}

bool InGameplay() {
  StateHandler* handler = KickStarter::stateHandler();
  return handler && handler->IsInGameplay();
}

double DeltaTime() {
  Platform::Engine* engine = Resources::ActiveEngine();
  return engine ? engine->GetClock().DeltaTime() : 0.0;
}

float MoveTowards(float from, float to, float step) {
  // Landing exactly on the target avoids overshooting: from 0.2 towards 1 with a step of 0.5 the
  // values are 0.7 and then 1.
  if (std::fabs(to - from) <= step) return to;
  return from + (to > from ? step : -step);
}

// The result may refer to the fallback itself, so the fallback has to outlive the use of the
// result. A string literal passed here would make a temporary that dies at the end of the caller's
// expression; that is why the defaults are constants of the file.
const std::string& SettingOr(const std::string SettingsManager::*field, const std::string& fallback) {
  const SettingsManager* settings = KickStarter::settingsManager();
  return settings ? settings->*field : fallback;
}

const std::string kDefaultHotspotLayer = "Default";
const std::string kDefaultDistantLayer = "DistantHotspot";
const std::string kDefaultDeactivatedLayer = "Ignore Raycast";

const std::string& HotspotLayer() {
  return SettingOr(&SettingsManager::hotspotLayer, kDefaultHotspotLayer);
}
const std::string& DistantLayer() {
  return SettingOr(&SettingsManager::distantHotspotLayer, kDefaultDistantLayer);
}
const std::string& DeactivatedLayer() {
  return SettingOr(&SettingsManager::deactivatedLayer, kDefaultDeactivatedLayer);
}

}  // namespace

// --- Buttons ----------------------------------------------------------------------------------------------

const Button* Hotspot::GetFirstUseButton() const {
  for (const Button& button : useButtons)
    if (!button.isDisabled) return &button;
  return nullptr;
}

int Hotspot::GetFirstUseIcon() const {
  const Button* button = GetFirstUseButton();
  return button ? button->iconID : -1;
}

int Hotspot::FindFirstEnabledInteraction() const {
  for (std::size_t i = 0; i < useButtons.size(); ++i)
    if (!useButtons[i].isDisabled) return static_cast<int>(i);
  // An index of 0 also comes back when no button is enabled or the list is empty, so callers must
  // check before they use it on useButtons.
  return 0;
}

// Disabled buttons are found too, and the first match wins; HasEnabledUseInteraction is the one
// that skips them.
const Button* Hotspot::GetUseButton(int iconID) const {
  for (const Button& button : useButtons)
    if (button.iconID == iconID) return &button;
  return nullptr;
}

const Button* Hotspot::GetInvButton(int invID) const {
  for (const Button& button : invButtons)
    if (button.invID == invID) return &button;
  return nullptr;
}

const Button* Hotspot::GetUseButtonAt(int index) const {
  // An index past the use buttons is normal here: it stands for an inventory interaction, and
  // ComputeLabelPrefix relies on the null to tell the two apart.
  if (index < 0 || index >= static_cast<int>(useButtons.size())) return nullptr;
  return &useButtons[static_cast<std::size_t>(index)];
}

bool Hotspot::HasEnabledUseInteraction(int iconID) const {
  // SelectedCursorID gives -1 for no icon, which must not match a button whose own iconID is
  // negative.
  if (iconID < 0) return false;
  for (const Button& button : useButtons)
    if (button.iconID == iconID && !button.isDisabled) return true;
  return false;
}

HotspotInteractionType Hotspot::GetButtonInteractionType(const Button* button) const {
  if (button == nullptr) return HotspotInteractionType::NotFound;
  // Buttons are told apart by address, not by content. A copy of a button is therefore NotFound,
  // and a pointer into one of the lists stops being valid when that list grows and moves its
  // elements.
  if (button == &lookButton) return HotspotInteractionType::Examine;
  if (button == &unhandledInvButton) return HotspotInteractionType::UnhandledInventory;
  if (button == &unhandledUseButton) return HotspotInteractionType::UnhandledUse;
  for (const Button& use : useButtons)
    if (button == &use) return HotspotInteractionType::Use;
  for (const Button& inv : invButtons)
    if (button == &inv) return HotspotInteractionType::Inventory;
  return HotspotInteractionType::NotFound;
}

bool Hotspot::IsSingleInteraction() const {
  return oneClick && provideUseInteraction && GetFirstUseButton() != nullptr;
}

bool Hotspot::HasContextUse() const {
  return provideUseInteraction && GetFirstUseButton() != nullptr &&
         (oneClick || Method() == PX_InteractionMethod::ContextSensitive);
}

bool Hotspot::HasContextLook() const {
  return provideLookInteraction && !lookButton.isDisabled;
}

bool Hotspot::HasInventoryInteraction(const InvItem* item) const {
  if (item == nullptr) return false;
  // An enabled unhandled button accepts any item, so the item's ID does not matter and the
  // inventory is not asked.
  if (provideUnhandledInvInteraction && !unhandledInvButton.isDisabled) return true;
  if (!provideInvInteraction) return false;
  RuntimeInventory* inventory = KickStarter::runtimeInventory();
  const int id = inventory ? inventory->GetItemID(item) : -1;
  for (const Button& button : invButtons)
    if (!button.isDisabled && button.invID == id) return true;
  return false;
}

// --- Cycling ----------------------------------------------------------------------------------------------

int Hotspot::GetNumInteractions(int numInv) const {
  int enabled = 0;
  for (const Button& button : useButtons)
    if (!button.isDisabled) ++enabled;
  // Disabled use buttons are left out, so this is a count of choices and not the upper end of the
  // cycling indices, which keep their gaps.
  return enabled + numInv;
}

// Indices 0 to n - 1 are use buttons and the next numInv are inventory interactions. With three
// use buttons, the middle one disabled, and two inventory interactions, the cycle runs 0, 2, 3, 4
// and back to 0.
int Hotspot::GetNextInteraction(int i, int numInv) const {
  const int n = static_cast<int>(useButtons.size());
  if (i >= n) return i >= n + numInv - 1 ? FindFirstEnabledInteraction() : i + 1;
  // A single interaction has no use buttons to cycle through, so the search starts at the first
  // inventory index.
  int j = IsSingleInteraction() ? n : i + 1;
  for (; j < n; ++j)
    if (!useButtons[static_cast<std::size_t>(j)].isDisabled) return j;
  return j >= n + numInv ? FindFirstEnabledInteraction() : j;
}

// Walks the numbering of GetNextInteraction backwards: with three use buttons, the middle one
// disabled, and two inventory interactions, it gives 4, 3, 2, 0 and then 4 again.
int Hotspot::GetPreviousInteraction(int i, int numInv) const {
  const int n = static_cast<int>(useButtons.size());
  if (numInv >= 1 && i > n) return i - 1;
  if (i == 0) return FindLastEnabledInteraction(numInv);
  if (i <= n) {
    // The loop stops before button 0, which is handled below: when that one is disabled, the step
    // wraps round to the end.
    for (int j = i - 1; j >= 1; --j)
      if (!useButtons[static_cast<std::size_t>(j)].isDisabled) return j;
    if (useButtons.empty()) return 0;
    return useButtons[0].isDisabled ? FindLastEnabledInteraction(numInv) : 0;
  }
  return i - 1;
}

int Hotspot::FindLastEnabledInteraction(int numInv) const {
  const int n = static_cast<int>(useButtons.size());
  // Inventory interactions come after the use buttons, so the last of them is the end whatever the
  // buttons' state: three buttons and two interactions give 4.
  if (numInv >= 1) return n + numInv - 1;
  for (int j = n - 1; j >= 0; --j)
    if (!useButtons[static_cast<std::size_t>(j)].isDisabled) return j;
  return 0;
}

// --- Names and labels -------------------------------------------------------------------------------------

std::string Hotspot::GetName(int language) const {
  // A hotspot with no name of its own goes by its object's name. The translation is looked up by
  // displayLineID, which SetName can change while lineID stays as it was.
  const std::string& name = hotspotName.empty() ? Name() : hotspotName;
  return LanguageText::Translate(name, displayLineID, language);
}

void Hotspot::SetName(const std::string& newName, int newLineID) {
  hotspotName = newName;
  // A negative line means the new name brings no translation line, and the hotspot's own is used.
  displayLineID = newLineID >= 0 ? newLineID : lineID;
}

std::string Hotspot::CursorIconLabel(int iconID, int language) const {
  const CursorManager* cursor = KickStarter::cursorManager();
  return cursor ? cursor->GetLabelFromID(iconID, language) : std::string();
}

std::string Hotspot::ComputeLabelPrefix(int language, int cursorID) const {
  const SettingsManager* settings = KickStarter::settingsManager();
  const CursorManager* cursor = KickStarter::cursorManager();
  const PX_InteractionMethod method = Method();
  RuntimeInventory* inventory = KickStarter::runtimeInventory();
  // This is non-null only when the inventory exists, which is why the held item step below may use
  // the inventory without a check.
  InvItem* item = SelectedItem();
  const bool menuOn = InteractionMenuIsOn();
  PlayerInteraction* interaction = KickStarter::playerInteraction();
  const int index = interaction ? interaction->GetActiveUseButtonIndex() : -1;
  const int useCount = static_cast<int>(useButtons.size());
  const bool cyclingMenu = method == PX_InteractionMethod::ChooseHotspotThenInteraction && settings &&
                           settings->selectInteractions == SelectInteractions::CyclingMenuAndClickingHotspot;

  // 1. The cursor icon the label speaks of.
  int iconID = cursorID;
  // Any negative ID asks the cursor for its icon, but only -1 lets a single interaction name its
  // own icon first. An ID of 0 or more is taken as it is.
  if (cursorID < 0) {
    if (cursorID == -1 && IsSingleInteraction() && item == nullptr &&
        method != PX_InteractionMethod::ContextSensitive)
      iconID = GetFirstUseIcon();
    else
      iconID = SelectedCursorID();
  }

  // 2. A held item speaks for itself.
  if (item && cursor && cursor->inventoryHandling != InventoryHandling::ChangeCursor)
    return inventory->GetHotspotPrefixLabel(item, language, true);

  // 3. A cycling menu on an inventory interaction sets how the item is applied.
  if (cyclingMenu && item == nullptr && index >= useCount && menuOn && inventory) {
    // With two use buttons, index 3 means the second inventory interaction, k = 1. Although this
    // method is const, it changes the inventory's mode here, so asking for a label has an effect
    // outside the hotspot.
    const int k = index - useCount;
    if (k < static_cast<int>(invButtons.size()) &&
        inventory->GetItem(invButtons[static_cast<std::size_t>(k)].invID))
      inventory->SetSelectItemMode(invButtons[static_cast<std::size_t>(k)].selectItemMode);
  }

  // 4. The interaction's words.
  std::string prefix;
  if (cursor && cursor->addHotspotPrefix) {
    if (method == PX_InteractionMethod::ContextSensitive) {
      // A context-sensitive click runs the first enabled use button, so its icon gives the word; a
      // held item suppresses it.
      if (provideUseInteraction && item == nullptr) prefix = CursorIconLabel(GetFirstUseIcon(), language);
    } else if (!cyclingMenu) {
      prefix = CursorIconLabel(iconID, language);
    } else if (menuOn && index >= 0) {
      // A null button means that the index lies past the use buttons, and the branch below then
      // reads it as an inventory index.
      if (const Button* button = GetUseButtonAt(index)) {
        prefix = CursorIconLabel(button->iconID, language);
      } else if (index >= useCount && inventory) {
        const int k = index - useCount;
        if (k < static_cast<int>(invButtons.size()))
          prefix = inventory->GetHotspotPrefixLabel(
              inventory->GetItem(invButtons[static_cast<std::size_t>(k)].invID), language, true);
      }
    } else if (!menuOn && IsSingleInteraction() && provideUseInteraction && item == nullptr) {
      // With the menu closed there is no active choice to name, but a single interaction is known
      // in advance.
      prefix = CursorIconLabel(GetFirstUseIcon(), language);
    }
  }
  // An empty prefix goes on to the walk words. That happens when prefixes are turned off, when
  // nothing is chosen, or when the icon has no label.
  if (!prefix.empty()) return prefix;

  // 5. Nothing chosen: the walk prefix.
  const bool contextUse = method == PX_InteractionMethod::ContextSensitive && GetFirstUseButton() != nullptr;
  // The walk prefix needs an idle cursor: no icon asked for or selected, no held item, no open
  // interaction menu and no context-sensitive use.
  if (cursorID == -1 && iconID == -1 && item == nullptr && cursor && cursor->addWalkPrefix && !menuOn &&
      !contextUse)
    return cursor->walkPrefix.GetLabel(language);
  return {};
}

// Returns a reference to the hotspot's own string, whose text can change with the next call; a
// caller that wants to keep the label, or to compare two languages, must copy it.
const std::string& Hotspot::GetFullLabel(int language, int cursorID) {
  const SettingsManager* settings = KickStarter::settingsManager();
  StateHandler* handler = KickStarter::stateHandler();
  if (handler && handler->GetGameState() == GameState::DialogOptions &&
      !(settings && (settings->allowInventoryInteractionsDuringConversations ||
                     settings->allowGameplayDuringConversations))) {
    label_.clear();
    // The kept parts no longer match the emptied label. Without this reset, the same prefix and
    // name after the conversation would return the empty text.
    labelBuilt_ = false;
    return label_;
  }
  std::string prefix = ComputeLabelPrefix(language, cursorID);
  std::string name = GetName(language);
  // The parts are worked out on each call, since cursor, item, menu and language may have changed;
  // only the joining is saved when they are the same.
  if (labelBuilt_ && prefix == labelPrefix_ && name == labelName_) return label_;
  labelBuilt_ = true;
  labelPrefix_.swap(prefix);
  labelName_.swap(name);
  LanguageText::CombineLanguageString(labelPrefix_, labelName_, true, label_);
  return label_;
}

// --- On and off -------------------------------------------------------------------------------------------

bool Hotspot::IsOnLayer(const std::string& layerName) const {
  const int index = GetWorld().LayerIndex(layerName);
  // A layer that does not exist yet simply does not match; unlike MoveToLayer, this check defines
  // nothing.
  return index >= 0 && GetObject().Layer() == index;
}

bool Hotspot::IsOnDeactivatedLayer() const {
  // The index is kept once found, while a failed search is repeated, because MoveToLayer may
  // define the layer later. A change of the layer's name in the settings has no effect after the
  // first success.
  if (deactivatedLayerIndex_ < 0) deactivatedLayerIndex_ = GetWorld().LayerIndex(DeactivatedLayer());
  return deactivatedLayerIndex_ >= 0 && GetObject().Layer() == deactivatedLayerIndex_;
}

void Hotspot::MoveToLayer(const std::string& layerName) {
  const int index = GetWorld().DefineLayer(layerName);
  if (index < 0) {
    PXDebug::LogWarning(
        "Cannot move Hotspot '" + Name() + "' to layer '" + layerName + "': no layer is free.", &GetObject());
    // The hotspot stays on its present layer, so a failed move leaves it as pickable as it was.
    return;
  }
  GetObject().SetLayer(index);
}

void Hotspot::TurnOn(bool manualSet) {
  // The last proximity result picks the layer, so a hotspot outside the player's trigger comes
  // back on the distant layer and not as one within reach.
  MoveToLayer(tooFarAway_ ? DistantLayer() : HotspotLayer());
  if (!manualSet) return;
  // The event is sent only on a real change, and before isOn_ takes its new value, so a handler
  // that looks at the state still sees the old one.
  if (!isOn_)
    if (EventManager* events = KickStarter::eventManager()) events->Call_OnTurnHotspot(this, true);
  isOn_ = true;
  // This has to follow the assignment above, since LimitToCamera reads isOn_. It can take the
  // hotspot straight off the layer again when another camera is attached.
  if (MainCamera* main = KickStarter::mainCamera()) LimitToCamera(main->GetAttachedCamera());
}

void Hotspot::TurnOff(bool manualSet) {
  MoveToLayer(DeactivatedLayer());
  // Turning off for a camera limit stops here and leaves isOn_ alone, so LimitToCamera can bring
  // the hotspot back later.
  if (!manualSet) return;
  if (isOn_)
    if (EventManager* events = KickStarter::eventManager()) events->Call_OnTurnHotspot(this, false);
  isOn_ = false;
  // The detector is told directly, so that it cannot go on offering this hotspot as the nearest or
  // the selected one.
  if (Player* player = KickStarter::player())
    if (DetectHotspots* detector = player->HotspotDetector()) detector->ForceRemoveHotspot(this);
}

bool Hotspot::IsOn() const {
  if (IsDestroyed()) return false;
  // Both signs are needed: a hotspot taken away by its camera limit is on the deactivated layer
  // but still counts as on.
  return !(IsOnDeactivatedLayer() && !isOn_);
}

void Hotspot::LimitToCamera(_Camera* camera) {
  if (!limitToCamera.Get() || camera == nullptr) return;
  // The calls pass false, so isOn_ and the events are untouched: a hotspot turned off by hand
  // stays off even when its camera becomes the active one.
  if (camera == limitToCamera.Get() && isOn_)
    TurnOn(false);
  else
    TurnOff(false);
}

bool Hotspot::PlayerIsWithinBoundary() const {
  InteractiveBoundary* boundary = interactiveBoundary.Get();
  // A hotspot with no boundary is open from anywhere, and without a player there is nobody to keep
  // out.
  if (boundary == nullptr || KickStarter::player() == nullptr) return true;
  return boundary->PlayerIsPresent();
}

void Hotspot::PlaceOnHotspotLayer() {
  if (IsOnLayer(DistantLayer())) MoveToLayer(HotspotLayer());
}

void Hotspot::PlaceOnDistantLayer() {
  if (IsOnLayer(HotspotLayer())) MoveToLayer(DistantLayer());
}

void Hotspot::UpdateProximity(DetectHotspots* detector) {
  if (detector == nullptr) return;
  // The result is remembered even when the hotspot is off and no layer changes, because TurnOn
  // uses it later.
  tooFarAway_ = !detector->IsHotspotInTrigger(this);
  if (tooFarAway_)
    PlaceOnDistantLayer();
  else
    PlaceOnHotspotLayer();
}

bool Hotspot::UpdateUnhandledVisibility() {
  // With no icon selected the ID is -1, which counts as not handled, and the hotspot goes to the
  // distant layer.
  const bool handled = HasEnabledUseInteraction(SelectedCursorID());
  // Only between the hotspot and distant layers, so a hotspot that is off stays off.
  if (handled)
    PlaceOnHotspotLayer();
  else
    PlaceOnDistantLayer();
  return handled;
}

// --- Selection and highlight ------------------------------------------------------------------------------

void Hotspot::Select() {
  if (EventManager* events = KickStarter::eventManager()) events->Call_OnChangeHotspot(this, true);
  if (Highlight* glow = highlight.Get(); glow && glow->highlightWhenSelected) glow->HighlightOn();
}

void Hotspot::Deselect() {
  if (EventManager* events = KickStarter::eventManager()) events->Call_OnChangeHotspot(this, false);
  // Unlike Select, this does not look at highlightWhenSelected, so a glow turned on by other means
  // is also ended.
  if (Highlight* glow = highlight.Get()) glow->HighlightOff();
}

void Hotspot::DeselectInstant() {
  if (EventManager* events = KickStarter::eventManager()) events->Call_OnChangeHotspot(this, false);
  if (Highlight* glow = highlight.Get()) glow->HighlightOffInstant();
}

void Hotspot::ShowInteractionMenus() {
  if (PlayerMenus* menus = KickStarter::playerMenus()) menus->EnableInteractionMenus(this);
}

void Hotspot::SetProximity(bool isGameplay) {
  Highlight* glow = highlight.Get();
  if (glow == nullptr) return;
  Platform::Engine* engine = Resources::ActiveEngine();
  const std::optional<Vector2> iconPoint = GetIconScreenPosition();
  // IsOn alone is not enough, since it is also true for a hotspot that its camera limit has taken
  // away; the layer test excludes that one. Failing any of these conditions resets the glow to its
  // plain resting level.
  if (IsOn() && !IsOnDeactivatedLayer() && isGameplay && engine && iconPoint) {
    const Platform::PixelSize screen = engine->ScreenSize();
    const float diagonal = std::hypot(static_cast<float>(screen.width), static_cast<float>(screen.height));
    const Vector2 pointer = engine->Input().MousePosition();
    // A screen of no size has no distances: everything counts as far.
    const float d =
        diagonal > 0.f
            ? std::clamp(std::hypot(pointer.x - iconPoint->x, pointer.y - iconPoint->y) / diagonal, 0.f, 1.f)
            : 1.f;
    const SettingsManager* settings = KickStarter::settingsManager();
    const float factor = settings ? settings->highlightProximityFactor : 4.f;
    // The closer the pointer, the stronger the glow: with a factor of 4, a distance of a tenth of
    // the diagonal gives 1.6, and from a quarter of it onwards the result is 1.
    const float minimum = std::clamp(2.f - d * factor, 1.f, std::max(1.f, glow->maxHighlight));
    // SetMinHighlight adds the 1 back, so what it wants is the amount above the unchanged
    // brightness.
    glow->SetMinHighlight(minimum - 1.f);
  } else {
    glow->SetMinHighlight(0.f);
  }
}

// --- Icon -------------------------------------------------------------------------------------------------

bool Hotspot::UpdateIcon() {
  if (IsOnDeactivatedLayer()) {
    iconAlpha_ = 0.f;
    return false;
  }
  // This exit leaves the opacity as it was, while the other two early ones clear it.
  if (KickStarter::CameraMain() == nullptr) return false;
  // Scenes are 2D: an orthographic camera never has a hotspot behind it, and no ray is cast for occlusion.
  if (!InGameplay()) {
    iconAlpha_ = 0.f;
    return false;
  }
  const SettingsManager* settings = KickStarter::settingsManager();
  const float dt = static_cast<float>(DeltaTime());
  if (settings && settings->hideIconUnderInteractionMenu && InteractionMenuIsOn()) {
    // At 5 per second a full icon is gone in 0.2 seconds, whatever the frame rate.
    iconAlpha_ = MoveTowards(iconAlpha_, 0.f, 5.f * dt);
    return true;
  }
  const HotspotIconDisplay display = settings ? settings->hotspotIconDisplay : HotspotIconDisplay::Never;
  Highlight* glow = highlight.Get();
  switch (display) {
    case HotspotIconDisplay::ViaScriptOnly: {
      const float target = manuallyShowIcon_ ? 1.f : 0.f;
      // A speed of 2 takes half a second from hidden to full; zero or less jumps there at once,
      // which also avoids a step that would move away from the target.
      iconAlpha_ =
          manualShowIconSpeed <= 0.f ? target : MoveTowards(iconAlpha_, target, manualShowIconSpeed * dt);
      break;
    }
    case HotspotIconDisplay::OnlyWhenHighlighting:
    case HotspotIconDisplay::OnlyWhenFlashing:
      if (glow == nullptr) {
        PXDebug::LogWarning("Cannot display correct Hotspot Icon alpha on " + Name() +
                                " because it has no associated Highlight object.",
                            &GetObject());
        // The opacity keeps its last value here.
        break;
      }
      // A highlight's alpha is its intensity less 1, so an intensity of 1.6 gives 0.6. The flash
      // variant takes the present opacity as input, since it eases that down between flashes.
      iconAlpha_ = display == HotspotIconDisplay::OnlyWhenHighlighting ? glow->GetHighlightAlpha()
                                                                       : glow->GetFlashAlpha(iconAlpha_);
      break;
    case HotspotIconDisplay::Always:
      iconAlpha_ = 1.f;
      break;
    case HotspotIconDisplay::Never:
      iconAlpha_ = 0.f;
      break;
  }
  return true;
}

void Hotspot::SetIconVisibility(bool makeVisible, float speed) {
  manuallyShowIcon_ = makeVisible;
  manualShowIconSpeed = speed;
}

const CursorIcon* Hotspot::GetMainIcon() {
  // The icon found first is kept as a copy, so later changes to the buttons or to the cursor
  // manager do not show. A failed search is not kept and runs again on the next call.
  if (mainIcon_) return &*mainIcon_;
  const CursorManager* cursor = KickStarter::cursorManager();
  if (cursor == nullptr) return nullptr;
  int id = -1;
  // The order decides when several would fit: the single use button, then the examine button, then
  // the first enabled entry of useButtons.
  if (provideUseInteraction && useButton.iconID >= 0 && !useButton.isDisabled)
    id = useButton.iconID;
  else if (provideLookInteraction && lookButton.iconID >= 0 && !lookButton.isDisabled)
    id = lookButton.iconID;
  else if (provideUseInteraction)
    id = GetFirstUseIcon();
  if (const CursorIcon* icon = cursor->GetCursorIconFromID(id)) mainIcon_ = *icon;
  return mainIcon_ ? &*mainIcon_ : nullptr;
}

const Platform::Collider2D* Hotspot::Collider() const {
  const Platform::Collider2D* kept = collider_.Get();
  // The collider is looked up again when the kept one is gone. When there is none, the search is
  // repeated on each call, so one added later is found.
  if (kept != nullptr && !kept->IsDestroyed()) return kept;
  Platform::Collider2D* found = GetComponent<Platform::Collider2D>();
  collider_ = found;
  return found;
}

std::optional<Vector3> Hotspot::ColliderCentre() const {
  const Platform::Collider2D* collider = Collider();
  if (collider == nullptr) return std::nullopt;
  const Vector2 centre = collider->Bounds().Center();
  // A 2D collider has no depth, so the object's own z is used.
  return Vector3{centre.x, centre.y, GetTransform().Position().z};
}

Vector3 Hotspot::GetIconPosition(bool inLocalSpace) const {
  const Vector3 origin = GetTransform().Position();
  Vector3 point = origin;
  // A centre point set by the designer wins over the collider's middle, and the object's position
  // is the last resort.
  if (Transform* centre = centrePoint.Get())
    point = centre->Position();
  else if (std::optional<Vector3> bounds = ColliderCentre())
    point = *bounds;
  // The local form is only the offset from the object's position; rotation and scale are not taken
  // out.
  return inLocalSpace ? point - origin : point;
}

std::optional<Vector2> Hotspot::GetIconScreenPosition() const {
  Platform::Camera* camera = KickStarter::CameraMain();
  Platform::Engine* engine = Resources::ActiveEngine();
  if (camera == nullptr || engine == nullptr) return std::nullopt;
  return camera->WorldToScreenPoint(GetIconPosition(false), engine->ScreenSize());
}

const Platform::Texture* Hotspot::IconTexture(Platform::Engine& engine, const SettingsManager& settings) {
  std::string_view path;
  if (settings.hotspotIcon == HotspotIcon::Texture) {
    path = settings.hotspotIconTexture.path;
  } else if (const CursorIcon* icon = GetMainIcon()) {
    path = icon->texture.path;
  }
  if (path.empty()) return nullptr;
  // The texture cache's root is set once, when the engine opens, so a path keeps naming the same texture.
  Platform::Renderer2D* renderer = engine.Renderer();
  if (renderer == nullptr) return nullptr;  // not open: nothing is drawn yet
  // The texture is fetched again when the path changes, for example after a switch of icon
  // settings, and also as long as the last fetch gave null.
  if (iconTexture_ == nullptr || path != iconTexturePath_) {
    iconTexture_ = renderer->Textures().Get(path);
    iconTexturePath_ = path;
  }
  return iconTexture_;
}

void Hotspot::DrawHotspotIcon(bool inWorldSpace) {
  if (inWorldSpace)
    DrawWorldIcon();
  else
    DrawScreenIcon();
}

void Hotspot::DrawScreenIcon() {
  if (iconAlpha_ <= 0.f) return;
  Platform::Engine* engine = Resources::ActiveEngine();
  const std::optional<Vector2> point = GetIconScreenPosition();
  if (engine == nullptr || !point) return;
  const Platform::PixelSize screen = engine->ScreenSize();
  // The test is on the icon's centre: once that leaves the screen the icon is not drawn, even if
  // part of it would still be visible.
  if (point->x < 0.f || point->y < 0.f || point->x > screen.width || point->y > screen.height) return;
  // A sprite left from drawing in the world has to go, or the icon would show twice. Dropping the
  // reference lets DrawWorldIcon make a new one later.
  if (Platform::SpriteRenderer* renderer = iconRenderer_.Get()) {
    GetWorld().Destroy(renderer->GetObject());
    iconRenderer_ = nullptr;
  }
  const SettingsManager* settings = KickStarter::settingsManager();
  if (settings == nullptr) return;
  const Platform::Texture* texture = IconTexture(*engine, *settings);
  if (texture == nullptr) return;
  // The size is a share of the screen's width: 0.05 on a 1000 by 600 screen is 50 pixels, and a
  // point at (400, 300) then gives a square with its left at 375 and its top at 275.
  const float side = settings->hotspotIconSize * static_cast<float>(screen.width);
  // Screen points count from the bottom; drawing from the top.
  const Platform::Rect rect{point->x - side / 2.f, static_cast<float>(screen.height) - point->y - side / 2.f,
                            side, side};
  engine->Immediate().DrawTexture(rect, texture, Platform::ScaleMode::Fit,
                                  Color::White().WithAlpha(iconAlpha_));
}

void Hotspot::DrawWorldIcon() {
  Platform::Engine* engine = Resources::ActiveEngine();
  const SettingsManager* settings = KickStarter::settingsManager();
  if (engine == nullptr || settings == nullptr) return;
  Platform::SpriteRenderer* renderer = iconRenderer_.Get();
  // Scale, sorting and sprite are set only when the object is made; later calls just move it and
  // set its opacity. A change to those settings therefore shows only after the sprite has been
  // destroyed and made again.
  if (renderer == nullptr) {
    Object& icon = GetWorld().CreateObject(Name() + " - icon", &GetObject().GetScene());
    renderer = icon.AddComponent<Platform::SpriteRenderer>();
    const float scale = settings->hotspotIconSize * 25.f;
    icon.GetTransform().SetLocalScale({scale, scale, scale});
    if (!iconSortingLayer.empty()) renderer->sortingLayer = iconSortingLayer;
    renderer->sortingOrder = iconSortingOrder;
    if (settings->hotspotIcon == HotspotIcon::Texture) {
      renderer->sprite = settings->hotspotIconTexture.path;
    } else if (const CursorIcon* main = GetMainIcon()) {
      renderer->sprite = main->texture.path;
    }
    iconRenderer_ = renderer;
  }
  // Orthographic 2D cameras look straight along the z axis, so the sprite already faces the camera.
  renderer->GetTransform().SetPosition(GetIconPosition(false));
  renderer->color.a = iconAlpha_;
}

// --- Script entry points ----------------------------------------------------------------------------------

void Hotspot::RunExamineInteraction() {
  if (!provideLookInteraction) return;
  if (PlayerInteraction* interaction = KickStarter::playerInteraction()) interaction->ExamineHotspot(this);
}

void Hotspot::RunUseInteraction(int iconID) {
  // Only the list of use buttons is looked at; whether the icon has a button is left to
  // UseHotspot, which gets -1 for any negative ID.
  if (useButtons.empty()) return;
  if (PlayerInteraction* interaction = KickStarter::playerInteraction())
    interaction->UseHotspot(this, std::max(-1, iconID));
}

void Hotspot::RunInventoryInteraction(int invID) {
  RuntimeInventory* inventory = KickStarter::runtimeInventory();
  // A negative ID means the item now selected. When that cannot be found either, nothing runs.
  if (invID < 0) invID = inventory ? inventory->GetItemID(inventory->SelectedItem()) : -1;
  if (invID < 0) return;
  if (PlayerInteraction* interaction = KickStarter::playerInteraction())
    interaction->UseInventoryOnHotspot(this, invID);
}

void Hotspot::RunInventoryInteraction(InvItem* item) {
  RuntimeInventory* inventory = KickStarter::runtimeInventory();
  // A null item, or no inventory, is passed on as -1, which the other overload takes as the
  // selected item.
  RunInventoryInteraction(item && inventory ? inventory->GetItemID(item) : -1);
}

// --- Life cycle and data ----------------------------------------------------------------------------------

void Hotspot::MigrateOldUseButton() {
  const SettingsManager* settings = KickStarter::settingsManager();
  // The single use button is moved to the list only for context-sensitive games, and only when it
  // was changed from its defaults.
  if (settings == nullptr || settings->interactionMethod != PX_InteractionMethod::ContextSensitive) return;
  if (!useButton.IsButtonModified()) return;
  Button moved;
  moved.CopyButton(useButton);
  useButtons.push_back(moved);
  // The old button is emptied once copied, so that its interaction exists in one place;
  // GetMainIcon would otherwise still look at it first.
  useButton = Button{};
  provideUseInteraction = true;
  PXDebug::Log(
      "Hotspot '" + GetObject().Name() +
          "' has been temporarily upgraded - please view its Inspector when the game ends and save the "
          "scene.",
      &GetObject());
}

void Hotspot::Created() {
  Super::Created();
  // This goes before the line below, because it may add the first use button and so change which
  // index is the first enabled one.
  MigrateOldUseButton();
  lastInteractionIndex = FindFirstEnabledInteraction();
  // The display line starts from the hotspot's own line on each creation, whatever value was read
  // for it.
  displayLineID = lineID;
  // The stored flag is put into effect here. Only the layer is moved, with no event and no call to
  // the detector, since nothing has changed during play.
  if (!isOn_) MoveToLayer(DeactivatedLayer());
}

void Hotspot::Destroyed() {
  // The world icon is an object of its own, so it has to be destroyed together with the hotspot or
  // it would stay in the scene.
  if (Platform::SpriteRenderer* renderer = iconRenderer_.Get()) GetWorld().Destroy(renderer->GetObject());
  Super::Destroyed();
}

void Hotspot::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, interactionSource, limitToCamera, interactiveBoundary, hotspotName);
  v.RecordID("lineID", lineID, RecordKinds::kSpeechLine);
  PX_FIELDS(v, highlight, walkToMarker, centrePoint, provideUseInteraction, useButton, useButtons, oneClick,
            provideLookInteraction, lookButton, provideInvInteraction, invButtons,
            provideUnhandledUseInteraction, provideUnhandledInvInteraction, unhandledUseButton,
            unhandledInvButton, drawGizmos, lastInteractionIndex, displayLineID, iconSortingLayer,
            iconSortingOrder, doubleClickingHotspot, playerTurnsHead, manualShowIconSpeed);
  v.Value("isOn", isOn_);
}

void Hotspot::FieldsRead(std::vector<Platform::ReadProblem>& problems) {
  Super::FieldsRead(problems);
  // The replacement for a negative proximity is what a newly made Button has, so it follows that
  // type's default.
  const float fallback = Button().proximity;
  auto check = [&](Button& button, const std::string& pointer) {
    KeepNonNegative(button.proximity, fallback, pointer + "/proximity", problems);
  };
  check(useButton, "/useButton");
  check(lookButton, "/lookButton");
  check(unhandledUseButton, "/unhandledUseButton");
  check(unhandledInvButton, "/unhandledInvButton");
  // The index goes into the reported path, so a problem in the third use button is listed under
  // /useButtons/2/proximity.
  for (std::size_t i = 0; i < useButtons.size(); ++i)
    check(useButtons[i], "/useButtons/" + std::to_string(i));
  for (std::size_t i = 0; i < invButtons.size(); ++i)
    check(invButtons[i], "/invButtons/" + std::to_string(i));
}

void Hotspot::RegisterMethods(Platform::MethodTable<Hotspot>& methods) {
  // The casts pick one overload by its signature: here the forms of TurnOn and TurnOff that take
  // no argument, since a bare name would be ambiguous.
  methods.Add("TurnOn", static_cast<void (Hotspot::*)()>(&Hotspot::TurnOn));
  methods.Add("TurnOff", static_cast<void (Hotspot::*)()>(&Hotspot::TurnOff));
  methods.Add("RunExamineInteraction", &Hotspot::RunExamineInteraction);
  methods.Add("RunUseInteraction", static_cast<void (Hotspot::*)(int)>(&Hotspot::RunUseInteraction));
}

}  // namespace PX
