#pragma once
// An action list kept as a file of its own, "actionlists/<Name>.json", whose name is the file stem. It is
// loaded once and shared by everybody that names it; running it makes a temporary scene list from it
// (RuntimeActionList, see AdvGame::RunActionListAsset). Its actions cannot hold scene objects: they find
// them by constant ID.
//
// The designed parameters are the defaults. Runs work on the working copies (runtimeParameters), made from
// the defaults on first use; they are run state, not designers' data, and so change through a const asset.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "px/scripting/Action.h"
#include "px/scripting/ActionListAssetLookup.h"
#include "px/scripting/ActionListType.h"
#include "px/scripting/ActionParameter.h"

namespace PX {

class RuntimeActionList;

class ActionListAsset : public Reflected {
  PX_TYPE(ActionListAsset, Reflected)

  static constexpr std::string_view kFolder = "actionlists/";

  std::string name;  // the file stem
  Action::Actions actions;
  bool isSkippable = true;
  ActionListType actionListType = ActionListType::PauseGameplay;
  bool unfreezePauseMenus = true;
  bool useParameters = false;
  bool canRunMultipleInstances = false;
  bool canSurviveSceneChanges = false;
  bool revertToDefaultParametersAfterRunning = false;
  std::vector<ActionParameter> parameters;  // the defaults, as designed
  int tagID = 0;

  // --- Finding assets ---
  // The asset a path names ("actionlists/Intro"), loading it on first use; null when there is no such
  // file or it does not read. The path is kept in the slot, the asset found is remembered there.
  static const ActionListAsset* Resolve(AssetRef<ActionListAsset>& slot);
  static const ActionListAsset* Resolve(const AssetRef<ActionListAsset>& slot);
  static const ActionListAsset* Load(std::string_view path);
  // Reads the file of an asset already loaded again, into the same asset (everybody keeps pointing at it):
  // its running instances end first, and its working parameters start from the new defaults. False, and
  // the asset kept as it was, when the file no longer reads.
  static bool Reload(std::string_view path);
  // Resolve, as lists being read find the assets they name.
  static ActionListAssetLookup LoadingLookup();
  // The path an asset of that name is found by.
  static std::string PathOf(std::string_view assetName) {
    return std::string(kFolder) + std::string(assetName);
  }

  // --- Running ---
  bool IsSkippable() const { return isSkippable && actionListType == ActionListType::PauseGameplay; }
  RuntimeActionList* Interact() const;
  // Takes the given parameters' values into the working parameters of the same IDs first.
  RuntimeActionList* Interact(std::span<const ActionParameter> parameterValues) const;
  RuntimeActionList* RunFromIndex(int i) const;
  // Sets an integer-based working parameter first (-1: none).
  RuntimeActionList* Interact(int parameterID, int value) const;
  // Ends every running instance; logs how many.
  void KillAllInstances() const;
  bool IsRunning() const;

  // --- Parameters ---
  int NumParameters() const { return useParameters ? static_cast<int>(parameters.size()) : 0; }
  const std::vector<ActionParameter>& DefaultParameters() const { return parameters; }
  // The working copies, made from the defaults when there are none.
  std::vector<ActionParameter>& GetParameters() const;
  ActionParameter* GetParameter(int ID) const;
  // Copies the values into the working parameters with matching IDs.
  void AssignParameterValues(std::span<const ActionParameter> values) const;
  // Empties the working copies, so the next run starts from the defaults.
  void ResetParameters() const { runtimeParameters.clear(); }

  void VisitFields(FieldVisitor& v) override;
  // Settles the skips given by label.
  void FieldsRead(std::vector<Platform::ReadProblem>& problems) override;

 private:
  mutable std::vector<ActionParameter> runtimeParameters;
};

}  // namespace PX
