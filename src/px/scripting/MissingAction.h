#pragma once
// Takes the place of an action whose kind designers' data names but the registry does not know. It is
// disabled, so its list passes over it and runs on; the first time that happens it says so, naming the
// kind, the list and its place.

#include <string>

#include "px/scripting/Action.h"

namespace PX {

class MissingAction : public Action {
  PX_ACTION(MissingAction, Action)

  std::string typeName;  // the kind the data asked for

  MissingAction();
  explicit MissingAction(std::string unknownTypeName);

  // Logs the unknown kind once.
  void ReportPassedOver();

 private:
  bool reported_ = false;
};

}  // namespace PX
