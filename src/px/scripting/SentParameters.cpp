/*
 * Matches the values a "Run" action sends with the parameters of a known target, and remembers the
 * result as one entry index per parameter. Settle builds that table and collects the problems
 * found on the way; the IsSettledFor checks tell whether the table belongs to a given target, and
 * EntryAt then reads it. Problem also serves for a single pair of entry and parameter.
 */
#include "px/scripting/SentParameters.h"

#include "px/DataCheckCodes.h"
#include "px/core/Framework.h"
#include "px/scripting/ActionList.h"

namespace PX {

namespace {

std::string TypeName(ParameterType type) {
  return std::string(Platform::EnumInfoOf<ParameterType>().NameOf(static_cast<int>(type)));
}

std::string Describe(const ActionParameter& parameter) {
  return "'" + parameter.label + "' (ID " + std::to_string(parameter.ID) + ")";
}

}  // namespace

bool SentParameters::Names(const ActionParameter& entry, const ActionParameter& parameter) {
  // A label decides alone: an entry labelled "Speed" with ID 3 matches a parameter "Speed" with ID
  // 7. The ID counts only when the entry has no label.
  return entry.label.empty() ? entry.ID == parameter.ID : entry.label == parameter.label;
}

std::string SentParameters::NameOf(const ActionParameter& entry) {
  return entry.label.empty() ? "ID " + std::to_string(entry.ID) : "'" + entry.label + "'";
}

std::string SentParameters::Problem(const ActionParameter& entry, const ActionParameter& parameter) {
  if (!Names(entry, parameter))
    return "the value sent for parameter " + NameOf(entry) + " would go to parameter " + Describe(parameter) +
           " in its place";
  if (entry.parameterType == parameter.parameterType) return {};
  return "the value sent for parameter " + NameOf(entry) + " is of type " + TypeName(entry.parameterType) +
         ", but the parameter is of type " + TypeName(parameter.parameterType);
}

void SentParameters::Settle(std::span<const ActionParameter> entries, const ActionListTarget::Known& target,
                            std::vector<Platform::ReadProblem>& problems) {
  Clear();
  // Set before the early return below, so a target that takes no parameters also counts as
  // settled, with an empty table that sends nothing.
  settled_ = true;
  list_ = target.list;
  asset_ = target.asset;
  if (!target.takesParameters) {
    if (!entries.empty())
      problems.push_back({"/localParameters",
                          "sends " + std::to_string(entries.size()) +
                              (entries.size() == 1 ? " value" : " values") + ", but " + target.name +
                              " takes no parameters (its useParameters is off)",
                          CheckCode::kNoSuchParameter});
    return;
  }
  const std::span<const ActionParameter> parameters = target.parameters;
  // Indexed by the target's parameter, holding the entry's index. For parameters A, B, C and
  // entries C, A it ends as 1, -1, 0.
  entryAt_.assign(parameters.size(), -1);
  // Kept apart from entryAt_ because an entry of the wrong type names its parameter without being
  // sent. That parameter is then not reported again as having no value, and a later entry for it
  // still counts as a second one.
  std::vector<bool> named(parameters.size(), false);
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const ActionParameter& entry = entries[k];
    const std::string pointer = "/localParameters/" + std::to_string(k);
    std::size_t place = 0;
    while (place < parameters.size() && !Names(entry, parameters[place])) ++place;
    if (place == parameters.size()) {
      problems.push_back({pointer,
                          "sends a value for parameter " + NameOf(entry) + ", which " + target.name +
                              " does not have; it is not sent",
                          CheckCode::kNoSuchParameter});
      continue;
    }
    if (named[place]) {
      problems.push_back({pointer,
                          "sends a second value for parameter " + NameOf(entry) + " of " + target.name +
                              "; only the first is sent",
                          CheckCode::kNoSuchParameter});
      continue;
    }
    named[place] = true;
    // The names already match here, so the only problem left to find is a difference in type.
    if (std::string problem = Problem(entry, parameters[place]); !problem.empty()) {
      problems.push_back({pointer, problem + "; it is not sent", {}});
      continue;
    }
    entryAt_[place] = static_cast<int>(k);
  }
  for (std::size_t place = 0; place < parameters.size(); ++place)
    if (!named[place])
      problems.push_back({"/localParameters",
                          "sends no value for parameter " + Describe(parameters[place]) + " of " +
                              target.name + ": it keeps its own",
                          CheckCode::kUnsetParameter});
}

void SentParameters::Clear() {
  entryAt_.clear();
  list_.Reset();
  asset_ = nullptr;
  settled_ = false;
}

bool SentParameters::IsSettledFor(const ActionList& list) const {
  return settled_ && list_.Get() == &list;
}

bool SentParameters::IsSettledFor(const ActionListAsset& asset) const {
  return settled_ && asset_ == &asset;
}

int SentParameters::EntryAt(std::size_t place) const {
  // A place past the end gives the same -1 as a parameter without an entry, so callers need no
  // range check of their own.
  return place < entryAt_.size() ? entryAt_[place] : -1;
}

}  // namespace PX
