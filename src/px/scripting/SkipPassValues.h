#pragma once
// Skipping a cutscene runs its list again from where it began, all at once. When the cutscene began, the
// action-list manager took a backup of every global and local variable, so the skip can start from those
// values: an action that gives a number variable (Integer, PopUp, Float) a value during a skip pass reads
// the variable's current value from its backup and writes its result into both the variable and the
// backup. "Set 5, then increase by 1" so ends at 6 however far the cutscene had got, and an increase that
// ran before the skip counts once.
//
// Component variables keep no backup and are set as in a normal run.

#include "px/scripting/VariableLocation.h"
#include "px/scripting/VariableType.h"

namespace PX {

class Action;
class GVar;

class SkipPassValues {
 public:
  // True when the action runs in a skip pass and the variable is a number variable with a backup.
  static bool Applies(const Action& action, VariableLocation location, const GVar& variable);
  static bool IsNumberType(VariableType type);
  // After a write in a skip pass: the backup takes the new value.
  static void Commit(GVar& variable);

  // Shows the variable's backup as its value for as long as it lives (as when a formula reads the
  // variable through a token); the value is put back without any change being reported.
  class BackupView {
   public:
    // Does nothing for a null variable or when not active.
    BackupView(GVar* variable, bool active);
    ~BackupView();
    BackupView(const BackupView&) = delete;
    BackupView& operator=(const BackupView&) = delete;

   private:
    GVar* variable_;
    int val_ = 0;
    float floatVal_ = 0.f;
  };
};

}  // namespace PX
