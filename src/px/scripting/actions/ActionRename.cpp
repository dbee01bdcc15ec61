/*
 * Resolves its hotspot in AssignValues and renames it in Run, so the values have to be assigned
 * before the action runs.
 */
#include "px/scripting/actions/ActionRename.h"
#include "px/core/RecordKinds.h"

namespace PX {

std::unique_ptr<ActionRename> ActionRename::CreateNew(Hotspot* hotspot, std::string newName, int lineID) {
  auto action = std::make_unique<ActionRename>();
  action->target.hotspot = hotspot;
  action->newName = std::move(newName);
  action->lineID = lineID;
  return action;
}

void ActionRename::AssignValues(Parameters parameters) {
  runtimeHotspot_ = target.Resolve(parameters);
}

float ActionRename::Run() {
  Hotspot* hotspot = runtimeHotspot_.Get();
  // A missing hotspot is logged and gives the same 0 as a successful rename.
  if (hotspot == nullptr) {
    LogError("Cannot rename a hotspot - no hotspot is set, or it no longer exists.");
    return 0.f;
  }
  hotspot->SetName(newName, lineID);
  return 0.f;
}

void ActionRename::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  // runtimeHotspot_ is left out, as AssignValues works it out.
  target.VisitFields(v);
  PX_FIELDS(v, newName);
  v.RecordID("lineID", lineID, RecordKinds::kSpeechLine);
}

}  // namespace PX
