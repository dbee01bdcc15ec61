#pragma once
// The eight configuration records ("managers"), each named by its data file, possibly none. References
// and manager packages both hold a set.

#include "px/core/Framework.h"

namespace PX {

class ActionsManager;
class CursorManager;
class InventoryManager;
class MenuManager;
class SceneManager;
class SettingsManager;
class SpeechManager;
class VariablesManager;

class ManagerSet {
 public:
  AssetRef<ActionsManager> actionsManager;
  AssetRef<SceneManager> sceneManager;
  AssetRef<SettingsManager> settingsManager;
  AssetRef<InventoryManager> inventoryManager;
  AssetRef<VariablesManager> variablesManager;
  AssetRef<SpeechManager> speechManager;
  AssetRef<CursorManager> cursorManager;
  AssetRef<MenuManager> menuManager;

  // All eight are set.
  bool AllSet() const;
  // Copies each manager that is set into `to`; returns how many were copied.
  int CopySetInto(ManagerSet& to) const;

 protected:
  ~ManagerSet() = default;
  void VisitManagers(FieldVisitor& v);
};

}  // namespace PX
