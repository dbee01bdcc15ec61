#pragma once
// A character the player does not control.

#include "px/characters/Char.h"

namespace PX {

class NPC : public Char {
  PX_TYPE(NPC, Char)
};

}  // namespace PX
