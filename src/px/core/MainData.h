#pragma once
// The main record of a save: the run-wide state that belongs to no single player. Each owner fills its
// fields while saving and reads them back while loading; the save system writes the record, with its keys
// in the order declared here. Variables, menus, music, ambience, objectives and the rest join as their
// owners learn to save.

#include <string>

#include "px/core/Framework.h"

namespace PX {

struct MainData {
  // The game speed scripts set (player input).
  float timeScale = 1.f;
  // The systems that scripts turned off (the state handler's). The draggables switch is not kept.
  bool cursorIsOff = false;
  bool inputIsOff = false;
  bool interactionIsOff = false;
  bool menuIsOff = false;
  bool movementIsOff = false;
  bool cameraIsOff = false;
  bool triggerIsOff = false;
  bool playerIsOff = false;
  // Player input: Constant IDs of the objects with the shown arrow prompt and the active conversation (0:
  // none), whether keys may steer menus in gameplay, and the toggled cursor lock (every file keeps 0).
  int activeArrows = 0;
  int activeConversation = 0;
  bool canKeyboardControlMenusDuringGameplay = false;
  int toggleCursorState = 0;
  // The enabled state of the settings' active inputs: "ID:1|ID:0".
  std::string activeInputsData;
  // The once-only speech lines already spoken: their IDs joined by ":".
  std::string spokenLinesData;
  // The inventory: the item in hand (-1: none) and whether it is being given.
  int selectedInventoryID = -1;
  bool isGivingItem = false;

  void VisitFields(FieldVisitor& v) {
    PX_FIELDS(v, timeScale, activeArrows, activeConversation);
    PX_FIELDS(v, cursorIsOff, inputIsOff, interactionIsOff, menuIsOff, movementIsOff, cameraIsOff,
              triggerIsOff, playerIsOff);
    PX_FIELDS(v, canKeyboardControlMenusDuringGameplay, toggleCursorState, activeInputsData, spokenLinesData);
    PX_FIELDS(v, selectedInventoryID, isGivingItem);
  }
};

}  // namespace PX
