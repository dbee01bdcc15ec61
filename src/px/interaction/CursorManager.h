#pragma once
// The cursor manager record: the cursor's icons, how it is drawn, and the words hotspot labels use.

#include <string>
#include <vector>

#include "px/core/Framework.h"
#include "px/interaction/CursorIcon.h"
#include "px/interaction/HotspotPrefix.h"

namespace PX {

class ActionListAsset;

enum class CursorRendering { Software = 0, Hardware = 1 };
PX_ENUM_NAMES(CursorRendering, Software, Hardware)

// How a selected inventory item shows: as the cursor, in the hotspot label, or both.
enum class InventoryHandling { ChangeCursor = 0, ChangeHotspotLabel = 1, ChangeCursorAndHotspotLabel = 2 };
PX_ENUM_NAMES(InventoryHandling, ChangeCursor, ChangeHotspotLabel, ChangeCursorAndHotspotLabel)

// How the use and examine icons share the cursor.
enum class LookUseCursorAction { DisplayBothSideBySide = 0, DisplayUseIcon = 1, RightClickCyclesModes = 2 };
PX_ENUM_NAMES(LookUseCursorAction, DisplayBothSideBySide, DisplayUseIcon, RightClickCyclesModes)

class CursorManager : public Reflected {
  PX_TYPE(CursorManager, Reflected)

  CursorRendering cursorRendering = CursorRendering::Software;
  // Walking: the walk icon over walkable ground, and the walk prefix in hotspot labels.
  bool allowWalkCursor = false;
  // Input buttons ("Icon_Walk", each icon's own) may choose cursor icons directly.
  bool allowIconInput = true;
  bool addWalkPrefix = false;
  HotspotPrefix walkPrefix{"Walk to"};
  // Hotspot labels get interaction words before the name.
  bool addHotspotPrefix = false;
  bool leftClickExamine = false;
  InventoryHandling inventoryHandling = InventoryHandling::ChangeCursor;
  // "Use" ... "on" ..., and "Give" ... "to" ...
  HotspotPrefix hotspotPrefix1{"Use"};
  HotspotPrefix hotspotPrefix2{"on"};
  HotspotPrefix hotspotPrefix3{"Give"};
  HotspotPrefix hotspotPrefix4{"to"};
  std::vector<CursorIcon> cursorIcons;
  // Per icon, at the same position as in cursorIcons: what runs when the icon is used on a hotspot that
  // has no button for it.
  std::vector<AssetRef<ActionListAsset>> unhandledCursorInteractions;
  bool passUnhandledHotspotAsParameter = false;
  LookUseCursorAction lookUseCursorAction = LookUseCursorAction::DisplayBothSideBySide;
  // The examine icon's ID.
  int lookCursor_ID = 0;
  // With ChooseHotspotThenInteraction, interaction icons a hotspot has no button for are hidden (so no
  // unhandled icon can be used).
  bool autoHideInteractionIcons = false;

  // The first icon with that ID; null when none has it.
  const CursorIcon* GetCursorIconFromID(int id) const;
  // That icon's label in that language; empty when no icon has the ID.
  std::string GetLabelFromID(int id, int language) const;
  // Whether icons a hotspot has no button for may still be used on it (running the unhandled lists).
  bool AllowUnhandledIcons() const;
  // The unhandled list of the icon with that ID, when unhandled icons are allowed; null when there is none.
  const ActionListAsset* GetUnhandledInteraction(int id) const;

  // Publishes the icons' labels, so that fields naming an icon may name it by label.
  void FieldsRead(std::vector<Platform::ReadProblem>& problems) override;
  void VisitFields(FieldVisitor& v) override;
};

}  // namespace PX
