#pragma once
// The debug window that lists the running action lists, drawn in every drawing pass when the settings'
// showActiveActionLists asks for it.

namespace PX {

class StatusBox {
 public:
  // Draws the window; the action-list runtime fills this in (nothing to list until then).
  static void DrawDebugWindow() {}
};

}  // namespace PX
