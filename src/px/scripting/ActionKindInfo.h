#pragma once
// One row of the action catalogue: what designers and tools know of a kind of action before one is made.

#include <string_view>

#include "px/scripting/ActionCategory.h"

namespace PX {

struct ActionKindInfo {
  std::string_view className;  // the "type" that designers' data writes, without namespace
  ActionCategory category = ActionCategory::Custom;
  std::string_view title;  // shown after the category and ": " in labels
  std::string_view description;
  int endings = 1;        // how many endings a new instance starts with
  bool isCheck = false;   // a yes/no test: the endings are pass, then fail
  bool isChoice = false;  // a choice among several endings, one per outcome
};

}  // namespace PX
