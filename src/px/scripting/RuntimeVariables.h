#pragma once
// The global variables as they stand during play (copies of the variables manager's, made at start-up),
// the custom text tokens and the keys of tokens that game code answers. Lives on the persistent engine
// object, so all of it lasts for the whole run.

#include <string>
#include <vector>

#include "px/core/Framework.h"
#include "px/scripting/CustomToken.h"
#include "px/scripting/GVar.h"
#include "px/speech/SpeechLog.h"

namespace PX {

struct VarPreset;

class RuntimeVariables : public Component {
  PX_TYPE(RuntimeVariables, Component)

  std::vector<GVar> globalVars;
  std::vector<CustomToken> customTokens;
  // Keys K of "[K:value]" tokens whose text game code supplies (OnRequestTextTokenReplacement).
  std::vector<std::string> textEventTokenKeys;
  // Every line spoken since the log was last cleared (loading a save clears it), oldest first.
  std::vector<SpeechLog> speechLines;

  // Run start-up, called by the state handler when the persistent engine object is made: copies the
  // designed variables, lets option-linked ones take the profile's values, then mirrors the linked ones.
  virtual void OnStart();
  // Replaces globalVars by fresh copies of the variables manager's (backups taken from the values).
  void TransferFromManager();
  // The variables linked to the options take the current profile's values (also when the profile changes).
  // Spelled as the options call it.
  void AssignOptionsLinkedVariabes();
  // Each variable linked to game code or the other tool: read in when it says so, otherwise written out.
  void LinkAllValues();

  // --- Custom tokens ---
  // A token set again loses its old place: it moves to the end with its new text.
  void SetCustomToken(int ID, const std::string& replacementText);
  void ClearCustomTokens() { customTokens.clear(); }
  // Every "[token:ID]" replaced by its text, token by token in list order.
  std::string ConvertCustomTokens(const std::string& text) const;
  // The save text of the tokens: ID ":" escaped text, joined by "|".
  std::string GetCustomTokensAsString() const;
  // Replaces the tokens by those of a save text.
  void AssignCustomTokensFromString(const std::string& text);

  // --- Speech log ---
  void AddToSpeechLog(const SpeechLog& line) { speechLines.push_back(line); }
  void ClearSpeechLog() { speechLines.clear(); }
  const std::vector<SpeechLog>& GetSpeechLog() const { return speechLines; }

  // --- Presets ---
  // Copies the preset's values into the variables it names (no change events), leaving option-linked
  // ones alone when asked, and writes each assigned variable out through its link.
  void AssignFromPreset(const VarPreset& preset, bool ignoreOptionLinked = false);
  void AssignFromPreset(int presetID, bool ignoreOptionLinked = false);
  // The variables manager's preset with that ID; null when there is none.
  static const VarPreset* GetPreset(int ID);

  void VisitFields(FieldVisitor& v) override {
    Super::VisitFields(v);
    PX_FIELDS(v, textEventTokenKeys);
  }
};

}  // namespace PX
