/*
 * Writes a designer's note to the log in three steps: the parent list supplies the local
 * variables, AssignValues turns the text into its converted form, and Run logs that form at the
 * chosen level.
 */
#include "px/scripting/actions/ActionComment.h"

#include "px/persistence/Options.h"
#include "px/scripting/ActionList.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/AdvGame.h"

namespace PX {

ActionComment::ActionComment() {
  DescribeKind("ActionComment");
}

std::unique_ptr<ActionComment> ActionComment::CreateNew(std::string text, PXLogType logType) {
  auto action = std::make_unique<ActionComment>();
  action->commentText = std::move(text);
  action->pxLogType = logType;
  return action;
}

// Must come before AssignValues, which needs these variables to replace local tokens in the text.
void ActionComment::AssignParentList(ActionList* list) {
  localVariables_ = LocalVariablesOf(list);
}

void ActionComment::AssignValues(Parameters parameters) {
  convertedText_ = AdvGame::ConvertTokens(commentText, Options::GetLanguage(), localVariables_, parameters);
}

// Logs the text converted by AssignValues, not commentText itself, and takes no time; an empty
// result logs nothing at any level.
float ActionComment::Run() {
  if (convertedText_.empty()) return 0.f;
  switch (pxLogType) {
    case PXLogType::No:
      break;
    case PXLogType::AsInfo:
      Log(convertedText_);
      break;
    case PXLogType::AsWarning:
      LogWarning(convertedText_);
      break;
    case PXLogType::AsError:
      LogError(convertedText_);
      break;
  }
  return 0.f;
}

void ActionComment::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, commentText, pxLogType);
}

}  // namespace PX
