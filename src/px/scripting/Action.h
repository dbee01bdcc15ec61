#pragma once
// One step of an action list: a small command object. A list runs an action by calling Run(), which returns
// how long to wait: 0 means done (the list moves on now), a positive number means "call me again after that
// many seconds", a negative one "call me again at the end of this frame". An action that waits sets
// isRunning first and clears it when it is called again and is done. When it is finished, End() tells the
// list where to go next.
//
// Each kind names itself with PX_ACTION(Self, Base) at the top of its body: its reflected type, and the
// copy an asset that runs several instances at once gives each of them.

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "px/core/Framework.h"
#include "px/core/PXDebug.h"
#include "px/scripting/ActionCategory.h"
#include "px/scripting/ActionEnd.h"
#include "px/scripting/ActionListAssetLookup.h"
#include "px/scripting/ParameterType.h"
#include "px/scripting/ResultAction.h"

namespace PX {

class ActionDataLinks;
class ActionList;
class ActionListAsset;
class ActionParameter;
class LocalVariables;

class Action : public Reflected {
  PX_TYPE(Action, Reflected)

  using Actions = std::vector<std::unique_ptr<Action>>;
  using Parameters = std::span<const ActionParameter>;

  // The wait that means "call again at the end of this frame".
  static constexpr float defaultPauseTime = -1.f;

  // --- Designers' data ---
  int id = 0;         // identity inside its list, for tools
  std::string label;  // names the action for skips ("skipAction": "Ending") and in messages
  bool showComment = false;
  std::string comment;  // printed (with its tokens replaced) when showComment is set and the settings ask
  bool willWait = false;
  // The ending of single-ending kinds.
  ResultAction endAction = ResultAction::Continue;
  int skipAction = -1;
  std::string skipLabel;  // skipAction given by label, settled to its index when the list is read
  Ref<ActionList> linkedCutscene;
  AssetRef<ActionListAsset> linkedAsset;
  bool isEnabled = true;  // a disabled action is passed over

  // --- Set by each kind's constructor ---
  ActionCategory category = ActionCategory::Custom;
  std::string title;
  std::string description;
  bool isDisplayed = true;
  int numSockets = 1;

  // --- Run state ---
  bool isRunning = false;
  // The ending taken the last time the action ended (a skipped check takes the same branch again).
  ActionEnd lastResult = ActionEnd::EmptyMark();
  bool isAssetFile = false;  // the action belongs to an action-list asset
  bool isMarked = false;
  bool isBreakPoint = false;

  ~Action() override = default;

  virtual std::unique_ptr<Action> Clone() const = 0;
  // What designers' data gets in place of an action of an unknown kind: a disabled stand-in that names
  // the kind when its list passes over it.
  static Action* StandInFor(std::string_view typeName);
  // The kind a mistyped "type" most likely means, for the reader's message.
  static std::string Suggest(std::string_view typeName);

  // --- What every kind may override, in the order a list calls them ---
  virtual float Run() { return 0.f; }
  // The action done at once, as when its cutscene is skipped.
  virtual void Skip() { Run(); }
  virtual ActionEnd End(const Actions& actions);
  virtual void AssignParentList(ActionList* list) { (void)list; }
  virtual void AssignValues(Parameters parameters);
  virtual void AssignValues() {}
  virtual void Reset(ActionList* list);
  virtual void SetLastResult(const ActionEnd& actionEnd) { lastResult = actionEnd; }

  // The number of endings; two or more make the action a check, whose branch a skip repeats.
  virtual int NumSockets() const { return numSockets; }
  bool HasSeveralEndings() const { return NumSockets() >= 2; }
  // The endings as designed (Skip targets unsettled), one per outgoing path: the single ending here, pass
  // and fail for checks, each ending of choices and parallel actions.
  virtual int NumEndings() const { return 1; }
  virtual ActionEnd DesignedEnding(int i) const;

  // A skip target designers may give by label: the index it settles to, the label and the field's place
  // below the action ("skipAction", "endings/1/skipAction").
  struct SkipSlot {
    int* index;
    const std::string* label;
    std::string field;
  };
  // Every skip target of the action, for settling labels once its list is read.
  virtual void CollectSkipSlots(std::vector<SkipSlot>& slots);

  // The variables and lists the action names, for the data checker.
  virtual void CollectDataLinks(ActionDataLinks& links) const { (void)links; }

  // Once the list and what it links to are read: settles what depends on the lists the action names (the
  // order of the values a "Run" sends), reporting what does not fit below the action ("/localParameters/1").
  virtual void SettleLinks(const ActionListAssetLookup& assets,
                           std::vector<Platform::ReadProblem>& problems) {
    (void)assets;
    (void)problems;
  }
  // The same for every action of a list; problems are placed below the list ("/actions/3/...").
  static void SettleLinks(Actions& actions, const ActionListAssetLookup& assets,
                          std::vector<Platform::ReadProblem>& problems);

  // Whether a skipped check takes its remembered branch instead of testing again.
  virtual bool RepeatsBranchWhenSkipped() const { return true; }

  // The single ending built from endAction, skipAction and the links.
  ActionEnd GenerateActionEnd() const;
  static ActionEnd GenerateStopActionEnd() { return ActionEnd(true); }
  void SetOutput(const ActionEnd& actionEnd);

  // The list that runs the action now (for an asset's shared actions: the one that ran it last).
  ActionList* ParentList() const;
  // The kind's label without the actions manager: category name, ": " and title.
  std::string CategoryAndTitle() const;

  // The local variables of the scene that holds the list, else the current scene's.
  static LocalVariables* LocalVariablesOf(const ActionList* list);

  // True when the parameter with that ID (if the field is bound to one) has one of the accepted types;
  // otherwise logs which field cannot take it, so the field keeps the action's own value.
  bool CheckParameterType(Parameters parameters, int parameterID,
                          std::initializer_list<ParameterType> acceptedTypes,
                          std::string_view fieldName) const;

  // Messages that say which action of which list they come from.
  LogContext LogPlace() const;
  void Log(std::string_view message) const;
  void LogWarning(std::string_view message) const;
  void LogError(std::string_view message) const;

  void VisitFields(FieldVisitor& v) override;

 protected:
  Action() = default;
  // Takes the kind's category, title, description and number of endings from its row of the catalogue.
  void DescribeKind(std::string_view className);
  // What a kind does while the part of the framework it acts on is still to come: a warning that says so,
  // then it finishes at once (a check fails, a choice stops).
  float NoEffectYet() const;
  Action(const Action&) = default;
  Action& operator=(const Action&) = default;

 private:
  friend class ActionList;
  Ref<ActionList> parentList_;
};

}  // namespace PX

// Names an action kind: PX_ACTION(ActionPause, Action).
#define PX_ACTION(Self, Base)                            \
  PX_TYPE(Self, Base)                                    \
  std::unique_ptr<::PX::Action> Clone() const override { \
    return std::make_unique<Self>(*this);                \
  }
