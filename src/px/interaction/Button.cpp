/*
 * Tells a filled-in button from a fresh one, copies settings between buttons and builds the label
 * for a button on a hotspot. The label's prefix comes from the cursor manager or the inventory,
 * whichever suits the interaction type the hotspot reports for this button.
 */
#include "px/interaction/Button.h"

#include <cmath>

#include "px/core/KickStarter.h"
#include "px/core/LanguageText.h"
#include "px/core/RecordKinds.h"
#include "px/interaction/CursorManager.h"
#include "px/interaction/Hotspot.h"
#include "px/interaction/Interaction.h"
#include "px/inventory/RuntimeInventory.h"
#include "px/scripting/ActionListAsset.h"

namespace PX {

bool Button::IsButtonModified() const {
  // The tolerance keeps a proximity such as 1.000001 counting as the default 1.
  return interaction.Get() != nullptr || !assetFile.path.empty() || customScriptObject.Get() != nullptr ||
         !customScriptFunction.empty() || isDisabled || playerAction != PlayerAction::DoNothing ||
         setProximity || std::fabs(proximity - 1.f) > 1e-5f || faceAfter || isBlocking;
}

void Button::CopyButton(const Button& other) {
  // The assignment below overwrites the whole struct, so the mode is set aside first and put back
  // after.
  const SelectItemMode keep = selectItemMode;
  *this = other;
  selectItemMode = keep;
}

std::string Button::GetFullLabel(const Hotspot* hotspot, int language) const {
  if (hotspot == nullptr) return {};
  std::string prefix;
  const CursorManager* cursor = KickStarter::cursorManager();
  switch (hotspot->GetButtonInteractionType(this)) {
    case HotspotInteractionType::Examine:
      // Examine takes the shared look cursor's label, while Use takes the one for this button's
      // own iconID. Without the manager the prefix stays empty.
      if (cursor) prefix = cursor->GetLabelFromID(cursor->lookCursor_ID, language);
      break;
    case HotspotInteractionType::Use:
      if (cursor) prefix = cursor->GetLabelFromID(iconID, language);
      break;
    case HotspotInteractionType::Inventory:
      if (RuntimeInventory* inventory = KickStarter::runtimeInventory())
        prefix = inventory->GetHotspotPrefixLabel(inventory->GetItem(invID), language, true);
      break;
    default:
      break;
  }
  return LanguageText::CombineLanguageString(prefix, hotspot->GetName(language), true);
}

void Button::VisitFields(FieldVisitor& v) {
  PX_FIELDS(v, interaction, assetFile, customScriptObject, customScriptFunction, isDisabled);
  // These two pass the kind of record they refer to along with the number, unlike the plain
  // integers in PX_FIELDS.
  v.RecordID("invID", invID, RecordKinds::kInventoryItem);
  v.RecordID("iconID", iconID, RecordKinds::kCursorIcon);
  PX_FIELDS(v, selectItemMode, playerAction, setProximity, proximity, faceAfter, isBlocking, parameterID,
            invParameterID);
}

}  // namespace PX
