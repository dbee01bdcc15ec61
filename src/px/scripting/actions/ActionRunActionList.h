#pragma once
// "Run": starts another scene list or an action-list asset, from its start or from a chosen action,
// optionally sending it parameter values first. An instance that does not run in parallel is the older
// form: it runs the other list and then ends its own (it becomes one that runs in parallel and stops).
// With willWait the action waits until the list it started has ended. A "Run" that names its own list
// does nothing.

#include <memory>
#include <span>
#include <vector>

#include "px/scripting/Action.h"
#include "px/scripting/ActionDataLinks.h"
#include "px/scripting/ActionListTarget.h"
#include "px/scripting/ActionParameter.h"
#include "px/scripting/SentParameters.h"

namespace PX {

class ActionRunActionList : public Action {
  PX_ACTION(ActionRunActionList, Action)

  ActionListTarget target;
  bool runFromStart = true;
  int jumpToAction = 0;  // the target's action to start from, without runFromStart
  bool runInParallel = false;
  bool setParameters = false;
  // The values sent; each names its parameter (label, else ID). Put in the target's order when the target
  // is known before running (see SentParameters), else sent by position.
  std::vector<ActionParameter> localParameters;
  // Set by the running list: whether that list may be skipped (a list it starts then stays out of the
  // skip queue, as the skip of the outer list runs it again).
  bool isSkippable = false;

  ActionRunActionList();
  static std::unique_ptr<ActionRunActionList> CreateNew(ActionList* list, int startingActionIndex);
  static std::unique_ptr<ActionRunActionList> CreateNew(const ActionListAsset* asset,
                                                        int startingActionIndex);

  void AssignParentList(ActionList* list) override;
  void AssignValues(Parameters parameters) override;
  float Run() override;
  void Skip() override;

  void CollectDataLinks(ActionDataLinks& links) const override { links.List(target, "its target"); }
  // Puts the values sent in the order of the target's parameters, when the data names the target.
  void SettleLinks(const ActionListAssetLookup& assets,
                   std::vector<Platform::ReadProblem>& problems) override;
  // Whether that was done (the target was known when the list was read).
  bool SendsInTargetOrder() const { return sent_.IsSettled(); }

  void VisitFields(FieldVisitor& v) override;

 private:
  void ConvertToParallel();
  int StartIndex() const { return runFromStart ? 0 : jumpToAction; }
  void SendParameters(ActionList& list) const;
  void SendParameters(const ActionListAsset& asset) const;
  // Sends the values in the settled order when `settled`, else by position (reporting what does not fit).
  void SendFittingValues(std::span<ActionParameter> parameters, bool toAsset, bool settled) const;
  void SendOne(std::span<ActionParameter> parameters, std::size_t place, std::size_t entry,
               bool toAsset) const;
  // Starts (or, skipping, fast-forwards) the target; the list started, if any.
  ActionList* StartTarget(bool skip);

  SentParameters sent_;
  Ref<ActionList> startedList_;
};

}  // namespace PX
