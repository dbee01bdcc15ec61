/*
 * Works in two steps: one settles the target for the run, the other applies the change.
 * AssignValues stores either an item ID or a Highlight reference, picked by whatToHighlight, and
 * Run reads only the stored one, so AssignValues has to come first. Item changes go through the
 * inventory, while object changes go straight to the Highlight.
 */
#include "px/scripting/actions/ActionHighlight.h"

#include "px/scripting/ActionDataLinks.h"

#include "px/inventory/RuntimeInventory.h"
#include "px/scripting/ParameterBinding.h"
#include "px/scripting/actions/InventoryKindSupport.h"

namespace PX {

std::unique_ptr<ActionHighlight> ActionHighlight::CreateNew(Highlight* highlight, HighlightType type,
                                                            bool isInstant) {
  auto action = std::make_unique<ActionHighlight>();
  action->highlightObject = highlight;
  action->highlightType = type;
  action->isInstant = isInstant;
  return action;
}

// Sets whatToHighlight as well, because its default is SceneObject; without that, Run would look
// for a Highlight and never read invID.
std::unique_ptr<ActionHighlight> ActionHighlight::CreateNew_Item(int itemID, HighlightType type,
                                                                 bool isInstant) {
  auto action = std::make_unique<ActionHighlight>();
  action->whatToHighlight = WhatToHighlight::InventoryItem;
  action->invID = itemID;
  action->highlightType = type;
  action->isInstant = isInstant;
  return action;
}

void ActionHighlight::AssignValues(Parameters parameters) {
  if (whatToHighlight == WhatToHighlight::InventoryItem) {
    ItemTarget item{invID, parameterID};
    runtimeInvID_ = item.Assign(*this, parameters);
    return;
  }
  runtimeHighlight_ =
      ParameterBinding::AssignFile<Highlight>(parameters, parameterID, constantID, highlightObject.Get());
}

float ActionHighlight::HighlightItem() {
  RuntimeInventory* inventory = InventoryKindSupport::Inventory(*this);
  if (!inventory) return 0.f;
  // Only Enable and Disable have instant forms. A pulse type falls through to HighlightItem even
  // with isInstant set, and the instant off call takes no item ID.
  if (isInstant && highlightType == HighlightType::Enable)
    inventory->HighlightItemOnInstant(runtimeInvID_);
  else if (isInstant && highlightType == HighlightType::Disable)
    inventory->HighlightItemOffInstant();
  else
    inventory->HighlightItem(runtimeInvID_, highlightType);
  return 0.f;
}

float ActionHighlight::Run() {
  if (whatToHighlight == WhatToHighlight::InventoryItem) return HighlightItem();
  Highlight* highlight = runtimeHighlight_.Get();
  // The reference is read again here because the object may have gone since AssignValues stored
  // it.
  if (highlight == nullptr) {
    LogError("Cannot change a highlight - no Highlight is set, or it no longer exists.");
    return 0.f;
  }
  switch (highlightType) {
    // isInstant picks between the two calls for Enable and Disable only; the pulse cases below
    // ignore it.
    case HighlightType::Enable:
      isInstant ? highlight->HighlightOnInstant() : highlight->HighlightOn();
      break;
    case HighlightType::Disable:
      isInstant ? highlight->HighlightOffInstant() : highlight->HighlightOff();
      break;
    case HighlightType::PulseOnce:
      highlight->Flash();
      break;
    case HighlightType::PulseContinually:
      highlight->Pulse();
      break;
  }
  return 0.f;
}

void ActionHighlight::CollectDataLinks(ActionDataLinks& links) const {
  // Reports constantID only where it is the one source left: an object set directly or a
  // parameterID of 0 or more rules it out, and 0 counts as no ID. For example, parameterID -1 with
  // constantID 40 is reported, but parameterID 2 with constantID 40 is not.
  if (whatToHighlight == WhatToHighlight::SceneObject && highlightObject.Get() == nullptr &&
      parameterID < 0 && constantID != 0)
    links.Object(constantID, Highlight::StaticType(), "constantID");
}

void ActionHighlight::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, whatToHighlight, highlightObject, constantID, invID, parameterID, highlightType, isInstant);
}

}  // namespace PX
