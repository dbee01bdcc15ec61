/*
 * Gives a variable a new value in two phases. AssignValues resolves the target, the
 * parameter-bound values and the token text into runtime members; Run then finds the variable and
 * hands it to the setter for its type. Each setter reports whether it gave a value, and only then
 * does Run commit the skip-pass value, upload the variable and tell the action-list manager.
 * Formulas take their own path: the text is prepared in AssignValues and calculated in Run.
 */
#include "px/scripting/actions/ActionVarSet.h"

#include <cstdint>
#include <limits>

#include "px/core/KickStarter.h"
#include "px/persistence/Options.h"
#include "px/scripting/ActionDataLinks.h"
#include "px/scripting/ActionList.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/ActionListManager.h"
#include "px/scripting/AdvGame.h"
#include "px/scripting/GVar.h"
#include "px/scripting/LocalVariables.h"
#include "px/scripting/ParameterBinding.h"
#include "px/scripting/SkipPassValues.h"
#include "px/scripting/Variables.h"

namespace PX {

namespace {

// Adds without wrapping round: 2147483647 + 1 gives 2147483647, and the lowest int plus -1 stays
// at the lowest int.
int ClampedSum(int a, int b) {
  // Widening one operand makes the whole addition 64-bit. A plain int addition could overflow,
  // which is undefined behaviour in C++, before the clamp saw the result.
  const std::int64_t sum = std::int64_t{a} + b;
  constexpr std::int64_t kMin = std::numeric_limits<int>::min();
  constexpr std::int64_t kMax = std::numeric_limits<int>::max();
  return static_cast<int>(sum < kMin ? kMin : sum > kMax ? kMax : sum);
}

}  // namespace

ActionVarSet::ActionVarSet() {
  DescribeKind("ActionVarSet");
}

// --- Factories --------------------------------------------------------------------------------------------

std::unique_ptr<ActionVarSet> ActionVarSet::CreateNew_Formula(VariableLocation location, int variableID,
                                                              std::string formula) {
  auto action = VariableActionFactory::Make<ActionVarSet>(location, variableID);
  action->setVarMethod = SetVarMethod::Formula;
  action->formula = std::move(formula);
  return action;
}

// --- Preparing --------------------------------------------------------------------------------------------

void ActionVarSet::AssignParentList(ActionList* list) {
  target.AssignParentList(list);
}

void ActionVarSet::AssignValues(Parameters parameters) {
  // The target goes first because the token replacement and the formula below ask it for its local
  // variables and its variable.
  target.AssignValues(*this, parameters);

  // One parameter ID feeds all the typed values, since the variable's type is not looked at until
  // Run. The setter for that type then picks the member it needs.
  runtimeInt_ = ParameterBinding::AssignInteger(parameters, valueParameterID, intValue);
  runtimeBool_ = ParameterBinding::AssignBoolean(parameters, valueParameterID, boolValue);
  runtimeFloat_ = ParameterBinding::AssignFloat(parameters, valueParameterID, floatValue);
  runtimeVector3_ = ParameterBinding::AssignVector3(parameters, valueParameterID, vector3Value);
  // The parameter's type and label are copied because Run receives no parameters, yet
  // BoundValueFits needs both for its check and message. With no parameter bound the type is
  // empty.
  const ActionParameter* bound = ParameterBinding::GetParameterWithID(parameters, valueParameterID);
  boundValueType_ = bound ? std::optional(bound->parameterType) : std::nullopt;
  boundValueLabel_ = bound ? bound->label : std::string();
  const int language = Options::GetLanguage();
  const std::string text = ParameterBinding::AssignString(parameters, valueParameterID, stringValue);
  runtimeText_ = AdvGame::ConvertTokens(text, language, target.LocalSet(), parameters);

  // A formula that names its own variable reads it as the skip pass starts from.
  runtimeFormula_.clear();
  if (setVarMethod != SetVarMethod::Formula) return;
  std::string designed = formula;
  if (CheckParameterType(parameters, formulaParameterID, {ParameterType::String}, "formula"))
    designed = ParameterBinding::AssignString(parameters, formulaParameterID, formula);
  GVar* variable = target.Find();
  // A missing variable turns the backup off here and is not reported; Run gives the warning.
  const bool fromBackup = variable && SkipPassValues::Applies(*this, target.location, *variable);
  // The view is a named local so that it lasts through the ConvertTokens call below. It must stay
  // declared before that call, as tokens are replaced by values there.
  SkipPassValues::BackupView view(variable, fromBackup);
  runtimeFormula_ = AdvGame::ConvertTokens(designed, language, target.LocalSet(), parameters);
}

// --- Running ----------------------------------------------------------------------------------------------

float ActionVarSet::Run() {
  GVar* variable = target.Find();
  if (!variable) {
    LogWarning("Cannot set " + target.Describe() + " since it cannot be found!");
    return 0.f;
  }
  // Worked out once before any setter runs, then used both for the starting value of an increase
  // and for the commit afterwards.
  const bool fromBackup = SkipPassValues::Applies(*this, target.location, *variable);
  // Starts false, so a type without a case counts as not set and Run ends without side effects.
  bool set = false;
  switch (variable->type) {
    case VariableType::Boolean:
      set = SetBoolean(*variable);
      break;
    case VariableType::Integer:
    case VariableType::PopUp:
    case VariableType::Float:
      set = SetNumber(*variable, fromBackup);
      break;
    case VariableType::String:
      set = SetString(*variable);
      break;
    case VariableType::Vector3:
      set = SetVector3(*variable);
      break;
  }
  if (!set) return 0.f;
  // The commit follows the setter, so a second increase in the same skip pass builds on this
  // result instead of on the cutscene's starting value.
  if (fromBackup) SkipPassValues::Commit(*variable);
  target.Upload(*variable);
  if (ActionListManager* manager = KickStarter::actionListManager()) manager->VariableChanged();
  return 0.f;
}

bool ActionVarSet::SetBoolean(GVar& variable) {
  // Tested before setVarMethod, so this choice overrides the method. The flag becomes false and
  // counts as set, which means Run still uploads it and reports the change.
  if (setVarMethodIntBool == SetVarMethodIntBool::SetAsAnimationParameter) {
    WarnNoAnimatorParameter();
    variable.SetBooleanValue(false);
    return true;
  }
  switch (setVarMethod) {
    case SetVarMethod::SetAsRandom:
      variable.SetValue(2, SetVarMethod::SetAsRandom);  // a coin toss: 0 or 1
      return true;
    case SetVarMethod::Formula:
      return SetFromFormula(variable);
    // Flags have no increase, so IncreaseByValue lands here as well and assigns the entered flag.
    default:
      variable.SetBooleanValue(runtimeBool_ == BoolValue::True);
      return true;
  }
}

// Integers, pop-ups and floats: the entered value by the chosen method, or the formula's result.
bool ActionVarSet::SetNumber(GVar& variable, bool fromBackup) {
  if (setVarMethodIntBool == SetVarMethodIntBool::SetAsAnimationParameter) {
    WarnNoAnimatorParameter();
    return false;
  }
  // Comes before the parameter type check, because a formula does not use the entered value or the
  // parameter bound to it.
  if (setVarMethod == SetVarMethod::Formula) return SetFromFormula(variable);
  const bool isFloat = variable.type == VariableType::Float;
  // PopUp variables take an Integer parameter just as Integer ones do. A Float variable needs a
  // Float parameter; an Integer one is refused, not converted.
  if (!BoundValueFits(isFloat ? ParameterType::Float : ParameterType::Integer)) return false;
  // Only an increase depends on the old value, so the other methods need no special case in a skip
  // pass. Example: the cutscene began at 5 and had already added 3 when it was skipped, so the
  // variable reads 8; adding 3 to the backup gives 8 again, where adding to the live value would
  // give 11.
  if (setVarMethod == SetVarMethod::IncreaseByValue && fromBackup) {
    // The skip pass counts on from the value the cutscene began with.
    if (isFloat)
      variable.SetFloatValue(variable.backupFloatVal + runtimeFloat_);
    else
      variable.SetValue(ClampedSum(variable.backupVal, runtimeInt_));
    return true;
  }
  if (isFloat)
    variable.SetFloatValue(runtimeFloat_, setVarMethod);
  else
    variable.SetValue(runtimeInt_, setVarMethod);
  return true;
}

// A bound parameter of another type would leave the action's own value in its place (a String bound to
// an Integer increase silently added 0), so the Set is reported and the variable keeps its value.
bool ActionVarSet::BoundValueFits(ParameterType wanted) const {
  // No bound parameter means the entered value is used, which has a member for each type and so
  // fits.
  if (!boundValueType_ || *boundValueType_ == wanted) return true;
  const auto& types = Platform::EnumInfoOf<ParameterType>();
  LogError("The parameter '" + boundValueLabel_ + "' is of type " +
           std::string(types.NameOf(static_cast<int>(*boundValueType_))) + ", but " + target.Describe() +
           " takes a " + std::string(types.NameOf(static_cast<int>(wanted))) +
           " value - it keeps its value.");
  return false;
}

bool ActionVarSet::SetString(GVar& variable) {
  // Returning false keeps the old text and makes Run skip the upload and the change report.
  if (setVarMethodString == SetVarMethodString::SetAsMenuElementText) {
    // Menus cannot be searched for their elements yet, so no input box is ever found.
    LogWarning("Could not find MenuInput '" + elementName + "' in Menu '" + menuName + "'");
    return false;
  }
  variable.SetStringValue(runtimeText_);
  return true;
}

bool ActionVarSet::SetVector3(GVar& variable) {
  // IncreaseByValue adds component by component, so (1, 0, 0) plus (0, 2, 0) gives (1, 2, 0). Any
  // other method simply assigns the vector.
  if (setVarMethod == SetVarMethod::IncreaseByValue)
    variable.SetVector3Value(variable.vector3Val + runtimeVector3_);
  else
    variable.SetVector3Value(runtimeVector3_);
  return true;
}

bool ActionVarSet::SetFromFormula(GVar& variable) const {
  // An empty optional means no result, which is different from a result of 0: a formula that gives
  // 0 is still stored and counts as set.
  std::optional<double> result = FormulaResult();
  if (result) variable.SetFormulaResult(*result);
  return result.has_value();
}

std::optional<double> ActionVarSet::FormulaResult() const {
  // The text already has its tokens replaced, so variables named in the formula count with the
  // values they had in AssignValues, not at this moment.
  std::optional<double> result = AdvGame::CalculateFormula(runtimeFormula_);
  if (!result) LogWarning("Cannot compute formula: " + runtimeFormula_);
  return result;
}

void ActionVarSet::WarnNoAnimatorParameter() const {
  LogWarning("Cannot read the parameter '" + parameterName +
             "' from an animator - the engine keeps no animator parameters yet.");
}

void ActionVarSet::CollectDataLinks(ActionDataLinks& links) const {
  target.CollectDataLinks(links);
}

void ActionVarSet::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  target.VisitFields(v);
  // Lists the designed fields; the runtime members are left out because AssignValues fills them
  // again.
  PX_FIELDS(v, setVarMethod, setVarMethodIntBool, setVarMethodString, intValue, boolValue, floatValue,
            stringValue, vector3Value, formula, valueParameterID, formulaParameterID, menuName, elementName,
            animator, parameterName);
}

}  // namespace PX
