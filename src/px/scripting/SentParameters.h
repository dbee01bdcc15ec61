#pragma once
// The values "Run" sends to another list go into its parameters by position. Each entry also names the
// parameter it was written for, by its label or else its ID, and carries a type; an entry that lands on
// another parameter, or whose type is not the parameter's, would silently change the wrong value, so it is
// reported and not sent.

#include <span>
#include <string>

#include "px/scripting/ActionParameter.h"

namespace PX {

class SentParameters {
 public:
  // Whether the entry names that parameter: by label when it has one, else by ID.
  static bool Names(const ActionParameter& entry, const ActionParameter& parameter);
  // What is wrong with sending the entry into that parameter, or empty text when it fits.
  static std::string Problem(const ActionParameter& entry, const ActionParameter& parameter);
  // The entry's name for a report: its label, else its ID.
  static std::string NameOf(const ActionParameter& entry);
};

}  // namespace PX
