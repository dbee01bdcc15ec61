#pragma once
// Which button of a hotspot an Interaction kind names: the type of button and, for use and inventory
// buttons, its index in useButtons or invButtons.

#include <string>

#include "px/interaction/Hotspot.h"

namespace PX {

enum class InteractionType { Use = 0, Examine = 1, Inventory = 2, UnhandledUse = 3, UnhandledInventory = 4 };
PX_ENUM_NAMES(InteractionType, Use, Examine, Inventory, UnhandledUse, UnhandledInventory)

struct InteractionChoice {
  InteractionType interactionType = InteractionType::Use;
  int number = 0;  // index in useButtons (Use) or invButtons (Inventory)

  // The button on that hotspot; null (with the reason in `error`) when the index is outside its list.
  Button* Find(Hotspot& hotspot, std::string& error) const {
    switch (interactionType) {
      case InteractionType::Examine:
        return &hotspot.lookButton;
      case InteractionType::UnhandledUse:
        return &hotspot.unhandledUseButton;
      case InteractionType::UnhandledInventory:
        return &hotspot.unhandledInvButton;
      case InteractionType::Use:
        return At(hotspot.useButtons, "useButtons", hotspot, error);
      case InteractionType::Inventory:
        return At(hotspot.invButtons, "invButtons", hotspot, error);
    }
    return nullptr;
  }

  void VisitFields(FieldVisitor& v) { PX_FIELDS(v, interactionType, number); }

 private:
  Button* At(std::vector<Button>& buttons, const char* listName, const Hotspot& hotspot,
             std::string& error) const {
    if (number >= 0 && number < static_cast<int>(buttons.size()))
      return &buttons[static_cast<std::size_t>(number)];
    error = "Hotspot '" + hotspot.Name() + "' has no button " + std::to_string(number) + " in its " +
            listName + " (it has " + std::to_string(buttons.size()) + ").";
    return nullptr;
  }
};

}  // namespace PX
