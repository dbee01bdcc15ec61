#pragma once
// A set of the eight managers that can be copied into References at once.

#include <string>

#include "px/core/References.h"

namespace PX {

class ManagerPackage : public Reflected {
  PX_TYPE(ManagerPackage, Reflected)

  std::string name = "ManagerPackage";
  AssetRef<ActionsManager> actionsManager;
  AssetRef<SceneManager> sceneManager;
  AssetRef<SettingsManager> settingsManager;
  AssetRef<InventoryManager> inventoryManager;
  AssetRef<VariablesManager> variablesManager;
  AssetRef<SpeechManager> speechManager;
  AssetRef<CursorManager> cursorManager;
  AssetRef<MenuManager> menuManager;

  // All eight are set.
  bool IsFullyAssigned() const;
  // Copies each manager that is set into `references` and logs how many were copied.
  void AssignManagers(References* references) const;

  void VisitFields(FieldVisitor& v) override;
};

}  // namespace PX
