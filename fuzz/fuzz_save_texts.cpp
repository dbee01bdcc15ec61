// The save texts of parameters and variables: the first byte chooses a parameter type (or, past them, the
// variables' text), the rest is the text read back.

#include <string>
#include <vector>

#include "px/scripting/ActionParameter.h"
#include "px/scripting/GVar.h"
#include "px/scripting/VariablesData.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  PX::Fuzz::Session session;
  const std::string text(PX::Fuzz::AsText(data + 1, size - 1));
  const int choice = data[0] % 13;
  if (choice < 12) {
    PX::ActionParameter parameter;
    parameter.parameterType = static_cast<PX::ParameterType>(choice);
    parameter.LoadData(text);
    (void)parameter.GetSaveData();
    (void)parameter.ValueText();
    return 0;
  }
  std::vector<PX::GVar> vars(6);
  for (int i = 0; i < 6; ++i) {
    vars[static_cast<std::size_t>(i)].id = i;
    vars[static_cast<std::size_t>(i)].type = static_cast<PX::VariableType>(i);
  }
  PX::VariablesData::Apply(text, vars);
  (void)PX::VariablesData::Create(vars, false, PX::VariableLocation::Global);
  return 0;
}
