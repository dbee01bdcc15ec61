#pragma once
// A place in the scene that can be examined, used or given items. It owns its buttons (one interaction
// each), its label, its on/off state, an optional highlight and an optional icon; choosing and running a
// button is player interaction's work. Its object's layer says whether the cursor finds it: the hotspot
// layer (on), the distant layer (seen only by the player's vicinity) or the deactivated layer (off).

#include <optional>
#include <string>
#include <vector>

#include "platform/world/TypeRegistry.h"
#include "px/core/RegistersWithStateHandler.h"
#include "px/interaction/Button.h"
#include "px/interaction/CursorIcon.h"

namespace PX {

class DetectHotspots;
class Highlight;
class InteractiveBoundary;
class InvItem;
class Marker;
class SettingsManager;
class _Camera;

namespace Platform {
class Collider2D;
class Engine;
class SpriteRenderer;
}  // namespace Platform

class Hotspot : public RegistersWithStateHandler<Hotspot> {
  PX_TYPE(Hotspot, RegistersWithStateHandler<Hotspot>)

  InteractionSource interactionSource = InteractionSource::InScene;
  // When set, the hotspot is only on while this camera is the active one.
  Ref<_Camera> limitToCamera;
  // When set, the player must stand inside it for the hotspot to count.
  Ref<InteractiveBoundary> interactiveBoundary;
  std::string hotspotName;  // empty: the object's name
  int lineID = -1;
  Ref<Highlight> highlight;
  Ref<Marker> walkToMarker;
  Ref<Transform> centrePoint;
  bool provideUseInteraction = false;
  Button useButton;  // the single use button of old data, moved into useButtons at creation
  std::vector<Button> useButtons;
  // One interaction only: the first enabled use button runs directly.
  bool oneClick = false;
  bool provideLookInteraction = false;
  Button lookButton;
  bool provideInvInteraction = false;
  std::vector<Button> invButtons;
  bool provideUnhandledUseInteraction = false;
  bool provideUnhandledInvInteraction = false;
  Button unhandledUseButton;
  Button unhandledInvButton;
  bool drawGizmos = true;
  int lastInteractionIndex = 0;
  int displayLineID = -1;
  std::string iconSortingLayer;
  int iconSortingOrder = 0;
  DoubleClickingHotspot doubleClickingHotspot = DoubleClickingHotspot::MakesPlayerRun;
  bool playerTurnsHead = true;
  float manualShowIconSpeed = 5.f;

  // --- Buttons ---
  const Button* GetFirstUseButton() const;
  int GetFirstUseIcon() const;
  // Index in useButtons of the first enabled button; 0 when there is none (an empty list too).
  int FindFirstEnabledInteraction() const;
  void FindFirstInteractionIndex() { lastInteractionIndex = FindFirstEnabledInteraction(); }
  const Button* GetUseButton(int iconID) const;
  const Button* GetInvButton(int invID) const;
  // The use button at that index, or none when the index is outside the list.
  const Button* GetUseButtonAt(int index) const;
  bool HasEnabledUseInteraction(int iconID) const;
  HotspotInteractionType GetButtonInteractionType(const Button* button) const;
  bool IsSingleInteraction() const;
  bool HasContextUse() const;
  bool HasContextLook() const;
  bool HasInventoryInteraction(const InvItem* item) const;

  // --- Cycling through the use buttons, then numInv inventory interactions ---
  int GetNumInteractions(int numInv) const;
  int GetNextInteraction(int i, int numInv) const;
  int GetPreviousInteraction(int i, int numInv) const;
  int FindLastEnabledInteraction(int numInv) const;

  // --- Names and labels ---
  // The name shown to the player in that language (0: the designers' own).
  virtual std::string GetName(int language) const;
  // A new name and its translation line (negative: the hotspot's own line).
  void SetName(const std::string& newName, int newLineID);
  // The label: the interaction's words and the name, in reading order. The returned text stays valid until
  // the next call; an unchanged label is not built again.
  const std::string& GetFullLabel(int language, int cursorID = -1);

  // --- On and off ---
  void TurnOn() { TurnOn(true); }
  void TurnOff() { TurnOff(true); }
  virtual void TurnOn(bool manualSet);
  virtual void TurnOff(bool manualSet);
  virtual bool IsOn() const;
  // The flag set by TurnOn and TurnOff, whatever the camera limit or distance make of the layer.
  bool GetIsOnFlag() const { return isOn_; }
  virtual void LimitToCamera(_Camera* camera);
  bool PlayerIsWithinBoundary() const;
  void PlaceOnHotspotLayer();
  void PlaceOnDistantLayer();
  virtual void UpdateProximity(DetectHotspots* detector);
  virtual bool UpdateUnhandledVisibility();

  // --- Selection and highlight ---
  void Select();
  void Deselect();
  void DeselectInstant();
  void ShowInteractionMenus();
  virtual void SetProximity(bool isGameplay);

  // --- Icon ---
  // Works out the icon's opacity for this frame; false when it may not be drawn.
  virtual bool UpdateIcon();
  virtual void DrawHotspotIcon(bool inWorldSpace);
  void SetIconVisibility(bool makeVisible, float speed = 5.f);
  float GetIconAlpha() const { return iconAlpha_; }
  const CursorIcon* GetMainIcon();
  void ResetMainIcon() { mainIcon_.reset(); }
  virtual Vector3 GetIconPosition(bool inLocalSpace = false) const;
  // Screen pixels from the bottom left, through the main camera; none without one.
  std::optional<Vector2> GetIconScreenPosition() const;
  bool IsTooFarAway() const { return tooFarAway_; }

  // --- Script entry points ---
  void RunExamineInteraction();
  void RunUseInteraction(int iconID = -1);
  void RunInventoryInteraction(int invID = -1);
  void RunInventoryInteraction(InvItem* item);

  void Created() override;
  void Destroyed() override;
  void VisitFields(FieldVisitor& v) override;
  void FieldsRead(std::vector<Platform::ReadProblem>& problems) override;
  static void RegisterMethods(Platform::MethodTable<Hotspot>& methods);

 private:
  bool IsOnLayer(const std::string& layerName) const;
  // The frame steps ask this of every hotspot: the off layer's index is looked up by name only until found.
  bool IsOnDeactivatedLayer() const;
  void MoveToLayer(const std::string& layerName);
  void MigrateOldUseButton();
  std::string ComputeLabelPrefix(int language, int cursorID) const;
  std::string CursorIconLabel(int iconID, int language) const;
  void DrawScreenIcon();
  void DrawWorldIcon();
  const Platform::Texture* IconTexture(Platform::Engine& engine, const SettingsManager& settings);
  // The centre of the object's 2D collider's bounds; none without one.
  std::optional<Vector3> ColliderCentre() const;
  // The object's first 2D collider. Components are only ever added after it, so it stays the first
  // while it lives.
  const Platform::Collider2D* Collider() const;

  bool isOn_ = true;
  bool tooFarAway_ = false;
  // A defined layer keeps its index for the run, so once found it need not be searched for again.
  mutable int deactivatedLayerIndex_ = -1;
  bool manuallyShowIcon_ = false;
  float iconAlpha_ = 0.f;
  std::optional<CursorIcon> mainIcon_;
  Ref<Platform::SpriteRenderer> iconRenderer_;
  mutable Ref<Platform::Collider2D> collider_;
  // The screen icon's texture and the path it was looked up by: the same one is drawn frame after frame.
  const Platform::Texture* iconTexture_ = nullptr;
  std::string iconTexturePath_;
  // The last label built and the parts it was built from.
  std::string label_;
  std::string labelPrefix_;
  std::string labelName_;
  bool labelBuilt_ = false;
};

}  // namespace PX
