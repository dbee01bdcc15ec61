/*
 * Tests, copies and visits the eight manager references. AllSet, CopySetInto and VisitManagers
 * each name the fields one by one, so a manager added to the set has to be added to all three.
 */
#include "px/core/ManagerSet.h"

namespace PX {

namespace {
// Either a path or a pointer is enough, so a reference that so far has only its path counts as
// set.
bool IsSet(const Platform::AssetSlot& slot) {
  return !slot.path.empty() || slot.ptr;
}

template <class T>
int CopyIfSet(const AssetRef<T>& from, AssetRef<T>& to) {
  if (!IsSet(from)) return 0;
  to = from;
  return 1;
}
}  // namespace

bool ManagerSet::AllSet() const {
  return IsSet(actionsManager) && IsSet(sceneManager) && IsSet(settingsManager) && IsSet(inventoryManager) &&
         IsSet(variablesManager) && IsSet(speechManager) && IsSet(cursorManager) && IsSet(menuManager);
}

// Each call gives 1 or 0, so the sum is the count: with two managers set it is 2.
int ManagerSet::CopySetInto(ManagerSet& to) const {
  return CopyIfSet(actionsManager, to.actionsManager) + CopyIfSet(sceneManager, to.sceneManager) +
         CopyIfSet(settingsManager, to.settingsManager) + CopyIfSet(inventoryManager, to.inventoryManager) +
         CopyIfSet(variablesManager, to.variablesManager) + CopyIfSet(speechManager, to.speechManager) +
         CopyIfSet(cursorManager, to.cursorManager) + CopyIfSet(menuManager, to.menuManager);
}

void ManagerSet::VisitManagers(FieldVisitor& v) {
  PX_FIELDS(v, actionsManager, sceneManager, settingsManager, inventoryManager, variablesManager,
            speechManager, cursorManager, menuManager);
}

}  // namespace PX
