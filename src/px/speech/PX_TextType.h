#pragma once
// What a piece of translatable text belongs to: the speech manager translates only the kinds it lists.

#include "platform/world/EnumInfo.h"

namespace PX {

enum class PX_TextType {
  Speech = 0,
  Hotspot = 1,
  DialogueOption = 2,
  InventoryItem = 3,
  CursorIcon = 4,
  MenuElement = 5,
  HotspotPrefix = 6,
  JournalEntry = 7,
  InventoryItemProperty = 8,
  Variable = 9,
  Character = 10,
  Document = 11,
  Custom = 12,
  Objective = 13
};
PX_ENUM_NAMES(PX_TextType, Speech, Hotspot, DialogueOption, InventoryItem, CursorIcon, MenuElement,
              HotspotPrefix, JournalEntry, InventoryItemProperty, Variable, Character, Document, Custom,
              Objective)

}  // namespace PX
