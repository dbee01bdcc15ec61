#pragma once
// "Check parameter": compares a parameter of its own list, of another scene list or of an asset with a
// value typed here: numbers and IDs by intCondition (floats approximately), flags, texts, objects and
// assets by boolCondition, vectors by vectorCondition.

#include <string>

#include "px/scripting/ActionCheck.h"
#include "px/scripting/ActionDataLinks.h"
#include "px/scripting/ActionListTarget.h"
#include "px/scripting/BoolCondition.h"
#include "px/scripting/BoolValue.h"
#include "px/scripting/IntCondition.h"
#include "px/scripting/VectorCondition.h"

namespace PX {

class ActionParameter;

class ActionParamCheck : public ActionCheck {
  PX_ACTION(ActionParamCheck, ActionCheck)

  bool checkOwn = true;  // a parameter of the list this action is in
  ActionListTarget target;
  int parameterID = -1;
  IntCondition intCondition = IntCondition::EqualTo;
  int intValue = 0;
  float floatValue = 0.f;
  BoolCondition boolCondition = BoolCondition::EqualTo;
  BoolValue boolValue = BoolValue::True;
  std::string stringValue;
  bool checkCase = true;
  VectorCondition vectorCondition = VectorCondition::EqualTo;
  Vector3 vector3Value;
  Ref<Object> gameObject;
  int gameObjectConstantID = 0;
  AssetRef<void> objectValue;

  ActionParamCheck();

  void AssignValues(Parameters parameters) override;
  bool CheckCondition() override;

  void CollectDataLinks(ActionDataLinks& links) const override {
    if (!checkOwn) links.List(target, "its target");
  }

  void VisitFields(FieldVisitor& v) override;

 private:
  const ActionParameter* TargetParameter() const;
};

}  // namespace PX
