/*
 * Sets up the disabled action that keeps the unknown kind's name, and raises a flag before logging
 * so that each instance reports only once.
 */
#include "px/scripting/MissingAction.h"

namespace PX {

MissingAction::MissingAction() : MissingAction(std::string()) {}

MissingAction::MissingAction(std::string unknownTypeName) : typeName(std::move(unknownTypeName)) {
  isEnabled = false;
  title = "Unknown kind";
}

void MissingAction::ReportPassedOver() {
  if (reported_) return;
  reported_ = true;
  LogError("Action of the unknown kind '" + typeName + "' was passed over.");
}

}  // namespace PX
