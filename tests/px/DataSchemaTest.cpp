#include "px/DataSchema.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "platform/base/Runtime.h"
#include "platform/data/GameData.h"
#include "platform/world/TypeRegistry.h"
#include "support/CommandRun.h"
#include "support/TempDir.h"

namespace PX {
namespace {

// A Python that has the jsonschema package: the system's own first (Debian's python3-jsonschema is
// installed for it), then whichever python3 is on the PATH. Empty when there is none.
std::string PythonWithJsonSchema() {
  for (const char* candidate : {"/usr/bin/python3", "python3"})
    if (PX::Test::RunCommand(std::string(candidate) + " -c 'import jsonschema'").status == 0)
      return candidate;
  return {};
}

// The schema a file of the data folder is checked against.
std::string SchemaFor(const std::string& path) {
  if (path == "scenes/build.json") return "build.schema.json";
  if (path.rfind("scenes/", 0) == 0) return "scene.schema.json";
  if (path.rfind("templates/", 0) == 0) return "template.schema.json";
  if (path.rfind("actionlists/", 0) == 0) return "actionlist.schema.json";
  if (path == "References.json") return "References.schema.json";
  if (path == "input.json") return "input.schema.json";
  if (path.rfind("managers/", 0) == 0) return path.substr(9, path.size() - 9 - 5) + ".schema.json";
  return {};
}

class DataSchemaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    python = PythonWithJsonSchema();
    ASSERT_FALSE(python.empty()) << "no python3 with the jsonschema package (Debian: python3-jsonschema)";
    Platform::TypeRegistry& types = Platform::Runtime::Current().Types();
    RegisterAllGameTypes(types);
    std::string error;
    ASSERT_TRUE(DataSchema::Write(types, dir.Path() + "/schemas", error)) << error;
  }

  // Validates the (schema file, JSON text) pairs with the real validator.
  PX::Test::CommandResult Validate(const std::vector<std::pair<std::string, std::string>>& files) {
    std::string command = python + " '" PX_SOURCE_DIR "/scripts/validate_json.py'";
    for (std::size_t i = 0; i < files.size(); ++i) {
      const std::string instance = dir.Path() + "/instance-" + std::to_string(i) + ".json";
      std::ofstream(instance) << files[i].second;
      command += " '" + dir.Path() + "/schemas/" + files[i].first + "' '" + instance + "'";
    }
    return PX::Test::RunCommand(command);
  }

  PX::Test::TempDir dir;
  std::string python;
};

TEST_F(DataSchemaTest, EveryFileOfTheDemoValidates) {
  Platform::GameData data(PX_SOURCE_DIR "/data/demo");
  std::vector<std::pair<std::string, std::string>> files;
  for (const std::string& path : data.ListFiles(".json")) {
    const std::string schema = SchemaFor(path);
    // A kind of file the schemas do not describe yet (the font sets) is left to its own reader's checks.
    if (schema.empty()) {
      EXPECT_EQ(path, "fonts/FontSets.json") << "a new kind of data file needs its schema";
      continue;
    }
    const nlohmann::json* text = data.Json(path);  // the project's own reader: comments removed
    ASSERT_NE(text, nullptr) << path;
    files.emplace_back(schema, text->dump());
  }
  ASSERT_GE(files.size(), 10u);
  const PX::Test::CommandResult result = Validate(files);
  EXPECT_EQ(result.status, 0) << result.output;
}

TEST_F(DataSchemaTest, BrokenFilesDoNotValidate) {
  const std::vector<std::pair<std::string, std::string>> broken = {
      {"actionlist.schema.json", R"({"actions": [{"type": "ActionPause", "timeToPause": "long"}]})"},
      {"actionlist.schema.json", R"({"actions": [{"type": "ActionPause", "timeToPuase": 1}]})"},
      {"actionlist.schema.json", R"({"actions": [{"type": "ActionWait"}]})"},
      {"actionlist.schema.json", R"({"actions": [{"type": "ActionComment", "endAction": "Skipp"}]})"},
      {"scene.schema.json",
       R"({"objects": [{"name": "A", "components": [{"type": "Camera", "orthographicSize": true}]}]})"},
      {"VariablesManager.schema.json", R"({"vars": [{"id": "zero"}]})"},
  };
  // One run of the validator: each broken file is named invalid, the good one last is valid.
  std::vector<std::pair<std::string, std::string>> files = broken;
  files.push_back({"actionlist.schema.json", R"({"actions": [{"label": "A", "type": "ActionComment",
      "endAction": "Skip", "skipAction": "A"}, {"type": "ActionVarSet", "variable": "Coins", "boolValue": true},
      null]})"});
  const PX::Test::CommandResult result = Validate(files);
  EXPECT_EQ(result.status, 1) << result.output;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string instance = "instance-" + std::to_string(i) + ".json";
    const bool invalid = result.output.find("INVALID " + dir.Path() + "/" + instance) != std::string::npos;
    EXPECT_EQ(invalid, i < broken.size()) << files[i].second << "\n" << result.output;
  }
}

}  // namespace
}  // namespace PX
