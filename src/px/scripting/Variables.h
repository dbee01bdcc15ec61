#pragma once
// Variables that belong to one scene object ("component variables"), for state that travels with the
// object rather than with the game or the scene.

#include <string>
#include <vector>

#include "px/core/Framework.h"
#include "px/scripting/GVar.h"

namespace PX {

class Variables : public Component {
  PX_TYPE(Variables, Component)

  std::vector<GVar> vars;

  // The first match; null when there is none. The typed forms also demand the variable's type.
  GVar* GetVariable(int id);
  GVar* GetVariable(int id, VariableType type);
  GVar* GetVariable(const std::string& label);
  GVar* GetVariable(const std::string& label, VariableType type);

  void VisitFields(FieldVisitor& v) override {
    Super::VisitFields(v);
    PX_FIELDS(v, vars);
  }
};

}  // namespace PX
