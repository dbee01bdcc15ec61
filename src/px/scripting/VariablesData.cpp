/*
 * Converts a set of variables to save text and back. Create writes an entry for each chosen
 * variable and joins them; Apply splits the text again, matches each entry to a variable by ID and
 * lets ApplyEntry parse the value. Entries carry no type, so the variable's own type decides both
 * how a value is written and how it is read, and ValueText and ApplyEntry must change together.
 */
#include "px/scripting/VariablesData.h"

#include "platform/base/NumberText.h"
#include "px/core/PXDebug.h"
#include "px/scripting/GVar.h"
#include "px/scripting/SaveText.h"

namespace PX {

namespace {

std::string ValueText(const GVar& variable) {
  switch (variable.type) {
    case VariableType::Float:
      return Platform::FormatFloat(variable.floatVal);
    case VariableType::String:
      // The text is escaped because Apply splits on "|" and ":" before anything is unescaped. The
      // line ID becomes the third part of the entry.
      return SaveText::Escape(variable.textVal) + ":" + Platform::FormatInt(variable.textValLineID);
    case VariableType::Vector3: {
      const Vector3& v = variable.vector3Val;
      return SaveText::Escape(Platform::FormatFloat(v.x) + "," + Platform::FormatFloat(v.y) + "," +
                              Platform::FormatFloat(v.z));
    }
    // Boolean, Integer and PopUp share val, so an Integer variable with ID 3 and value 12 becomes
    // the entry "3:12".
    default:
      return Platform::FormatInt(variable.val);
  }
}

void WarnNotNumber(const std::string& text, const GVar& variable) {
  PXDebug::LogWarning("Cannot read '" + text + "' as a number for variable '" + variable.label +
                      "' (ID=" + Platform::FormatInt(variable.id) + ") - using 0 instead.");
}

int ReadInt(const std::string& text, const GVar& variable) {
  int value = 0;
  if (!Platform::ParseInt(text, value)) WarnNotNumber(text, variable);
  return value;
}

float ReadFloat(const std::string& text, const GVar& variable) {
  float value = 0.f;
  if (!Platform::ParseFloat(text, value)) WarnNotNumber(text, variable);
  return value;
}

Vector3 ReadVector(const std::string& escaped, const GVar& variable) {
  // Unescaping has to come first, since the commas were escaped along with the numbers.
  std::vector<std::string> parts = SaveText::Split(SaveText::Unescape(escaped), ",");
  if (parts.size() != 3) {
    PXDebug::LogWarning("Cannot read '" + escaped + "' as a vector for variable '" + variable.label +
                        "' - using (0, 0, 0) instead.");
    return Vector3::Zero();
  }
  return {ReadFloat(parts[0], variable), ReadFloat(parts[1], variable), ReadFloat(parts[2], variable)};
}

// Needs at least two parts, which Apply checks before calling; parts[0] is the ID.
void ApplyEntry(const std::vector<std::string>& parts, GVar& variable) {
  switch (variable.type) {
    case VariableType::Float:
      variable.floatVal = ReadFloat(parts[1], variable);
      return;
    case VariableType::String:
      variable.textVal = SaveText::Unescape(parts[1]);
      variable.textValLineID = parts.size() >= 3 ? ReadInt(parts[2], variable) : -1;
      // Comes last, once both the text and its line ID are restored.
      variable.CreateRuntimeTranslations();
      return;
    case VariableType::Vector3:
      variable.vector3Val = ReadVector(parts[1], variable);
      return;
    default:
      variable.val = ReadInt(parts[1], variable);
      return;
  }
}

}  // namespace

std::string VariablesData::Create(const std::vector<GVar>& vars, bool isOptionsData,
                                  VariableLocation location) {
  std::vector<std::string> entries;
  entries.reserve(vars.size());
  for (const GVar& variable : vars) {
    // Only global variables are divided by link: with isOptionsData false, one linked to
    // OptionsData gives true != false and is left out, while a local variable is written whatever
    // its link.
    if (location == VariableLocation::Global && (variable.link == VarLink::OptionsData) != isOptionsData)
      continue;
    entries.push_back(Platform::FormatInt(variable.id) + ":" + ValueText(variable));
  }
  return SaveText::Join(entries, "|");
}

void VariablesData::Apply(const std::string& text, std::vector<GVar>& vars, bool onlyOptionsLinked) {
  if (text.empty()) return;
  for (const std::string& entry : SaveText::Split(text, "|")) {
    if (entry.empty()) continue;
    std::vector<std::string> parts = SaveText::Split(entry, ":");
    int id = 0;
    // The size is tested first, so a lone "7" is rejected before its ID is parsed. One bad entry
    // does not stop those after it.
    if (parts.size() < 2 || !Platform::ParseInt(parts[0], id)) {
      PXDebug::LogWarning("Skipping the variable entry '" + entry +
                          "': it does not start with an ID and a value.");
      continue;
    }
    for (GVar& variable : vars) {
      if (variable.id != id) continue;
      if (!onlyOptionsLinked || variable.link == VarLink::OptionsData) ApplyEntry(parts, variable);
      // The ID is matched, so the search ends even when the options filter left the variable
      // unchanged; with duplicate IDs only the first is written.
      break;
    }
  }
}

}  // namespace PX
