#pragma once
// "Custom: Check Language": passes when the language text is shown in has the stored index (0 is the
// designers' own language).

#include <memory>

#include "px/scripting/ActionCheck.h"

namespace PX {

class ActionCheckLanguage : public ActionCheck {
  PX_ACTION(ActionCheckLanguage, ActionCheck)

  int languageIndex = 0;

  ActionCheckLanguage();
  static std::unique_ptr<ActionCheckLanguage> CreateNew(int language);

  bool CheckCondition() override;

  void VisitFields(FieldVisitor& v) override;
};

}  // namespace PX
