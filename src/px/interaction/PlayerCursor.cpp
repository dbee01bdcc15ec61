/*
 * Keeps the chosen icon as a position and looks up its ID on demand.
 */
#include "px/interaction/PlayerCursor.h"

#include "px/core/KickStarter.h"
#include "px/events/EventManager.h"
#include "px/interaction/CursorManager.h"

namespace PX {

void PlayerCursor::SetSelectedCursor(int value) {
  // Choosing the same icon again raises no event.
  if (value == selectedCursor_) return;
  selectedCursor_ = value;
  if (EventManager* events = KickStarter::eventManager()) events->Call_OnChangeCursorMode(value);
}

int PlayerCursor::GetSelectedCursorID() const {
  const CursorManager* cursor = KickStarter::cursorManager();
  // Both -1 and -2 are no positions, so they give -1.
  if (!cursor || selectedCursor_ < 0) return -1;
  const auto index = static_cast<std::size_t>(selectedCursor_);
  return index < cursor->cursorIcons.size() ? cursor->cursorIcons[index].id : -1;
}

}  // namespace PX
