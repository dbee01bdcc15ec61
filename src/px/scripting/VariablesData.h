#pragma once
// The save text of a set of variables (the main save's global variables, a stored scene's local variables,
// the options profile's linked variables): one entry per variable, id ":" value, joined by "|". The value
// is the integer for Boolean, Integer and PopUp, the float for Float, the escaped text ":" its translation
// line for String, and "x,y,z" escaped for Vector3.

#include <string>
#include <vector>

#include "px/scripting/VariableLocation.h"

namespace PX {

class GVar;

class VariablesData {
 public:
  // For global variables, `isOptionsData` chooses between the ones linked to the options (true) and all
  // the others (false); local and component variables are all written.
  static std::string Create(const std::vector<GVar>& vars, bool isOptionsData, VariableLocation location);

  // Writes the entries into the variables with their IDs (no change events: this restores a state, it
  // does not tell a story). Entries for IDs that do not exist are skipped; a number that does not read
  // gives 0, a vector that is not three numbers the zero vector, a text without a line ID line -1 (each
  // bad value logged). With `onlyOptionsLinked`, only variables linked to the options change.
  static void Apply(const std::string& text, std::vector<GVar>& vars, bool onlyOptionsLinked = false);
};

}  // namespace PX
