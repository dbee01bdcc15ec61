#include "px/core/ManagerPackage.h"

#include "px/core/PXDebug.h"

namespace PX {

namespace {
template <class T>
bool CopyIfSet(const AssetRef<T>& from, AssetRef<T>& to) {
  if (from.path.empty() && !from.ptr) return false;
  to = from;
  return true;
}
}  // namespace

bool ManagerPackage::IsFullyAssigned() const {
  auto set = [](const Platform::AssetSlot& a) { return !a.path.empty() || a.ptr; };
  return set(actionsManager) && set(sceneManager) && set(settingsManager) && set(inventoryManager) &&
         set(variablesManager) && set(speechManager) && set(cursorManager) && set(menuManager);
}

void ManagerPackage::AssignManagers(References* references) const {
  if (!references) {
    PXDebug::LogError("Can't assign managers - no References file found in Resources folder.");
    return;
  }
  int copied = 0;
  copied += CopyIfSet(actionsManager, references->actionsManager);
  copied += CopyIfSet(sceneManager, references->sceneManager);
  copied += CopyIfSet(settingsManager, references->settingsManager);
  copied += CopyIfSet(inventoryManager, references->inventoryManager);
  copied += CopyIfSet(variablesManager, references->variablesManager);
  copied += CopyIfSet(speechManager, references->speechManager);
  copied += CopyIfSet(cursorManager, references->cursorManager);
  copied += CopyIfSet(menuManager, references->menuManager);
  if (copied == 0) {
    PXDebug::Log(name + " No Mangers assigned.");
  } else {
    PXDebug::Log(name + " - (" + std::to_string(copied) +
                 (copied == 1 ? ") Manager assigned." : ") Managers assigned."));
  }
}

void ManagerPackage::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, name, actionsManager, sceneManager, settingsManager, inventoryManager, variablesManager,
            speechManager, cursorManager, menuManager);
}

}  // namespace PX
