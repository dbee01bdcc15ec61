/*
 * Holds one typed value and turns it into text and back. The SetValue forms clear the other fields
 * through ClearValues but neither check nor change parameterType, so the caller must pick the form
 * that fits the type. That type then decides which field the reading, saving and loading methods
 * use. GetLabel falls back on ValueText and ValueText on GetSaveData, so a new type that is not
 * integer-based needs its own case in both GetSaveData and LoadData.
 */
#include "px/scripting/ActionParameter.h"

#include <cstdint>

#include "platform/base/NumberText.h"
#include "px/characters/Char.h"
#include "px/core/LowestFreeID.h"
#include "px/core/PXDebug.h"
#include "px/interaction/Hotspot.h"
#include "px/persistence/ConstantID.h"
#include "px/persistence/Options.h"
#include "px/scripting/AdvGame.h"
#include "px/scripting/GVar.h"
#include "px/scripting/GlobalVariables.h"
#include "px/scripting/LocalVariables.h"
#include "px/scripting/SaveText.h"

namespace PX {

namespace {

std::string LabelFor(int id) {
  // Widened to 64 bits before adding, so the largest int ID does not overflow. ID 0 gives
  // "Parameter 1".
  return "Parameter " + Platform::FormatInt(std::int64_t{id} + 1);
}

// The asset's name: its path's last part without the extension.
std::string AssetName(const AssetRef<void>& asset) {
  const std::string& path = asset.path;
  std::size_t start = path.find_last_of('/');
  start = start == std::string::npos ? 0 : start + 1;
  std::size_t dot = path.find_last_of('.');
  // A dot before the last slash belongs to a folder: "keys.v2/Key" has its dot at 4 and its name
  // starting at 8, so the whole "Key" is kept. "items/Key.asset" gives "Key" as well.
  std::size_t end = dot == std::string::npos || dot < start ? path.size() : dot;
  return path.substr(start, end - start);
}

std::string VectorText(Vector3 v) {
  // LoadData splits on these commas and expects exactly three parts, so the two must change
  // together.
  return Platform::FormatFloat(v.x) + "," + Platform::FormatFloat(v.y) + "," + Platform::FormatFloat(v.z);
}

}  // namespace

ActionParameter::ActionParameter(std::span<const int> existingIDs)
    : ActionParameter(LowestFreeID(existingIDs)) {}

ActionParameter::ActionParameter(int id) : label(LabelFor(id)), ID(id) {}

ActionParameter::ActionParameter(const ActionParameter& other, bool alsoCopyValues)
    : label(other.label), ID(other.ID), parameterType(other.parameterType) {
  // Without this the value fields keep the initialisers of their declarations, among them intValue
  // -1.
  if (alsoCopyValues) CopyValues(other);
}

// --- Setting values -------------------------------------------------------------------------------------

void ActionParameter::ClearValues() {
  // The reference mode is not cleared here, so it survives every SetValue; Reset sets it back
  // itself.
  intValue = -1;
  floatValue = 0.f;
  stringValue.clear();
  sceneObject = nullptr;
  objectValue = std::string();
  vector3Value = Vector3::Zero();
  variables = nullptr;
}

void ActionParameter::SetValue(int value) {
  ClearValues();
  intValue = value;
}

void ActionParameter::SetValue(float value) {
  ClearValues();
  floatValue = value;
}

void ActionParameter::SetValue(const std::string& text) {
  // Converted before the clearing, because text may refer to this parameter's own stringValue,
  // which ClearValues empties.
  std::string converted = AdvGame::ConvertTokens(text);
  ClearValues();
  stringValue = std::move(converted);
}

void ActionParameter::SetValue(Vector3 value) {
  ClearValues();
  vector3Value = value;
}

void ActionParameter::SetValue(Object* object) {
  ClearValues();
  sceneObject = object;
}

void ActionParameter::SetValue(const AssetRef<void>& asset) {
  ClearValues();
  objectValue = asset;
}

void ActionParameter::SetValue(Object* object, int constantID) {
  ClearValues();
  sceneObject = object;
  // GetSaveData falls back on this ID when there is no object: a null object with ID 42 is saved
  // as 42.
  intValue = constantID;
}

void ActionParameter::SetValue(Variables* component, int variableID) {
  ClearValues();
  variables = component;
  // The variable's ID goes where global and local variables keep theirs; GetVariable needs the
  // component as well to find it.
  intValue = variableID;
}

void ActionParameter::CopyValues(const ActionParameter& other) {
  // The type is not compared or copied, so the copied values are read by this parameter's own
  // type.
  intValue = other.intValue;
  floatValue = other.floatValue;
  stringValue = other.stringValue;
  sceneObject = other.sceneObject;
  objectValue = other.objectValue;
  vector3Value = other.vector3Value;
  sceneObjectReferences = other.sceneObjectReferences;
  variables = other.variables;
}

void ActionParameter::Reset() {
  // ClearValues zeroes the float, so it is set aside and put back: after a Reset a float of 2.5 is
  // still 2.5, while an intValue of 7 has become -1.
  float keptFloat = floatValue;
  ClearValues();
  floatValue = keptFloat;
  sceneObjectReferences = SceneObjectReferences::ReferencePrefab;
}

bool ActionParameter::IsIntegerBased() const {
  switch (parameterType) {
    case ParameterType::String:
    case ParameterType::Float:
    case ParameterType::AssetObject:
    case ParameterType::Vector3:
      return false;
    default:
      // Any type not listed above counts as integer-based, scene objects included, since their
      // constant ID sits in intValue.
      return true;
  }
}

// --- Reading values -------------------------------------------------------------------------------------

GVar* ActionParameter::GetVariable() const {
  switch (parameterType) {
    case ParameterType::GlobalVariable:
      return GlobalVariables::GetVariable(intValue);
    case ParameterType::LocalVariable:
      return LocalVariables::GetVariable(intValue);
    case ParameterType::ComponentVariable:
      // The link to the component can be empty, which gives no variable, the same answer as for an
      // unknown type.
      return variables ? variables->GetVariable(intValue) : nullptr;
    default:
      return nullptr;
  }
}

std::string ActionParameter::GetLabel() const {
  int language = Options::GetLanguage();
  switch (parameterType) {
    case ParameterType::SceneObject: {
      Object* object = sceneObject.Get();
      if (!object) return {};
      // The hotspot is asked first, so an object that is both hotspot and character shows the
      // hotspot's name.
      if (const Hotspot* hotspot = object->GetComponent<Hotspot>()) return hotspot->GetName(language);
      if (const Char* character = object->GetComponent<Char>()) return character->GetName(language);
      return object->Name();
    }
    case ParameterType::GlobalVariable:
    case ParameterType::LocalVariable:
    case ParameterType::ComponentVariable: {
      const GVar* variable = GetVariable();
      return variable ? variable->label : std::string();
    }
    case ParameterType::InventoryItem:
    case ParameterType::Document:
      // Items and documents are named by the inventory's definitions, which are not kept yet.
      return {};
    default:
      return ValueText();
  }
}

std::string ActionParameter::ValueText() const {
  switch (parameterType) {
    case ParameterType::String:
      return stringValue;
    case ParameterType::Vector3:
      return VectorText(vector3Value);
    default:
      // A scene object without a constant ID therefore logs its warning here too, even when the
      // text is just for display.
      return GetSaveData();
  }
}

// --- Save text ------------------------------------------------------------------------------------------

std::string ActionParameter::GetSaveData() const {
  switch (parameterType) {
    case ParameterType::SceneObject: {
      const Object* object = sceneObject.Get();
      // Without an object the constant ID alone names it (the way an asset's parameter holds one).
      if (!object) return Platform::FormatInt(intValue);
      const ConstantID* identity = object->GetComponent<ConstantID>();
      // A ConstantID component whose number is 0 counts as having none.
      if (identity && identity->constantID != 0) return Platform::FormatInt(identity->constantID);
      PXDebug::LogWarning("Could not save parameter data for '" + object->Name() +
                          "' as it has no Constant ID number.");
      return {};
    }
    case ParameterType::String:
      return SaveText::Escape(stringValue);
    case ParameterType::Float:
      return Platform::FormatFloat(floatValue);
    case ParameterType::AssetObject:
      // Just the bare name is saved, without folder or extension, which limits what LoadData can
      // restore.
      return AssetName(objectValue);
    case ParameterType::Vector3:
      return SaveText::Escape(VectorText(vector3Value));
    default:
      return Platform::FormatInt(intValue);
  }
}

void ActionParameter::LoadData(const std::string& text) {
  // This just logs and loading carries on. Each number below starts at 0, and that is what gets
  // stored as long as a failed parse leaves its output alone.
  auto warnNotNumber = [this, &text](const char* kind) {
    PXDebug::LogWarning("Cannot read '" + text + "' as " + kind + " for parameter '" + label +
                        "' (ID=" + Platform::FormatInt(ID) + ") - using 0 instead.");
  };
  switch (parameterType) {
    case ParameterType::SceneObject: {
      // Empty text means the object had no constant ID when saved: nothing names it, so keep what is here.
      if (text.empty()) return;
      int constantID = 0;
      if (!Platform::ParseInt(text, constantID)) warnNotNumber("a constant ID");
      // Kept even when no object is found: ID 42 with its object absent leaves sceneObject null,
      // and the next save still writes 42.
      intValue = constantID;
      ConstantID* found = ConstantID::GetComponentByID<ConstantID>(constantID);
      sceneObject = found ? &found->GetObject() : nullptr;
      return;
    }
    case ParameterType::String:
      stringValue = SaveText::Unescape(text);
      return;
    case ParameterType::Float: {
      float value = 0.f;
      if (!Platform::ParseFloat(text, value)) warnNotNumber("a number");
      floatValue = value;
      return;
    }
    case ParameterType::AssetObject:
      // Unlike a scene object's, an empty text is a real value here: an empty path saves as one,
      // so loading it clears the asset.
      if (text.empty()) {
        objectValue = std::string();
      } else if (text != AssetName(objectValue)) {
        // Assets are named by path; a bare name cannot be turned back into one.
        PXDebug::LogWarning("Cannot find the asset '" + text + "' for parameter '" + label +
                            "' - it keeps its current asset.");
      }
      return;
    case ParameterType::Vector3: {
      // The vector was escaped as a whole when saved, so it must be unescaped before the split.
      std::vector<std::string> parts = SaveText::Split(SaveText::Unescape(text), ",");
      Vector3 value;
      if (parts.size() == 3) {
        float* components[] = {&value.x, &value.y, &value.z};
        // Each part is read by itself: "1,x,3" logs one warning for the middle part and still
        // loads 1 and 3, while "1,2" has two parts and is refused as a whole.
        for (std::size_t i = 0; i < 3; ++i)
          if (!Platform::ParseFloat(parts[i], *components[i])) warnNotNumber("a vector component");
      } else {
        PXDebug::LogWarning("Cannot read '" + text + "' as a vector for parameter '" + label +
                            "' - using (0, 0, 0) instead.");
      }
      vector3Value = value;
      return;
    }
    default: {
      int value = 0;
      if (!Platform::ParseInt(text, value)) warnNotNumber("a whole number");
      // For a component variable this restores the ID alone; the component link stays as it was,
      // so it has to be set by other means for GetVariable to work.
      intValue = value;
      return;
    }
  }
}

}  // namespace PX
