/*
 * Runs the data check over a small project written to a temporary folder and looks for each
 * planted mistake in the report. The types are registered before the check is built, and the
 * framework's own checks are added before it runs.
 */
#include "px/core/FrameworkDataCheck.h"

#include <gtest/gtest.h>

#include "game/GameTypes.h"
#include "platform/base/Runtime.h"
#include "platform/data/DataCheck.h"
#include "platform/data/GameData.h"
#include "support/TempDir.h"

namespace PX {
namespace {

TEST(FrameworkDataCheck, ReportsManagersAndConstantIDs) {
  PX::Test::TempDir dir;
  dir.Write("References.json", R"({"settingsManager": "managers/Settings", "menuManager": "managers/Gone"})");
  dir.Write("managers/Settings.json", R"({"movementMethod": "Teleport", "colour": 1})");
  dir.Write("scenes/build.json", R"({"scenes": ["Study"]})");
  // Door and Desk share an ID, which makes one problem naming both objects, not one for each. Lamp
  // gives no number, so its ID counts as 0.
  dir.Write("scenes/Study.json", R"({"objects": [
      {"name": "Door", "components": [{"type": "ConstantID", "constantID": 4}]},
      {"name": "Desk", "components": [{"type": "ConstantID", "constantID": 4}]},
      {"name": "Lamp", "components": [{"type": "ConstantID"}]}]})");
  RegisterAllGameTypes(Platform::Runtime::Current().Types());
  Platform::GameData data(dir.Path(), Platform::DataMode::Check);
  Platform::DataCheck check(data, Platform::Runtime::Current().Types());
  AddFrameworkDataChecks(check);
  check.Run();

  std::vector<std::string> texts;
  for (const auto& p : data.Report().Problems()) texts.push_back(p.Text());
  const char* expected[] = {
      "References.json: /menuManager: missing asset 'managers/Gone'",
      "managers/Settings.json: /movementMethod: 'Teleport' is not a MovementMethod",
      "managers/Settings.json: /colour: unknown field 'colour'",
      "scenes/Study.json: object 'Lamp' has a ConstantID with constant ID 0 (not set)",
      "scenes/Study.json: constant ID 4 is used 2 times ('Door', 'Desk')",
  };
  for (const char* e : expected) {
    bool found = false;
    // A substring match is enough here, so the report may put other text around the expected
    // words.
    for (const auto& t : texts) found |= t.find(e) != std::string::npos;
    EXPECT_TRUE(found) << "missing: " << e;
  }
  // The loop only proves that the expected problems are present; the exact count also catches any
  // extra one, such as a complaint about the valid Study scene entry.
  EXPECT_EQ(data.Report().ErrorCount(), 5);
}

}  // namespace
}  // namespace PX
