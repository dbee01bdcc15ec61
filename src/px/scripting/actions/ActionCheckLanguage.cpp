/*
 * Compares the stored index with the language in Options at each test, so a language changed in
 * mid-game counts from the next time the check runs.
 */
#include "px/scripting/actions/ActionCheckLanguage.h"

#include "px/persistence/Options.h"

namespace PX {

ActionCheckLanguage::ActionCheckLanguage() {
  DescribeKind("ActionCheckLanguage");
}

std::unique_ptr<ActionCheckLanguage> ActionCheckLanguage::CreateNew(int language) {
  auto action = std::make_unique<ActionCheckLanguage>();
  action->languageIndex = language;
  return action;
}

bool ActionCheckLanguage::CheckCondition() {
  return Options::GetLanguage() == languageIndex;
}

void ActionCheckLanguage::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, languageIndex);
}

}  // namespace PX
