#pragma once
// The message "Send message" sends: one of the names components commonly offer, or a custom one.

#include "platform/world/EnumInfo.h"

namespace PX {

enum class MessageToSend { TurnOn = 0, TurnOff = 1, Interact = 2, Kill = 3, Custom = 4 };
PX_ENUM_NAMES(MessageToSend, TurnOn, TurnOff, Interact, Kill, Custom)

}  // namespace PX
