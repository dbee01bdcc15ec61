#pragma once
// Names the eight configuration records ("managers"), each a data file, possibly none. Read from
// "References.json" on first need and kept for the run.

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

class References : public Reflected {
  PX_TYPE(References, Reflected)

  AssetRef<ActionsManager> actionsManager;
  AssetRef<SceneManager> sceneManager;
  AssetRef<SettingsManager> settingsManager;
  AssetRef<InventoryManager> inventoryManager;
  AssetRef<VariablesManager> variablesManager;
  AssetRef<SpeechManager> speechManager;
  AssetRef<CursorManager> cursorManager;
  AssetRef<MenuManager> menuManager;
  bool viewingMenuManager = false;  // used by tools only

  void VisitFields(FieldVisitor& v) override;
};

}  // namespace PX
