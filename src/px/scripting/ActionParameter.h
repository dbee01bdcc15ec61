#pragma once
// One typed parameter of an action list: a value the caller fills in before the list runs, which every
// action field bound to it takes instead of its own setting. Integer-based types keep their value (an item,
// variable or document ID, a number, a flag, a constant ID) in intValue; the others have a field each.
//
// Every SetValue form stores its value and clears all the other value fields (intValue to -1, floatValue to
// 0, text empty, objects none, vector zero, component none), so a parameter never carries a stale value of
// another kind.

#include <span>
#include <string>

#include "px/core/Framework.h"
#include "px/scripting/ParameterType.h"
#include "px/scripting/SceneObjectReferences.h"
#include "px/scripting/Variables.h"

namespace PX {

class GVar;

class ActionParameter {
 public:
  std::string label;
  int ID = 0;
  ParameterType parameterType = ParameterType::SceneObject;
  int intValue = -1;
  float floatValue = 0.f;
  std::string stringValue;
  Ref<Object> sceneObject;
  AssetRef<void> objectValue;  // any asset of the data folder, named by its path
  Vector3 vector3Value;
  SceneObjectReferences sceneObjectReferences = SceneObjectReferences::ReferencePrefab;
  Ref<Variables> variables;

  ActionParameter() = default;
  // A new parameter among existing ones: the lowest free ID, labelled "Parameter " + (ID + 1).
  explicit ActionParameter(std::span<const int> existingIDs);
  explicit ActionParameter(int id);
  // Label, ID and type always; the values too, or else the reset values.
  ActionParameter(const ActionParameter& other, bool alsoCopyValues);
  ActionParameter(const ActionParameter&) = default;
  ActionParameter& operator=(const ActionParameter&) = default;

  void SetValue(int value);
  void SetValue(float value);
  // Stores the text with its tokens already replaced, so later changes of a variable do not reach it.
  void SetValue(const std::string& text);
  void SetValue(Vector3 value);
  void SetValue(Object* object);
  void SetValue(const AssetRef<void>& asset);
  // An object together with its constant ID.
  void SetValue(Object* object, int constantID);
  // A component variable: its Variables component and the variable's ID.
  void SetValue(Variables* component, int variableID);

  // Every value field and the reference mode; not the label, ID or type.
  void CopyValues(const ActionParameter& other);
  // intValue -1, text empty, objects none, vector zero, reference mode ReferencePrefab, component none; the
  // float is left as it is.
  void Reset();
  bool IsIntegerBased() const;

  // The variable the parameter names: global or local by intValue, or the component variable; null for
  // the other types and for a variable that does not exist.
  GVar* GetVariable() const;
  // The value as the player should read it: the object's, item's or variable's name, the document's title,
  // otherwise the value's text.
  std::string GetLabel() const;

  // The value itself as text, for the player and for text tokens ("[param:N]"): a string or vector as it
  // is, not escaped; the other types as their save text.
  std::string ValueText() const;
  // The value as save text; a scene object without a constant ID gives empty text and a warning.
  std::string GetSaveData() const;
  // Reads a save text back. A number that does not read gives 0 (logged); a vector that is not three
  // numbers gives the zero vector.
  void LoadData(const std::string& text);

  void VisitFields(FieldVisitor& v) {
    PX_FIELDS(v, label, ID, parameterType, intValue, floatValue, stringValue, sceneObject, objectValue,
              vector3Value, sceneObjectReferences, variables);
  }

 private:
  void ClearValues();
};

}  // namespace PX
