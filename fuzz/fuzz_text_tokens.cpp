// Token replacement ("[var:3]", "[param:0]", "[line:12]" ...) over any text, with a few variables and
// parameters of every type to find, whose values may hold tokens themselves.

#include <string>
#include <vector>

#include "px/scripting/ActionParameter.h"
#include "px/scripting/AdvGame.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  PX::Fuzz::Session session;
  std::vector<PX::ActionParameter> parameters(4);
  for (int i = 0; i < 4; ++i) parameters[static_cast<std::size_t>(i)].ID = i;
  parameters[0].parameterType = PX::ParameterType::String;
  parameters[0].SetValue(std::string("[param:1] and [param:0]"));
  parameters[1].parameterType = PX::ParameterType::Float;
  parameters[1].SetValue(2.5f);
  parameters[2].parameterType = PX::ParameterType::Vector3;
  parameters[3].parameterType = PX::ParameterType::GlobalVariable;
  parameters[3].SetValue(1);
  (void)PX::AdvGame::ConvertTokens(std::string(PX::Fuzz::AsText(data, size)), 0, nullptr, parameters);
  return 0;
}
