#pragma once
// Every kind of action the framework knows, as plain data in a fixed order: by category in the order of
// ActionCategory, then by class name. Tools list it, the actions manager fills its list of kinds from it,
// and the type registry can be held against it, all without making an action.

#include <span>
#include <string>
#include <string_view>

#include "px/scripting/ActionKindInfo.h"

namespace PX {

class ActionCatalogue {
 public:
  static std::span<const ActionKindInfo> All();
  // The kind with exactly this class name; null when there is none.
  static const ActionKindInfo* Find(std::string_view className);
  // False for a kind whose part of the game is still to come: running one only says it has no effect yet.
  static bool HasEffectYet(std::string_view className);
  // The label of a kind: category name, ": ", title ("Variable: Check").
  static std::string FullTitle(const ActionKindInfo& info);
  // One kind a line for designers: class name, category, title and, for a kind with other than one
  // ending, "check", "choice" or "parallel", separated by tabs.
  static std::string DesignerListing();
  // The kind a mistyped class name most likely means, by class name or by title ("ActionWait" finds
  // "ActionPause (Engine: Wait)"); empty when none is close.
  static std::string Suggest(std::string_view typeName);
};

}  // namespace PX
