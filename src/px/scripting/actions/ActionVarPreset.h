#pragma once
// "Variable: Assign preset": gives the global variables, or the scene's local variables, the values of one
// of their presets. Variables the preset does not name keep theirs; no variable reports a change, but
// the action-list manager is told, so the scene's on-variable-change list can run.

#include <memory>

#include "px/scripting/Action.h"
#include "px/scripting/VariableLocation.h"

namespace PX {

class ActionVarPreset : public Action {
  PX_ACTION(ActionVarPreset, Action)

  VariableLocation location = VariableLocation::Global;  // Global or Local
  int presetID = 0;
  int presetParameterID = -1;       // an Integer parameter overriding presetID
  bool ignoreOptionLinked = false;  // Global: variables linked to the options keep their values

  ActionVarPreset();
  static std::unique_ptr<ActionVarPreset> CreateNew(VariableLocation location, int presetID);

  void AssignParentList(ActionList* list) override;
  void AssignValues(Parameters parameters) override;
  float Run() override;

  void VisitFields(FieldVisitor& v) override;

 private:
  bool AssignGlobal();
  bool AssignLocal();

  int runtimePresetID_ = 0;
  Ref<LocalVariables> localVariables_;
};

}  // namespace PX
