#pragma once
// What an action-list parameter carries. The numbers are part of the designers' data and the save texts.

#include "platform/world/EnumInfo.h"

namespace PX {

enum class ParameterType {
  SceneObject = 0,  // an object, and its constant ID in intValue
  InventoryItem = 1,
  GlobalVariable = 2,
  LocalVariable = 3,
  String = 4,
  Float = 5,
  Integer = 6,
  Boolean = 7,
  AssetObject = 8,  // any asset of the data folder
  Vector3 = 9,
  Document = 10,
  ComponentVariable = 11,  // a Variables component, and the variable's ID in intValue
};
PX_ENUM_NAMES(ParameterType, SceneObject, InventoryItem, GlobalVariable, LocalVariable, String, Float,
              Integer, Boolean, AssetObject, Vector3, Document, ComponentVariable)

}  // namespace PX
