#pragma once
// A list's parameters as one text, for saves and for resuming a paused list: each parameter's save text,
// in order, joined by "{PARAM_SEP}". A text parameter may itself contain "{PARAM_SEP}": inside a part it
// is written "*PARAM_SEP*" (the way the save texts' escape rule writes "|" and ":"), so the parts still
// split where they should. A text written before this rule has no such escape and reads as before.

#include <span>
#include <string>
#include <string_view>

namespace PX {

class ActionParameter;

class ParameterDataText {
 public:
  static constexpr std::string_view kSeparator = "{PARAM_SEP}";
  static constexpr std::string_view kEscapedSeparator = "*PARAM_SEP*";

  static std::string Join(std::span<const ActionParameter> parameters);
  // Loads part i into parameter i; parts beyond the parameters are ignored, parameters beyond the parts
  // keep their values.
  static void Load(std::span<ActionParameter> parameters, const std::string& text);
};

}  // namespace PX
