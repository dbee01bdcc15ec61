#include "px/core/References.h"

namespace PX {

void References::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, actionsManager, sceneManager, settingsManager, inventoryManager, variablesManager,
            speechManager, cursorManager, menuManager, viewingMenuManager);
}

}  // namespace PX
