/*
 * Gives the inventory and container kinds their lookups: the item ID for a run, the runtime
 * inventory, the player ID and the container. The two that can find nothing log a warning through
 * the action and return null, so callers must check.
 */
#include "px/scripting/actions/InventoryKindSupport.h"

#include "platform/base/NumberText.h"
#include "px/core/KickStarter.h"
#include "px/core/RecordKinds.h"
#include "px/core/SettingsManager.h"
#include "px/inventory/Container.h"
#include "px/inventory/RuntimeInventory.h"
#include "px/scripting/ParameterBinding.h"

namespace PX {

int ItemTarget::Assign(const Action& owner, Action::Parameters parameters, const char* field) const {
  // A parameter of the wrong type leaves the item at invID.
  if (owner.CheckParameterType(parameters, parameterID, {ParameterType::InventoryItem}, field))
    return ParameterBinding::AssignInvItemID(parameters, parameterID, invID);
  return invID;
}

void ItemTarget::VisitFields(FieldVisitor& v) {
  v.RecordID("invID", invID, RecordKinds::kInventoryItem);
  PX_FIELDS(v, parameterID);
}

RuntimeInventory* InventoryKindSupport::Inventory(const Action& owner) {
  RuntimeInventory* inventory = KickStarter::runtimeInventory();
  if (!inventory) owner.LogWarning("Cannot act on the inventory: there is no runtime inventory.");
  return inventory;
}

// Without a settings manager the result is -1 as well.
int InventoryKindSupport::EffectivePlayerID(int playerID) {
  const SettingsManager* settings = KickStarter::settingsManager();
  bool separate =
      settings && settings->playerSwitching == PlayerSwitching::Allow && !settings->shareInventory;
  return separate ? playerID : -1;
}

Container* InventoryKindSupport::FindContainer(const Action& owner, int constantID) {
  // Empty parameters and a parameter ID of -1 leave the constant ID as the only way to find the
  // container.
  Container* container =
      ParameterBinding::AssignFile<Container>({}, -1, constantID, static_cast<Container*>(nullptr));
  if (!container)
    owner.LogWarning("Cannot find the container with constant ID " + Platform::FormatInt(constantID) + ".");
  return container;
}

}  // namespace PX
