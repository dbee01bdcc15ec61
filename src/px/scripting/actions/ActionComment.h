#pragma once
// "Comment": a designer's note in the script, written to the log at the chosen level (with its text tokens
// replaced) when the list passes it.

#include <memory>
#include <string>

#include "px/scripting/Action.h"
#include "px/scripting/PXLogType.h"

namespace PX {

class ActionComment : public Action {
  PX_ACTION(ActionComment, Action)

  std::string commentText;
  PXLogType pxLogType = PXLogType::No;

  ActionComment();
  static std::unique_ptr<ActionComment> CreateNew(std::string text, PXLogType logType = PXLogType::AsInfo);

  void AssignParentList(ActionList* list) override;
  void AssignValues(Parameters parameters) override;
  float Run() override;

  const std::string& ConvertedText() const { return convertedText_; }

  void VisitFields(FieldVisitor& v) override;

 private:
  std::string convertedText_;
  LocalVariables* localVariables_ = nullptr;
};

}  // namespace PX
