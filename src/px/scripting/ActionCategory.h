#pragma once
// The groups the action kinds are sorted into; the name is the first part of every kind's label.

#include "platform/world/EnumInfo.h"

namespace PX {

enum class ActionCategory {
  ActionList = 0,
  Camera = 1,
  Character = 2,
  Container = 3,
  Dialogue = 4,
  Document = 5,
  Engine = 6,
  Hotspot = 7,
  Input = 8,
  Inventory = 9,
  Menu = 10,
  Moveable = 11,
  Object = 12,
  Objective = 13,
  Player = 14,
  Save = 15,
  Scene = 16,
  Sound = 17,
  ThirdParty = 18,
  Variable = 19,
  Custom = 20,
};
PX_ENUM_NAMES(ActionCategory, ActionList, Camera, Character, Container, Dialogue, Document, Engine, Hotspot,
              Input, Inventory, Menu, Moveable, Object, Objective, Player, Save, Scene, Sound, ThirdParty,
              Variable, Custom)

}  // namespace PX
