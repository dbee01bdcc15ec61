#pragma once
// The values "Run" sends to another list. Designers write each entry for a parameter of the target, by its
// label or else its ID. When the target is known before anything runs (a linked scene list or an asset
// path), the entries are settled into the target's order once the lists are read: each goes to the
// parameter it names, whatever its place in the data, and the target's parameters that no entry names keep
// their values. A target known only while running (one bound to a parameter, or found by constant ID)
// takes the values by position, and an entry that lands on another parameter, or whose type is not the
// parameter's, would silently change the wrong value, so it is reported and not sent.

#include <span>
#include <string>
#include <vector>

#include "px/scripting/ActionListTarget.h"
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

  // Puts the entries in the order of the target's parameters. Reported, with pointers below the action:
  // an entry naming no parameter of the target, or one named before it (warnings: CheckCode), an entry of
  // another type than its parameter's (an error; it is not sent) and a parameter no entry names (a warning).
  void Settle(std::span<const ActionParameter> entries, const ActionListTarget::Known& target,
              std::vector<Platform::ReadProblem>& problems);
  // Forgets the order, so the values go by position again.
  void Clear();

  // Whether the order was settled for that target.
  bool IsSettledFor(const ActionList& list) const;
  bool IsSettledFor(const ActionListAsset& asset) const;
  bool IsSettled() const { return settled_; }
  // The entry for the target's parameter at that place; -1 when none is sent there.
  int EntryAt(std::size_t place) const;
  std::size_t Places() const { return entryAt_.size(); }

 private:
  std::vector<int> entryAt_;
  Ref<ActionList> list_;
  const ActionListAsset* asset_ = nullptr;
  bool settled_ = false;
};

}  // namespace PX
