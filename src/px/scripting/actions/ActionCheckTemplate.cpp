/*
 * Builds the sample yes/no check and exposes its field; the result given to CreateNew is what
 * CheckCondition() returns, unchanged.
 */
#include "px/scripting/actions/ActionCheckTemplate.h"

namespace PX {

ActionCheckTemplate::ActionCheckTemplate() {
  DescribeKind("ActionCheckTemplate");
}

std::unique_ptr<ActionCheckTemplate> ActionCheckTemplate::CreateNew(bool result) {
  auto action = std::make_unique<ActionCheckTemplate>();
  action->passes = result;
  return action;
}

void ActionCheckTemplate::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, passes);
}

}  // namespace PX
