/*
 * Holds one variable's value and turns it into other types, text and translated text. Whole-number
 * changes, formula results and copies all end in the typed setters, which store the new value
 * before ReportChange tells the event manager, so a listener reads the new state. Labels come from
 * the variable itself or from a shared set, and PopUpLabels makes that choice for the callers that
 * count, join or look up untranslated labels. Translated text comes from runtimeTranslations,
 * which CreateRuntimeTranslations or a copy has to fill beforehand; until then the readers fall
 * back to the untranslated text.
 */
#include "px/scripting/GVar.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/app/Engine.h"
#include "platform/base/Approx.h"
#include "platform/base/NumberText.h"
#include "platform/base/Runtime.h"
#include "platform/time/Rng.h"
#include "px/core/KickStarter.h"
#include "px/core/LowestFreeID.h"
#include "px/core/PXDebug.h"
#include "px/core/Resources.h"
#include "px/events/EventManager.h"
#include "px/scripting/PopUpLabelData.h"
#include "px/scripting/RuntimeVariables.h"
#include "px/scripting/SaveText.h"
#include "px/scripting/VariablesManager.h"
#include "px/speech/RuntimeLanguages.h"

namespace PX {

namespace {

// GetPopUpsString joins with this mark and GetPopUpForIndex splits translated lines at it, so both
// must keep using the same one. A label must not contain it, or the labels after it would move to
// other indices.
constexpr std::string_view kLabelSeparator = "]";

// Random draws come from the running engine's generator, so a seeded run replays exactly; without an
// engine (tools, unit tests) from one kept in the Runtime.
struct FallbackRng {
  Platform::Rng rng{0};
};

// The engine is looked up at each draw, so nothing here holds on to a generator whose engine has
// gone.
Platform::Rng& VariablesRng() {
  if (Platform::Engine* engine = Resources::ActiveEngine()) return engine->GetRng();
  return Platform::Runtime::Current().State<FallbackRng>().rng;
}

// Takes 64 bits because the sum of two ints fits there without overflow: 2147483647 + 1 arrives as
// 2147483648 and leaves as 2147483647.
int ClampToInt(std::int64_t value) {
  constexpr std::int64_t kMin = std::numeric_limits<int>::min();
  constexpr std::int64_t kMax = std::numeric_limits<int>::max();
  return static_cast<int>(value < kMin ? kMin : value > kMax ? kMax : value);
}

// Toward zero, clamped to the 32-bit range; NaN gives 0.
int TruncateToInt(double value) {
  // NaN has to be caught first: both range checks below are false for it, and casting it to int is
  // undefined.
  if (std::isnan(value)) return 0;
  // The limits are tested before the cast, since casting a double outside the int range is
  // undefined. So 3e9 gives 2147483647, while -2.7 passes both checks and becomes -2.
  if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(std::trunc(value));
}

// A text value read as a number; 0 (with a warning naming the variable) when it is not one.
double ParseTextAsNumber(const GVar& source) {
  double number = 0.0;
  if (Platform::ParseDouble(source.textVal, number)) return number;
  PXDebug::LogWarning("Cannot read the text '" + source.textVal + "' of variable '" + source.label +
                      "' (ID=" + Platform::FormatInt(source.id) + ") as a number - using 0 instead.");
  return 0.0;
}

bool IsWholeNumberType(VariableType type) {
  return type == VariableType::Boolean || type == VariableType::Integer || type == VariableType::PopUp;
}

}  // namespace

// The number in the label is one above the ID, so ID 0 is labelled "Variable 1". The sum is made
// in 64 bits so that the largest ID cannot overflow.
GVar::GVar(std::span<const int> existingIDs) : id(LowestFreeID(existingIDs)) {
  label = "Variable " + Platform::FormatInt(std::int64_t{id} + 1);
}

// --- Typed values ---------------------------------------------------------------------------------------

void GVar::SetIntegerValue(int value) {
  // The comparison must come before the store, and the report after it. The type is not consulted
  // and nothing is clamped here; SetValue does that for a PopUp's index.
  bool changed = val != value;
  val = value;
  if (changed) ReportChange();
}

void GVar::SetBooleanValue(bool value) {
  SetIntegerValue(value ? 1 : 0);
}

void GVar::SetFloatValue(float newValue, SetVarMethod method) {
  float result = newValue;
  if (method == SetVarMethod::IncreaseByValue)
    result = floatVal + newValue;
  else if (method == SetVarMethod::SetAsRandom)
    result = newValue > 0.f ? VariablesRng().Range(0.f, newValue) : 0.f;
  // A difference within the tolerance of Approximately is still stored, but not reported.
  bool changed = !Platform::Approximately(floatVal, result);
  floatVal = result;
  if (changed) ReportChange();
}

// Changes only the untranslated text. The translations stay until SetStringValue is given a line,
// or CreateRuntimeTranslations is called.
void GVar::SetTextValue(const std::string& value) {
  bool changed = textVal != value;
  textVal = value;
  if (changed) ReportChange();
}

void GVar::SetVector3Value(Vector3 value) {
  bool changed = !(vector3Val == value);
  vector3Val = value;
  if (changed) ReportChange();
}

void GVar::SetValue(int newValue, SetVarMethod method) {
  // Kept in 64 bits until ClampToInt, so that an increase near either end of the int range stops
  // at the limit instead of overflowing.
  std::int64_t result = newValue;
  if (method == SetVarMethod::IncreaseByValue)
    result = std::int64_t{val} + newValue;
  else if (method == SetVarMethod::SetAsRandom)
    result = newValue > 0 ? VariablesRng().Range(0, newValue) : 0;
  int clamped = ClampToInt(result);

  switch (type) {
    case VariableType::PopUp: {
      // With three labels last is 2, so 5 is stored as 2 and -4 as 0. Without labels last is -1,
      // and the index becomes 0.
      int last = GetNumPopUpValues() - 1;
      SetIntegerValue(last < 0 ? 0 : clamped < 0 ? 0 : clamped > last ? last : clamped);
      break;
    }
    case VariableType::Boolean:
      // An increase works on the stored 1 or 0: true plus 1 makes 2, which is stored as 1 again,
      // and true plus -1 makes 0, which is false.
      SetBooleanValue(clamped > 0);
      break;
    case VariableType::Integer:
      SetIntegerValue(clamped);
      break;
    default:
      break;
  }
}

void GVar::SetStringValue(const std::string& text, int lineID) {
  SetTextValue(text);
  // The default lineID of -1 changes the text alone and keeps the current line and translations.
  if (type == VariableType::String && lineID >= 0) {
    textValLineID = lineID;
    CreateRuntimeTranslations();
  }
}

void GVar::SetFormulaResult(double result) {
  if (type == VariableType::Float)
    SetFloatValue(static_cast<float>(result));
  else if (IsWholeNumberType(type))
    SetValue(TruncateToInt(result));
}

// --- Text forms -----------------------------------------------------------------------------------------

std::string GVar::GetValue(int language) const {
  switch (type) {
    case VariableType::Boolean:
      // Only a val of exactly 1 counts as true, so a 2 written straight into the field would show
      // as "False".
      return BooleanValue() ? "True" : "False";
    case VariableType::Integer:
      return Platform::FormatInt(val);
    case VariableType::Float:
      return Platform::FormatFloat(floatVal);
    case VariableType::String: {
      if (language <= 0 || !canTranslate) return textVal;
      // Language 0 has no entry in the list, so language 1 is found at index 0.
      std::size_t index = static_cast<std::size_t>(language - 1);
      // A language without its translation shows the designers' text rather than nothing.
      if (index < runtimeTranslations.size() && !runtimeTranslations[index].empty())
        return runtimeTranslations[index];
      return textVal;
    }
    case VariableType::PopUp:
      return GetPopUpForIndex(val, language);
    case VariableType::Vector3:
      return "(" + Platform::FormatFloat(vector3Val.x) + ", " + Platform::FormatFloat(vector3Val.y) + ", " +
             Platform::FormatFloat(vector3Val.z) + ")";
  }
  return {};
}

const std::vector<std::string>* GVar::PopUpLabels() const {
  // Once popUpID is above 0 the variable's own labels are never used, even if the shared set
  // cannot be found. The count is then 0, and SetValue stores index 0.
  if (popUpID <= 0) return &popUps;
  const VariablesManager* manager = KickStarter::variablesManager();
  const PopUpLabelData* shared = manager ? manager->GetPopUpLabelData(popUpID) : nullptr;
  return shared ? &shared->labels : nullptr;
}

int GVar::GetNumPopUpValues() const {
  const std::vector<std::string>* labels = PopUpLabels();
  return labels ? static_cast<int>(labels->size()) : 0;
}

std::string GVar::GetPopUpForIndex(int index, int language) const {
  if (index < 0) return {};
  std::size_t at = static_cast<std::size_t>(index);
  if (language > 0 && canTranslate && static_cast<std::size_t>(language) <= runtimeTranslations.size()) {
    std::vector<std::string> translated =
        SaveText::Split(runtimeTranslations[static_cast<std::size_t>(language - 1)], kLabelSeparator);
    // A translated line with too few labels, or an empty one at this index, falls through to the
    // untranslated label. With two translated labels, index 2 shows the third untranslated one.
    if (at < translated.size() && !translated[at].empty()) return translated[at];
  }
  const std::vector<std::string>* labels = PopUpLabels();
  if (!labels || at >= labels->size()) return {};
  return (*labels)[at];
}

std::string GVar::GetPopUpsString() const {
  const std::vector<std::string>* labels = PopUpLabels();
  return labels ? SaveText::Join(*labels, kLabelSeparator) : std::string();
}

void GVar::CreateRuntimeTranslations() {
  // Cleared before the early returns, so a variable that may not be translated or has no line does
  // not keep old translations.
  runtimeTranslations.clear();
  if (!canTranslate) return;
  int lineID = -1;
  if (type == VariableType::String) {
    lineID = textValLineID;
  } else if (type == VariableType::PopUp) {
    if (popUpID > 0) {
      const VariablesManager* manager = KickStarter::variablesManager();
      const PopUpLabelData* shared = manager ? manager->GetPopUpLabelData(popUpID) : nullptr;
      // A shared set needs permission twice: from the variable, checked above, and from the set
      // itself.
      if (shared && shared->canTranslate) lineID = shared->lineID;
    } else {
      lineID = popUpsLineID;
    }
  }
  if (lineID < 0) return;
  if (const RuntimeLanguages* languages = KickStarter::runtimeLanguages())
    runtimeTranslations = languages->GetTranslations(lineID);
}

// --- Copying --------------------------------------------------------------------------------------------

void GVar::CopyFromVariable(GVar& other, VariableLocation otherLocation) {
  // Must run before any field of the source is read, so that the copy takes the value the link has
  // just supplied.
  if (otherLocation == VariableLocation::Global) other.Download(VariableLocation::Global);

  if (IsWholeNumberType(type)) {
    int number = other.val;
    if (other.type == VariableType::String)
      number = TruncateToInt(ParseTextAsNumber(other));
    else if (other.type == VariableType::Float)
      number = TruncateToInt(other.floatVal);
    // Going through SetValue applies this variable's own limits: 7 copied into a PopUp with three
    // labels is stored as 2.
    SetValue(number);
  } else if (type == VariableType::String) {
    SetTextValue(other.GetValue());
    bool otherTranslates =
        other.canTranslate && (other.type == VariableType::String || other.type == VariableType::PopUp);
    if (canTranslate && otherTranslates) {
      if (other.type == VariableType::String) {
        // Only the texts are taken, not the line ID, so a later CreateRuntimeTranslations goes by
        // this variable's own line again.
        runtimeTranslations = other.runtimeTranslations;
      } else {
        // Each language's text is the chosen label in that language.
        runtimeTranslations.clear();
        // Starts at 1 because the untranslated label was already stored as the text above. Pushing
        // in order keeps language n at index n - 1.
        for (std::size_t language = 1; language <= other.runtimeTranslations.size(); ++language)
          runtimeTranslations.push_back(other.GetPopUpForIndex(other.val, static_cast<int>(language)));
      }
    }
  } else if (type == VariableType::Float) {
    // A float holds consecutive whole numbers exactly only up to 16777216, so an Integer of
    // 16777217 arrives as 16777216.
    float number = other.floatVal;
    if (IsWholeNumberType(other.type))
      number = static_cast<float>(other.val);
    else if (other.type == VariableType::String)
      number = static_cast<float>(ParseTextAsNumber(other));
    SetFloatValue(number);
  } else if (type == VariableType::Vector3 && other.type == VariableType::Vector3) {
    SetVector3Value(other.vector3Val);
  }
}

// Covers the two fields that IncreaseByValue can change; texts and positions are not backed up.
void GVar::BackupValue() {
  backupVal = val;
  backupFloatVal = floatVal;
}

// Writes the fields directly, so no change is reported. BackupValue must have run before, or the
// initial zeros are put in.
void GVar::RestoreBackupValue() {
  val = backupVal;
  floatVal = backupFloatVal;
}

// --- Links ----------------------------------------------------------------------------------------------

void GVar::Download(VariableLocation location, Variables* component) {
  if (location == VariableLocation::Local) return;
  // The other tool's store (PlaymakerVariable) is not part of this game; the options profile pushes its
  // values in when it loads, rather than being asked here.
  if (link != VarLink::CustomScript) return;
  // Passes this record itself, so the answering code can write into it. Without an event manager
  // the stored value stands.
  if (EventManager* hub = KickStarter::eventManager()) hub->Call_OnDownloadVariable(this, component);
}

void GVar::Upload(VariableLocation location, Variables* component) {
  if (location == VariableLocation::Local) return;
  if (link == VarLink::CustomScript) {
    if (EventManager* hub = KickStarter::eventManager()) hub->Call_OnUploadVariable(this, component);
  }
  // OptionsData: the options profile stores its linked variables when it is saved; nothing to write into
  // until the options keep a profile. PlaymakerVariable: not part of this game.
}

bool GVar::IsGlobalVariable() const {
  const RuntimeVariables* runtime = KickStarter::runtimeVariables();
  if (!runtime) return false;
  // Compares addresses, not IDs: a copy of a global variable, or a local one with the same ID,
  // gives false.
  for (const GVar& global : runtime->globalVars)
    if (&global == this) return true;
  return false;
}

void GVar::ReportChange() {
  if (EventManager* hub = KickStarter::eventManager()) hub->Call_OnVariableChange(this);
}

}  // namespace PX
