#pragma once
// The scene's own variables and their presets, on the scene's game engine object. They live with the
// scene; leaving it stores them, entering it again restores them. The static forms work on the current
// scene's component (or the one given); a typed getter or setter for an ID that does not exist logs
// "Variable with ID=<id> not found!" and gives 0, false, empty text or the zero vector.

#include <string>
#include <vector>

#include "px/core/Framework.h"
#include "px/scripting/GVar.h"
#include "px/scripting/VarPreset.h"

namespace PX {

class LocalVariables : public Component {
  PX_TYPE(LocalVariables, Component)

  std::vector<GVar> localVars;
  std::vector<VarPreset> varPresets;

  // Called by the state handler at start-up: the scene's variables build their translations.
  virtual void OnStart();

  // Copies the preset's values into the variables it names (no change events).
  void AssignFromPreset(const VarPreset& preset);
  void AssignFromPreset(int presetID);
  const VarPreset* GetPreset(int ID) const;
  // Takes every variable's backup (the values when a skippable cutscene begins).
  void BackupAllValues();

  // --- The current scene's variables ---
  // Null when there is none (no message).
  static GVar* GetVariable(int id, LocalVariables* component = nullptr);
  static GVar* GetVariable(const std::string& label, LocalVariables* component = nullptr);
  // Null when the scene has no LocalVariables component.
  static std::vector<GVar>* GetAllVars();

  static int GetIntegerValue(int id);
  static bool GetBooleanValue(int id);
  static std::string GetStringValue(int id, int language = 0);
  static float GetFloatValue(int id);
  static Vector3 GetVector3Value(int id);
  static std::string GetPopupValue(int id, int language = 0);

  static void SetIntegerValue(int id, int value);
  static void SetBooleanValue(int id, bool value);
  static void SetStringValue(int id, const std::string& value);
  static void SetFloatValue(int id, float value);
  static void SetVector3Value(int id, Vector3 value);
  static void SetPopupValue(int id, int value);

  void VisitFields(FieldVisitor& v) override {
    Super::VisitFields(v);
    PX_FIELDS(v, localVars, varPresets);
  }
};

}  // namespace PX
