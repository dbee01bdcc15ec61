/*
 * Keeps the play-time copies of the global variables and the custom tokens, and moves both in and
 * out of other forms. At start-up the designed variables are copied, then exchanged with whatever
 * they are linked to; presets later overwrite values in the copies and write them out through the
 * same links. Custom tokens form an ordered list with one entry per ID, which is applied to texts
 * and converted to and from save text.
 */
#include "px/scripting/RuntimeVariables.h"

#include <algorithm>

#include "platform/base/NumberText.h"
#include "px/core/KickStarter.h"
#include "px/core/PXDebug.h"
#include "px/scripting/SaveText.h"
#include "px/scripting/TextTokens.h"
#include "px/scripting/VarPreset.h"
#include "px/scripting/VariablesManager.h"

namespace PX {

// --- Start-up -------------------------------------------------------------------------------------------

void RuntimeVariables::OnStart() {
  // Copying must come first, because it replaces the whole list that the linking step then reads
  // and writes.
  TransferFromManager();
  AssignOptionsLinkedVariabes();
  LinkAllValues();
}

void RuntimeVariables::TransferFromManager() {
  const VariablesManager* manager = KickStarter::variablesManager();
  // Without a manager the method returns before clearing, so the existing variables stay as they
  // are.
  if (!manager) return;
  globalVars.clear();
  globalVars.reserve(manager->vars.size());
  for (const GVar& designed : manager->vars) {
    GVar& copy = globalVars.emplace_back(designed);
    // The backup is taken from the designed value, before LinkAllValues can download a different
    // one.
    copy.BackupValue();
    copy.CreateRuntimeTranslations();
  }
}

void RuntimeVariables::AssignOptionsLinkedVariabes() {
  // The options do not keep a profile yet, so there are no stored values to take; the variables keep
  // their designed ones.
}

void RuntimeVariables::LinkAllValues() {
  for (GVar& variable : globalVars) {
    // Only these two kinds of link are mirrored here; option-linked and unlinked variables are
    // passed over.
    if (variable.link != VarLink::PlaymakerVariable && variable.link != VarLink::CustomScript) continue;
    if (variable.updateLinkOnStart)
      variable.Download(VariableLocation::Global);
    else
      variable.Upload(VariableLocation::Global);
  }
}

// --- Custom tokens --------------------------------------------------------------------------------------

void RuntimeVariables::SetCustomToken(int ID, const std::string& replacementText) {
  // Erasing first keeps one entry per ID; the new entry's place at the end also affects the order
  // of replacement in ConvertCustomTokens.
  std::erase_if(customTokens, [ID](const CustomToken& token) { return token.ID == ID; });
  customTokens.push_back({ID, replacementText});
}

std::string RuntimeVariables::ConvertCustomTokens(const std::string& text) const {
  std::string converted = text;
  // Each token works on the result of those before it. If token 1 stands for "[token:2]" and token
  // 2 for "Hi", the text "[token:1]" becomes "Hi" in the order 1, 2 but stays "[token:2]" in the
  // order 2, 1.
  for (const CustomToken& token : customTokens) {
    std::string key = "[token:" + Platform::FormatInt(token.ID) + "]";
    if (!TextTokens::ReplaceEvery(converted, key, token.replacementText)) break;
  }
  return converted;
}

// Tokens 3 with "Hi" and 5 with "Bye" give "3:Hi|5:Bye". Escaping the texts keeps a "|" or ":"
// inside them from being read as a separator.
std::string RuntimeVariables::GetCustomTokensAsString() const {
  std::vector<std::string> entries;
  entries.reserve(customTokens.size());
  for (const CustomToken& token : customTokens)
    entries.push_back(Platform::FormatInt(token.ID) + ":" + SaveText::Escape(token.replacementText));
  return SaveText::Join(entries, "|");
}

void RuntimeVariables::AssignCustomTokensFromString(const std::string& text) {
  // The old tokens go even when the save text is empty, so loading a save without tokens leaves
  // none behind.
  ClearCustomTokens();
  if (text.empty()) return;
  for (const std::string& entry : SaveText::Split(text, "|")) {
    if (entry.empty()) continue;
    std::vector<std::string> parts = SaveText::Split(entry, ":");
    // An entry "7" has no text and is skipped, while "x:Hi" is kept as token 0 after a warning.
    // Through SetCustomToken, a repeated ID keeps its last text.
    if (parts.size() < 2) {
      PXDebug::LogWarning("Skipping the custom token entry '" + entry + "': it has no ID and text.");
      continue;
    }
    int ID = 0;
    if (!Platform::ParseInt(parts[0], ID))
      PXDebug::LogWarning("The custom token ID '" + parts[0] + "' is not a whole number - using 0 instead.");
    SetCustomToken(ID, SaveText::Unescape(parts[1]));
  }
}

// --- Presets --------------------------------------------------------------------------------------------

void RuntimeVariables::AssignFromPreset(const VarPreset& preset, bool ignoreOptionLinked) {
  // The loop runs over the variables, so preset entries for IDs that no longer exist have no
  // effect, and variables the preset does not name keep their values.
  for (GVar& variable : globalVars) {
    if (ignoreOptionLinked && variable.link == VarLink::OptionsData) continue;
    const PresetValue* value = preset.GetPresetValue(variable.id);
    if (!value) continue;
    value->ApplyTo(variable);
    // ApplyTo changes only the fields of the copy, so the linked side has to be written
    // separately.
    variable.Upload(VariableLocation::Global);
  }
}

void RuntimeVariables::AssignFromPreset(int presetID, bool ignoreOptionLinked) {
  if (const VarPreset* preset = GetPreset(presetID)) {
    AssignFromPreset(*preset, ignoreOptionLinked);
    return;
  }
  PXDebug::LogWarning("Cannot find a global variables preset with ID=" + Platform::FormatInt(presetID) + ".");
}

const VarPreset* RuntimeVariables::GetPreset(int ID) {
  const VariablesManager* manager = KickStarter::variablesManager();
  return manager ? manager->GetPreset(ID) : nullptr;
}

}  // namespace PX
