#pragma once
// An action list kept as a file of its own ("actionlists/<Name>.json"), shared by every scene that runs it.

#include <memory>
#include <string>
#include <vector>

#include "px/scripting/Action.h"

namespace PX {

class ActionListAsset : public Reflected {
  PX_TYPE(ActionListAsset, Reflected)

  std::string name;  // the file stem
  std::vector<std::unique_ptr<Action>> actions;

  void VisitFields(FieldVisitor& v) override;
};

}  // namespace PX
