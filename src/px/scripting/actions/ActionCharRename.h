#pragma once
// "Character: Rename": gives a character a new name, shown from then on in subtitles, with its
// translation line.

#include <memory>
#include <string>

#include "px/scripting/Action.h"
#include "px/scripting/actions/CharTarget.h"

namespace PX {

class ActionCharRename : public Action {
  PX_ACTION(ActionCharRename, Action)

  CharTarget target;
  std::string newName;
  int lineID = -1;  // the new name's translation line; negative: the character's own

  ActionCharRename() { DescribeKind("ActionCharRename"); }
  static std::unique_ptr<ActionCharRename> CreateNew(Char* character, std::string newName, int lineID = -1);

  void AssignValues(Parameters parameters) override;
  float Run() override;
  void VisitFields(FieldVisitor& v) override;
  void CollectDataLinks(ActionDataLinks& links) const override { target.CollectDataLinks(links); }

 private:
  Ref<Char> runtimeChar_;
};

}  // namespace PX
