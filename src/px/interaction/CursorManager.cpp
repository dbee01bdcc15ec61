#include "px/interaction/CursorManager.h"

#include "px/scripting/ActionListAsset.h"

namespace PX {

const CursorIcon* CursorManager::GetCursorIconFromID(int id) const {
  for (const CursorIcon& icon : cursorIcons)
    if (icon.id == id) return &icon;
  return nullptr;
}

std::string CursorManager::GetLabelFromID(int id, int language) const {
  const CursorIcon* icon = GetCursorIconFromID(id);
  return icon ? icon->GetLabel(language) : std::string();
}

void CursorManager::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, cursorRendering, allowWalkCursor, addWalkPrefix, walkPrefix, addHotspotPrefix,
            leftClickExamine, inventoryHandling, hotspotPrefix1, hotspotPrefix2, hotspotPrefix3,
            hotspotPrefix4, cursorIcons, unhandledCursorInteractions, passUnhandledHotspotAsParameter,
            lookUseCursorAction, lookCursor_ID);
}

}  // namespace PX
