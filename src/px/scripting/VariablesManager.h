#pragma once
// The variables manager record: the global variables as designed, their presets and the shared sets of
// pop-up labels. The run works on copies (RuntimeVariables); this record is not changed during play.

#include <vector>

#include "px/core/Framework.h"
#include "px/scripting/GVar.h"
#include "px/scripting/PopUpLabelData.h"
#include "px/scripting/VarPreset.h"

namespace PX {

class VariablesManager : public Reflected {
  PX_TYPE(VariablesManager, Reflected)

  std::vector<GVar> vars;
  std::vector<VarPreset> varPresets;
  bool updateRuntime = true;  // tools: apply edits made during play to the running copies
  std::vector<PopUpLabelData> popUpLabelData;

  // The first with that ID; null when there is none.
  const GVar* GetVariable(int id) const;
  const PopUpLabelData* GetPopUpLabelData(int id) const;
  const VarPreset* GetPreset(int id) const;

  void VisitFields(FieldVisitor& v) override {
    Super::VisitFields(v);
    PX_FIELDS(v, vars, varPresets, updateRuntime, popUpLabelData);
  }
};

}  // namespace PX
