#pragma once
// Game code's way to the run's global variables, by ID or label. With `synchronise`, a getter first reads
// the variable in through its link and a setter writes it out afterwards. A getter or setter for an ID
// that does not exist logs "Variable with ID=<id> not found!" and gives 0, false, empty text or the zero
// vector.

#include <string>
#include <vector>

#include "px/core/Framework.h"

namespace PX {

class GVar;

class GlobalVariables {
 public:
  // The live global variables; null before the persistent engine object exists.
  static std::vector<GVar>* GetAllVars();
  // Takes every variable's backup (the values when a skippable cutscene begins).
  static void BackupAll();
  static void UploadAll();
  static void DownloadAll();

  // Null when there is none (no message: callers decide whether a missing variable is a fault).
  static GVar* GetVariable(int id, bool synchronise = false);
  static GVar* GetVariable(const std::string& label, bool synchronise = false);

  static int GetIntegerValue(int id, bool synchronise = false);
  static bool GetBooleanValue(int id, bool synchronise = false);
  static std::string GetStringValue(int id, bool synchronise = false, int language = 0);
  static float GetFloatValue(int id, bool synchronise = false);
  static Vector3 GetVector3Value(int id, bool synchronise = false);
  // The chosen label of a PopUp.
  static std::string GetPopupValue(int id, bool synchronise = false, int language = 0);

  static void SetIntegerValue(int id, int value, bool synchronise = false);
  static void SetBooleanValue(int id, bool value, bool synchronise = false);
  static void SetStringValue(int id, const std::string& value, bool synchronise = false);
  static void SetFloatValue(int id, float value, bool synchronise = false);
  static void SetVector3Value(int id, Vector3 value, bool synchronise = false);
  // Chooses the label at that index (clamped to the labels).
  static void SetPopupValue(int id, int value, bool synchronise = false);
};

}  // namespace PX
