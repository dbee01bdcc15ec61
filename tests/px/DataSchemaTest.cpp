/*
 * Writes the JSON schemas generated from the registered game types and has a Python validator hold
 * data files against them. The fixture finds a usable Python, registers the types and writes the
 * schemas to a temporary folder; Validate then stores each JSON text there and checks all pairs in
 * one command. Other tests call DataSchema directly, for refused writes and for the descriptions
 * it puts on fields.
 */
#include "px/DataSchema.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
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
  // Importing the package is the test: status 0 means that this interpreter both exists and has
  // jsonschema.
  for (const char* candidate : {"/usr/bin/python3", "python3"})
    if (PX::Test::RunCommand(std::string(candidate) + " -c 'import jsonschema'").status == 0)
      return candidate;
  return {};
}

// The schema a file of the data folder is checked against.
std::string SchemaFor(const std::string& path) {
  // This must come before the "scenes/" prefix below, which matches build.json as well.
  if (path == "scenes/build.json") return "build.schema.json";
  if (path.rfind("scenes/", 0) == 0) return "scene.schema.json";
  if (path.rfind("templates/", 0) == 0) return "template.schema.json";
  if (path.rfind("actionlists/", 0) == 0) return "actionlist.schema.json";
  if (path == "References.json") return "References.schema.json";
  if (path == "input.json") return "input.schema.json";
  if (path == "fonts/FontSets.json") return "FontSets.schema.json";
  // Cuts the 9 characters of "managers/" and the 5 of ".json": "managers/VariablesManager.json"
  // has 30 characters, so the 16 from position 9 give "VariablesManager.schema.json". The path
  // must end in ".json", as those listed by the caller do.
  if (path.rfind("managers/", 0) == 0) return path.substr(9, path.size() - 9 - 5) + ".schema.json";
  // An empty name means that no schema is known for the path, and the caller treats that as a
  // failure.
  return {};
}

class DataSchemaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    python = PythonWithJsonSchema();
    // A fatal failure in SetUp makes gtest skip the test body, so Validate does not run with an
    // empty interpreter name.
    ASSERT_FALSE(python.empty()) << "no python3 with the jsonschema package (Debian: python3-jsonschema)";
    Platform::TypeRegistry& types = Platform::Runtime::Current().Types();
    RegisterAllGameTypes(types);
    std::string error;
    ASSERT_TRUE(DataSchema::Write(types, dir.Path() + "/schemas", error)) << error;
  }

  // Validates the (schema file, JSON text) pairs with the real validator.
  PX::Test::CommandResult Validate(const std::vector<std::pair<std::string, std::string>>& files) {
    // The macro is a string literal that joins its neighbours before the + is applied. The single
    // quotes keep a path with spaces in one argument.
    std::string command = python + " '" PX_SOURCE_DIR "/scripts/validate_json.py'";
    for (std::size_t i = 0; i < files.size(); ++i) {
      const std::string instance = dir.Path() + "/instance-" + std::to_string(i) + ".json";
      // The stream is a temporary, so the file is flushed and closed at the end of this statement,
      // before the validator reads it.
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
    ASSERT_FALSE(schema.empty()) << path << ": a new kind of data file needs its schema";
    const nlohmann::json* text = data.Json(path);  // the project's own reader: comments removed
    ASSERT_NE(text, nullptr) << path;
    files.emplace_back(schema, text->dump());
  }
  // Without a lower bound, an empty or misplaced data folder would pass with nothing checked.
  ASSERT_GE(files.size(), 10u);
  const PX::Test::CommandResult result = Validate(files);
  EXPECT_EQ(result.status, 0) << result.output;
}

TEST_F(DataSchemaTest, BrokenFilesDoNotValidate) {
  // Each entry holds one mistake: a text for a number, a misspelt field, an unknown kind, a
  // misspelt enum name, a boolean for a number, a text for an id and a text for an index.
  const std::vector<std::pair<std::string, std::string>> broken = {
      {"actionlist.schema.json", R"({"actions": [{"type": "ActionPause", "timeToPause": "long"}]})"},
      {"actionlist.schema.json", R"({"actions": [{"type": "ActionPause", "timeToPuase": 1}]})"},
      {"actionlist.schema.json", R"({"actions": [{"type": "ActionWait"}]})"},
      {"actionlist.schema.json", R"({"actions": [{"type": "ActionComment", "endAction": "Skipp"}]})"},
      {"scene.schema.json",
       R"({"objects": [{"name": "A", "components": [{"type": "Camera", "orthographicSize": true}]}]})"},
      {"VariablesManager.schema.json", R"({"vars": [{"id": "zero"}]})"},
      {"FontSets.schema.json",
       R"({"fontSets": [{"name": "Default", "faces": [{"file": "a.ttf", "index": "0"}]}]})"},
  };
  // One run of the validator: each broken file is named invalid, the good one last is valid.
  std::vector<std::pair<std::string, std::string>> files = broken;
  // The good file holds what a schema could wrongly refuse: a skip to a label, a variable given by
  // its label with a JSON boolean, and a null in place of an action.
  files.push_back({"actionlist.schema.json", R"({"actions": [{"label": "A", "type": "ActionComment",
      "endAction": "Skip", "skipAction": "A"}, {"type": "ActionVarSet", "variable": "Coins", "boolValue": true},
      null]})"});
  const PX::Test::CommandResult result = Validate(files);
  // One invalid file is enough for status 1, so the status cannot tell which files failed; the
  // loop below looks for each by name.
  EXPECT_EQ(result.status, 1) << result.output;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string instance = "instance-" + std::to_string(i) + ".json";
    const bool invalid = result.output.find("INVALID " + dir.Path() + "/" + instance) != std::string::npos;
    // There are seven broken files, at indexes 0 to 6, so index 7, the good one, must not be
    // reported.
    EXPECT_EQ(invalid, i < broken.size()) << files[i].second << "\n" << result.output;
  }
}

TEST(DataSchemaWriteTest, AFolderThatCannotBeWrittenIsRefusedWithNothingWritten) {
  Platform::TypeRegistry& types = Platform::Runtime::Current().Types();
  RegisterAllGameTypes(types);
  PX::Test::TempDir dir;
  // A plain file already has this name, so a folder cannot be created there.
  dir.Write("taken", "a file where the folder would go");
  std::string error;
  EXPECT_FALSE(DataSchema::Write(types, dir.Path() + "/taken", error));
  EXPECT_NE(error.find("cannot make the folder"), std::string::npos) << error;
  // A folder whose files cannot be replaced: one schema's name is a folder of its own.
  dir.Write("schemas/scene.schema.json/keep", "in the way");
  // A file cannot replace a folder that has something in it, so this one schema fails and the
  // others must not be left behind either.
  EXPECT_FALSE(DataSchema::Write(types, dir.Path() + "/schemas", error));
  EXPECT_NE(error.find("nothing was changed"), std::string::npos) << error;
  int entries = 0;
  // The iterator does not descend, so the blocking folder counts as one and its "keep" file not at
  // all. A schema or temporary file left over would raise the count.
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path() + "/schemas"))
    entries += entry.exists();
  EXPECT_EQ(entries, 1) << "only what was there before";
}

// The fields' meanings are the reference's own words, for a kind's own field, a field every action has and
// a field of a record inside a manager.
TEST(DataSchemaDescriptionsTest, FieldsCarryTheirMeaningFromTheReference) {
  Platform::TypeRegistry& types = Platform::Runtime::Current().Types();
  RegisterAllGameTypes(types);
  // Generate returns the schema texts by file name without touching the disk.
  const std::map<std::string, std::string> schemas = DataSchema::Generate(types);
  const nlohmann::json lists = nlohmann::json::parse(schemas.at("actionlist.schema.json"));
  const nlohmann::json pause = lists["$defs"]["type:ActionPause"]["properties"];
  EXPECT_EQ(pause["label"]["description"],
            "the action's name in its list, for skips (unique in the list, not only digits)");
  EXPECT_EQ(lists["$defs"]["type:ActionVarSet"]["properties"]["formulaParameterID"]["description"],
            "a `String` parameter overriding `formula`");
  const nlohmann::json vars = nlohmann::json::parse(schemas.at("VariablesManager.schema.json"));
  EXPECT_EQ(vars["properties"]["vars"]["items"]["properties"]["textVal"]["description"],
            "the value of a `String`");
  // An enum's own name stays after the meaning.
  const std::string ending = lists["$defs"]["type:ActionPause"]["properties"]["endAction"]["description"];
  // The suffix is 15 characters long: a space, two brackets and the 12 letters of ResultAction.
  EXPECT_EQ(ending.substr(ending.size() - 15), " (ResultAction)") << ending;
}

}  // namespace
}  // namespace PX
