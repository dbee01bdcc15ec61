#pragma once
// One variable of the story's state: a flag, a counter, a text, a number, a choice among labels, or a
// position. The same record serves the three scopes (global, the scene's local set, a Variables component).
//
// Values go through the typed setters, which report a real change (and only a real change) as
// OnVariableChange. Loading, presets and start-up write the fields directly instead: setting up a state is
// not a story event.

#include <span>
#include <string>
#include <vector>

#include "px/core/Framework.h"
#include "px/core/RecordKinds.h"
#include "px/scripting/SetVarMethod.h"
#include "px/scripting/VarLink.h"
#include "px/scripting/VariableLocation.h"
#include "px/scripting/VariableType.h"

namespace PX {

class Variables;

class GVar {
 public:
  std::string label;
  int id = 0;
  VariableType type = VariableType::Boolean;
  int val = 0;  // Boolean (1 or 0), Integer, and PopUp (the index of the chosen label)
  float floatVal = 0.f;
  std::string textVal;
  std::vector<std::string> popUps;  // a PopUp's own labels, when it has no shared set
  Vector3 vector3Val;
  VarLink link = VarLink::None;
  std::string pmVar;               // the linked variable's name in the other tool
  bool updateLinkOnStart = false;  // at start, read the linked value instead of writing ours
  bool canTranslate = true;
  int popUpID = 0;  // above 0: the shared PopUpLabelData that supplies the labels
  int textValLineID = -1;
  int popUpsLineID = -1;
  // The values when a skippable cutscene began, so that skipping it does not apply an increase twice.
  float backupFloatVal = 0.f;
  int backupVal = 0;
  // The text value (or the joined labels) in each language after the first, untranslated one.
  std::vector<std::string> runtimeTranslations;

  GVar() = default;
  // A new variable among existing ones: the lowest free ID, labelled "Variable " + (ID + 1).
  explicit GVar(std::span<const int> existingIDs);

  // --- Typed values; each setter reports a real change ---
  int IntegerValue() const { return val; }
  void SetIntegerValue(int value);
  bool BooleanValue() const { return val == 1; }
  void SetBooleanValue(bool value);
  float FloatValue() const { return floatVal; }
  // SetValue stores; IncreaseByValue adds; SetAsRandom draws from 0 to newValue (0 for a range of 0 or
  // less).
  void SetFloatValue(float newValue, SetVarMethod method = SetVarMethod::SetValue);
  const std::string& TextValue() const { return textVal; }
  void SetTextValue(const std::string& value);
  Vector3 Vector3Value() const { return vector3Val; }
  void SetVector3Value(Vector3 value);

  // For Boolean (true when the result is above 0), Integer and PopUp (clamped to its labels) variables.
  // IncreaseByValue adds without overflowing (the sum is clamped to the 32-bit range); SetAsRandom draws a
  // whole number from 0 up to but not including newValue (0 for a range of 0 or less).
  void SetValue(int newValue, SetVarMethod method = SetVarMethod::SetValue);
  // A String with lineID 0 or more also takes that translation line and rebuilds its translations.
  void SetStringValue(const std::string& text, int lineID = -1);
  // A formula's finite result: a Float keeps it, the whole-number types take it truncated toward zero and
  // clamped to the 32-bit range.
  void SetFormulaResult(double result);

  // --- Text forms ---
  // "True"/"False", the decimal number, the float's text, the text in that language (0: untranslated),
  // the chosen label, or "(x, y, z)".
  std::string GetValue(int language = 0) const;
  int GetNumPopUpValues() const;
  // The label at that index in that language; empty text when the index is out of range.
  std::string GetPopUpForIndex(int index, int language = 0) const;
  // The labels joined with "]".
  std::string GetPopUpsString() const;
  // Fetches the translations of a translatable String or PopUp from the run's languages.
  void CreateRuntimeTranslations();
  bool HasTranslations() const { return !runtimeTranslations.empty(); }

  // Takes another variable's value, converting between the types (see the data reference). A global source
  // is first refreshed from its link.
  void CopyFromVariable(GVar& other, VariableLocation otherLocation);

  void BackupValue();
  void RestoreBackupValue();

  // Mirroring through the link; local variables have none. `component` is the Variables component the
  // variable belongs to, if any, passed on to the game code that answers the link.
  void Download(VariableLocation location, Variables* component = nullptr);
  void Upload(VariableLocation location, Variables* component = nullptr);

  // True when this very record is one of the run's global variables.
  bool IsGlobalVariable() const;

  void VisitFields(FieldVisitor& v) {
    PX_FIELDS(v, label, id, type, val, floatVal, textVal, popUps, vector3Val, link, pmVar, updateLinkOnStart,
              canTranslate, popUpID);
    v.RecordID("textValLineID", textValLineID, RecordKinds::kSpeechLine);
    v.RecordID("popUpsLineID", popUpsLineID, RecordKinds::kSpeechLine);
  }

 private:
  // The shared set's labels or the variable's own; null when the shared set is missing.
  const std::vector<std::string>* PopUpLabels() const;
  void ReportChange();
};

}  // namespace PX
