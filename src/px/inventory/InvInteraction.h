#pragma once
// One icon-specific interaction of an inventory item: the list run when the item is used with that
// interaction icon (iconID is the cursor icon's ID).

#include "px/core/Framework.h"
#include "px/core/RecordKinds.h"

namespace PX {

class ActionListAsset;

struct InvInteraction {
  AssetRef<ActionListAsset> actionList;
  int iconID = 0;

  void VisitFields(FieldVisitor& v) {
    PX_FIELDS(v, actionList);
    v.RecordID("iconID", iconID, RecordKinds::kCursorIcon);
  }
};

}  // namespace PX
