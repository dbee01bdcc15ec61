/*
 * Finds the container by constant ID and interacts with it; if none is found nothing opens, and
 * the list goes on at once either way.
 */
#include "px/scripting/actions/ActionContainerOpen.h"

#include "px/inventory/Container.h"
#include "px/scripting/ActionDataLinks.h"
#include "px/scripting/actions/InventoryKindSupport.h"

namespace PX {

float ActionContainerOpen::Run() {
  if (Container* container = InventoryKindSupport::FindContainer(*this, constantID)) container->Interact();
  return 0.f;
}

void ActionContainerOpen::CollectDataLinks(ActionDataLinks& links) const {
  links.Object(constantID, Container::StaticType(), "constantID");
}

}  // namespace PX
