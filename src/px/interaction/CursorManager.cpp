/*
 * Looks up cursor icons by ID and decides what runs when an icon is used on a hotspot that has no
 * button for it. The settings first decide whether such use is allowed; then the icon's position
 * in its list picks the action list at the same position in the other. Once the record has been
 * read, its icons are published under their IDs and labels.
 */
#include "px/interaction/CursorManager.h"

#include "platform/base/Runtime.h"
#include "platform/data/RecordLabels.h"
#include "px/core/KickStarter.h"
#include "px/core/RecordKinds.h"
#include "px/core/SettingsManager.h"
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

bool CursorManager::AllowUnhandledIcons() const {
  const SettingsManager* settings = KickStarter::settingsManager();
  if (!settings) return false;
  switch (settings->interactionMethod) {
    case PX_InteractionMethod::ChooseInteractionThenHotspot:
      return true;
    case PX_InteractionMethod::ChooseHotspotThenInteraction:
      // With the hotspot chosen first, both conditions must hold: cycling the cursor rules
      // unhandled icons out even when nothing is hidden.
      return settings->selectInteractions != SelectInteractions::CyclingCursorAndClickingHotspot &&
             !autoHideInteractionIcons;
    default:
      return false;
  }
}

const ActionListAsset* CursorManager::GetUnhandledInteraction(int id) const {
  if (!AllowUnhandledIcons()) return nullptr;
  // The lists may differ in length: with four icons and two unhandled lists, the last two icons
  // give null.
  for (std::size_t i = 0; i < cursorIcons.size() && i < unhandledCursorInteractions.size(); ++i)
    if (cursorIcons[i].id == id) return ActionListAsset::Resolve(unhandledCursorInteractions[i]);
  return nullptr;
}

void CursorManager::FieldsRead(std::vector<Platform::ReadProblem>&) {
  RecordKinds::Publish(RecordKinds::kCursorIcon, cursorIcons, &CursorIcon::id, &CursorIcon::label);
}

void CursorManager::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, cursorRendering, allowWalkCursor, addWalkPrefix, walkPrefix, addHotspotPrefix,
            leftClickExamine, inventoryHandling, hotspotPrefix1, hotspotPrefix2, hotspotPrefix3,
            hotspotPrefix4, cursorIcons, unhandledCursorInteractions, passUnhandledHotspotAsParameter,
            lookUseCursorAction, lookCursor_ID);
  PX_FIELDS(v, autoHideInteractionIcons);
  PX_FIELDS(v, allowIconInput);
}

}  // namespace PX
