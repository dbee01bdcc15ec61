/*
 * Gives a character a new name: AssignValues finds the character, and Run hands it the text
 * together with lineID, then returns 0 so nothing is waited for.
 */
#include "px/scripting/actions/ActionCharRename.h"
#include "px/core/RecordKinds.h"

namespace PX {

std::unique_ptr<ActionCharRename> ActionCharRename::CreateNew(Char* character, std::string newName,
                                                              int lineID) {
  auto action = std::make_unique<ActionCharRename>();
  action->target.charToMove = character;
  action->newName = std::move(newName);
  action->lineID = lineID;
  return action;
}

void ActionCharRename::AssignValues(Parameters parameters) {
  runtimeChar_ = target.Resolve(*this, parameters);
}

float ActionCharRename::Run() {
  Char* character = runtimeChar_.Get();
  if (!character) {
    LogError("Cannot rename a character - no character is set, or it no longer exists.");
    return 0.f;
  }
  character->SetName(newName, lineID);
  return 0.f;
}

void ActionCharRename::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  target.VisitFields(v);
  PX_FIELDS(v, newName);
  // lineID is visited as the ID of a speech line record, not as a plain number, so it stays out of
  // PX_FIELDS.
  v.RecordID("lineID", lineID, RecordKinds::kSpeechLine);
}

}  // namespace PX
