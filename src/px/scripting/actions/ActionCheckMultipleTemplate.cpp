/*
 * Builds the sample multi-way choice and exposes its field; the number stored by CreateNew is what
 * End() hands to ProcessResult to pick the ending.
 */
#include "px/scripting/actions/ActionCheckMultipleTemplate.h"

namespace PX {

ActionCheckMultipleTemplate::ActionCheckMultipleTemplate() {
  DescribeKind("ActionCheckMultipleTemplate");
}

std::unique_ptr<ActionCheckMultipleTemplate> ActionCheckMultipleTemplate::CreateNew(int ending) {
  auto action = std::make_unique<ActionCheckMultipleTemplate>();
  action->chosenEnding = ending;
  return action;
}

void ActionCheckMultipleTemplate::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, chosenEnding);
}

}  // namespace PX
