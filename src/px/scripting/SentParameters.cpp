#include "px/scripting/SentParameters.h"

#include "px/core/Framework.h"

namespace PX {

bool SentParameters::Names(const ActionParameter& entry, const ActionParameter& parameter) {
  return entry.label.empty() ? entry.ID == parameter.ID : entry.label == parameter.label;
}

std::string SentParameters::NameOf(const ActionParameter& entry) {
  return entry.label.empty() ? "ID " + std::to_string(entry.ID) : "'" + entry.label + "'";
}

std::string SentParameters::Problem(const ActionParameter& entry, const ActionParameter& parameter) {
  if (!Names(entry, parameter))
    return "the value sent for parameter " + NameOf(entry) + " would go to parameter '" + parameter.label +
           "' (ID " + std::to_string(parameter.ID) + ") in its place";
  if (entry.parameterType == parameter.parameterType) return {};
  const auto& types = Platform::EnumInfoOf<ParameterType>();
  return "the value sent for parameter " + NameOf(entry) + " is of type " +
         std::string(types.NameOf(static_cast<int>(entry.parameterType))) +
         ", but the parameter is of type " +
         std::string(types.NameOf(static_cast<int>(parameter.parameterType)));
}

}  // namespace PX
