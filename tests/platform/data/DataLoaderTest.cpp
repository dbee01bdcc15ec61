/*
 * Writes JSON scenes and templates to a temporary folder, loads them into a world and inspects the
 * resulting objects and the log. A faulty field or component is reported with its file and JSON
 * pointer while the rest still loads; a syntax error makes BuildScene return false. Most scenes go
 * through the fixture's LoadScene. Tests that need another data mode or a separate load make their
 * own GameData and DataLoader over the same types and world.
 */
#include "platform/data/DataLoader.h"

#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/world/FieldVisitor.h"
#include "platform/world/TypeRegistry.h"
#include "support/TempDir.h"

namespace PX::Platform {
namespace {

// Locked skips to 5 so that a value differs from its place in the list; mixing up the two would
// show.
enum class DoorState { Open, Closed, Locked = 5 };
PX_ENUM_NAMES(DoorState, Open, Closed, Locked)

class Door : public Component {
  PX_TYPE(Door, Component)
  std::string label = "door";
  int lineID = -1;
  float speed = 1.f;
  DoorState state = DoorState::Closed;
  Vector2 walkTo;
  Color tint;
  Ref<Object> leadsTo;
  Ref<Door> partner;
  std::vector<int> keys;
  int createdWithLabel = 0;  // not a field: checks fields are read before hooks run

  // Records what the hook saw: 1 if the label still had its default, 2 if the file's value was
  // already in place.
  void Created() override { createdWithLabel = label == "door" ? 1 : 2; }
  void VisitFields(FieldVisitor& v) override {
    Super::VisitFields(v);
    // The names listed here are the keys a scene file may use for a Door, and they also appear in
    // the pointers of error messages. A member left out is an unknown field to the loader.
    PX_FIELDS(v, label, lineID, speed, state, walkTo, tint, leadsTo, partner, keys);
  }
};

class DataLoaderTest : public ::testing::Test {
 protected:
  DataLoaderTest() { types.Register<Door>(); }

  // BuildScene's result is not checked, so a scene with faulty entries is still started and can be
  // inspected. The fixed file name is the one the expected messages carry.
  Scene& LoadScene(const std::string& sceneJson) {
    dir.Write("scenes/Test.json", sceneJson);
    Scene& scene = *world.CreateScene("Test", 0);
    loader.BuildScene(world, scene, "scenes/Test.json");
    world.StartScene(scene);
    return scene;
  }

  // The order of these members matters. `data` needs the path of `dir`, and `loader` needs `data`
  // and `types`, so those are built first; destruction runs in reverse, so the world goes while
  // the loader still exists.
  PX::Test::TempDir dir;
  TypeRegistry types;
  GameData data{dir.Path()};
  DataLoader loader{data, types};
  World world;
};

TEST_F(DataLoaderTest, ReadsFieldsEnumsAndLinksBeforeHooksRun) {
  LogCapture log;
  // Front refers to id 3, which appears only later in the file, so links cannot be settled until
  // the objects after it are known. The two doors also refer to each other.
  LoadScene(R"({
    // comments are allowed
    "objects": [
      {"id": 1, "name": "Hall", "position": [3, 4]},
      {"id": 2, "name": "Front", "components": [
        {"type": "Door", "id": 20, "label": "Front door", "state": "Locked", "walkTo": {"x": 1, "y": 2},
         "tint": "#FF000080", "leadsTo": {"$ref": 1}, "partner": {"$ref": 3}, "keys": [1, 2]}]},
      {"id": 3, "name": "Back", "components": [{"type": "Door", "partner": {"$ref": 20}, "state": 0}]}
    ]})");
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Joined();
  Door* front = world.FindObject("Front")->GetComponent<Door>();
  Door* back = world.FindObject("Back")->GetComponent<Door>();
  EXPECT_EQ(front->label, "Front door");
  EXPECT_EQ(front->state, DoorState::Locked);
  EXPECT_EQ(front->walkTo, (Vector2{1, 2}));
  // The last two hex digits of the tint are the alpha: 0x80 is 128 out of 255.
  EXPECT_NEAR(front->tint.a, 128.f / 255.f, 1e-6f);
  EXPECT_EQ(front->leadsTo.Get(), world.FindObject("Hall"));
  EXPECT_EQ(front->partner.Get(), back) << "an object id where a component is wanted means its first Door";
  EXPECT_EQ(back->partner.Get(), front) << "a component id links that component";
  // The file gives the number 0 here, so an enum field takes a value as well as a name.
  EXPECT_EQ(back->state, DoorState::Open);
  EXPECT_EQ(front->keys, (std::vector<int>{1, 2}));
  EXPECT_EQ(front->createdWithLabel, 2);
  // A position of two numbers leaves z at 0.
  EXPECT_EQ(world.FindObject("Hall")->GetTransform().Position(), (Vector3{3, 4, 0}));
}

TEST_F(DataLoaderTest, TemplatesAreNamedAfterTheirFileAndPlacementsTakeOverrides) {
  // The id 1 used inside this template is separate from the scene's ids: the door's partner link
  // to 1 must find the door itself.
  dir.Write("templates/GameEngine.json", R"({"name": "ignored", "tag": "GameController",
    "components": [{"type": "Door", "id": 1, "label": "engine", "partner": {"$ref": 1}}],
    "children": [{"name": "Marker", "position": [1, 0]}]})");
  LoadScene(R"({"objects": [
      {"id": 5, "name": "Target"},
      {"template": "GameEngine", "id": 9, "override": {"position": [10, 0],
        "components": {"Door": {"lineID": 7, "leadsTo": {"$ref": 5}}},
        "children": {"Marker": {"position": [2, 0]}}}}
    ]})");
  Object* engine = world.FindObject("GameEngine");
  ASSERT_NE(engine, nullptr);
  EXPECT_EQ(engine->Tag(), "GameController");
  Door* door = engine->GetComponent<Door>();
  EXPECT_EQ(door->label, "engine");
  EXPECT_EQ(door->lineID, 7);
  EXPECT_EQ(door->partner.Get(), door) << "template ids resolve inside the template";
  EXPECT_EQ(door->leadsTo.Get(), world.FindObject("Target")) << "override ids resolve in the scene";
  // The override puts Marker at 2 relative to its parent, which the placement moved to 10, so its
  // world position is 12.
  EXPECT_EQ(engine->GetTransform().Find("Marker")->Position(), (Vector3{12, 0, 0}));

  Object* made = world.Instantiate("GameEngine");
  EXPECT_EQ(made, nullptr) << "no factory set on the world yet";
  // Instantiate needs a factory to turn a template name into an object, and the loader serves as
  // one. It is declared before the world and so outlives it.
  world.SetObjectFactory(&loader);
  made = world.Instantiate("GameEngine");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Name(), "GameEngine");
  Object* copy = world.Clone(*made);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Name(), "GameEngine(Clone)");
  Door* copiedDoor = copy->GetComponent<Door>();
  EXPECT_EQ(copiedDoor->partner.Get(), copiedDoor) << "links inside the copied tree point at the copies";
  // 1 and not 2, because `made` came straight from the template; the override belongs to the
  // scene's placement alone.
  EXPECT_EQ(copy->GetTransform().Find("Marker")->LocalPosition(), (Vector3{1, 0, 0}));
}

TEST_F(DataLoaderTest, BadInputIsReportedWithFileAndPointerAndLeftOut) {
  LogCapture log;
  LoadScene(R"({"objects": [
      {"name": "A", "components": [
        {"type": "Door", "label": 5, "lineID": 1.5, "state": "Ajar", "colour": 1, "partner": {"$ref": 99}},
        {"type": "NoSuchComponent"}]},
      {"template": "Missing"},
      {"name": "B", "position": "here"}
    ]})");
  // Each text is looked up on its own, so the order of the messages does not matter. The missing
  // template gives two: one at the placement that names it and one for the absent file.
  const char* expected[] = {
      "scenes/Test.json: /objects/0/components/0/label: expected a string, found an integer",
      "scenes/Test.json: /objects/0/components/0/lineID: expected an integer, found a fraction",
      "scenes/Test.json: /objects/0/components/0/state: 'Ajar' is not a DoorState (Open, Closed, Locked)",
      "scenes/Test.json: /objects/0/components/0/partner: no object or component with id 99 in this file",
      "scenes/Test.json: /objects/0/components/0/colour: unknown field 'colour'",
      "scenes/Test.json: /objects/0/components/1/type: unknown type 'NoSuchComponent'; the component is left "
      "out",
      "scenes/Test.json: /objects/1/template: missing template 'Missing'",
      "templates/Missing.json: file not found",
      "scenes/Test.json: /objects/2/position: expected [x, y] or [x, y, z], found a string",
  };
  for (const char* e : expected)
    EXPECT_TRUE(log.Contains(e)) << "missing: " << e << "\nlog:\n" << log.Joined();
  Door* door = world.FindObject("A")->GetComponent<Door>();
  ASSERT_NE(door, nullptr) << "a broken field keeps its default; the component stays";
  EXPECT_EQ(door->label, "door");
  EXPECT_EQ(door->state, DoorState::Closed);
  // A position that cannot be read does not cost the object: B is still created.
  EXPECT_NE(world.FindObject("B"), nullptr);
}

TEST_F(DataLoaderTest, SyntaxErrorNamesLineAndColumn) {
  LogCapture log;
  dir.Write("scenes/Broken.json", "{\"objects\": [\n  {\"name\": \"A\",}\n]}");
  Scene& scene = *world.CreateScene("Broken", 0);
  EXPECT_FALSE(loader.BuildScene(world, scene, "scenes/Broken.json"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "scenes/Broken.json: syntax error: parse error at line 2"))
      << log.Joined();
}

// A number beyond a double's range used to escape as the library's out_of_range exception and abort.
TEST_F(DataLoaderTest, NumbersBeyondADoubleAreSyntaxErrorsWithLineAndColumn) {
  // The largest double is about 1.8e308, so both of these fail while the text is parsed, before
  // any field is looked at.
  for (const char* number : {"1e400", "-1e400"}) {
    LogCapture log;
    dir.Write("scenes/Huge.json",
              std::string("{\"objects\": [\n  {\"name\": \"A\", \"x\": ") + number + "}\n]}");
    // A new GameData for each round, so the result cannot depend on what was loaded from the same
    // path the round before.
    GameData fresh(dir.Path());
    DataLoader l(fresh, types);
    Scene& scene = *world.CreateScene("Huge", 0);
    EXPECT_FALSE(l.BuildScene(world, scene, "scenes/Huge.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "scenes/Huge.json: syntax error: line 2, column "))
        << log.Joined();
    EXPECT_TRUE(log.Contains("number overflow")) << log.Joined();
  }
}

// Integers and floats are range-checked, never narrowed: the field keeps its default and is named.
TEST_F(DataLoaderTest, NumbersOutOfAFieldsRangeAreErrorsNamingTheField) {
  LogCapture log;
  // The values lie just where narrowing would hide the mistake. 4294967297 is 2^32 + 1 and would
  // wrap to 1, and -2147483649 is one below the smallest 32-bit int. 1e39 fits a double but not a
  // float, whose limit is about 3.4e38, so it parses and is refused only at the field.
  LoadScene(R"({"objects": [
      {"name": "A", "components": [{"type": "Door", "lineID": 4294967297, "speed": 1e39,
                                    "walkTo": [1, -1e39], "state": 4294967297, "keys": [1, -2147483649]}]}
    ]})");
  const char* expected[] = {
      "/objects/0/components/0/lineID: integer out of range",
      "/objects/0/components/0/speed: number out of range",
      "/objects/0/components/0/walkTo/1: number out of range",
      "/objects/0/components/0/state: 4294967297 is not a DoorState",
      "/objects/0/components/0/keys/1: integer out of range",
  };
  for (const char* e : expected)
    EXPECT_TRUE(log.Contains(LogLevel::Error, e)) << "missing: " << e << "\nlog:\n" << log.Joined();
  Door* door = world.FindObject("A")->GetComponent<Door>();
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(door->lineID, -1);
  EXPECT_EQ(door->speed, 1.f);
  // Closed is also what a wrapped value of 1 would give, so only the logged error above tells the
  // two apart.
  EXPECT_EQ(door->state, DoorState::Closed);
}

// 20,000 levels of children used to overflow the stack (and take 1.9 GB on the way).
TEST_F(DataLoaderTest, ChildrenNestAtMost256LevelsDeep) {
  // Builds the text with loops, so making the input needs no deep recursion itself. The result has
  // objects L0 to L(levels - 1), each inside the one before, and an unnamed object at the bottom.
  auto nested = [](int levels) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += R"({"name": "L)" + std::to_string(i) + R"(", "children": [)";
    text += "{}";
    for (int i = 0; i < levels; ++i) text += "]}";
    return R"({"objects": [)" + text + "]}";
  };
  {
    LogCapture log;
    LoadScene(nested(256));
    EXPECT_FALSE(log.Contains(LogLevel::Error, "nest")) << "256 levels are allowed";
  }
  LogCapture log;
  dir.Write("scenes/Deep.json", nested(20000));
  GameData fresh(dir.Path());
  DataLoader l(fresh, types);
  Scene& scene = *world.CreateScene("Deep", 0);
  // Still true: nesting too deep is reported at the object concerned and does not fail the whole
  // scene.
  EXPECT_TRUE(l.BuildScene(world, scene, "scenes/Deep.json"));
  std::string pointer = "/objects/0";
  // L0 is /objects/0, so 256 steps down lead to L256, the deepest one allowed. The 257th step
  // names L257, the first to be left out.
  for (int i = 0; i < 257; ++i) pointer += "/children/0";
  EXPECT_TRUE(log.Contains(LogLevel::Error, "scenes/Deep.json: " + pointer + ": objects nest more than 256"))
      << log.Joined().substr(0, 2000);
  EXPECT_NE(world.FindObject("L255"), nullptr);
  EXPECT_EQ(world.FindObject("L257"), nullptr);
}

TEST_F(DataLoaderTest, UnknownFieldIsAnErrorOnlyWhenChecking) {
  dir.Write("scenes/Test.json",
            R"({"objects": [{"name": "A", "components": [{"type": "Door", "hue": 1}]}]})");
  // The same unknown key counts as one warning in Play mode and as one error in Check mode, never
  // as both.
  for (DataMode mode : {DataMode::Play, DataMode::Check}) {
    GameData checked(dir.Path(), mode);
    DataLoader l(checked, types);
    Scene& scene = *world.CreateScene("S", 0);
    l.BuildScene(world, scene, "scenes/Test.json");
    EXPECT_EQ(checked.Report().ErrorCount(), mode == DataMode::Check ? 1 : 0);
    EXPECT_EQ(checked.Report().WarningCount(), mode == DataMode::Check ? 0 : 1);
    world.CloseScene(scene);
  }
  world.FlushDestroys();
}

TEST(GameData, RefusesPathsThatLeaveTheDataFolder) {
  for (const char* bad : {"/etc/passwd", "../secret.json", "scenes/../../x.json", "a\\b.json", ""})
    EXPECT_FALSE(GameData::IsSafeRelativePath(bad)) << bad;
  // Two dots count only as a whole path segment: a..b.png passes while ../secret.json does not.
  for (const char* good : {"scenes/Study.json", "templates/X.json", "art/a..b.png"})
    EXPECT_TRUE(GameData::IsSafeRelativePath(good)) << good;
}

}  // namespace
}  // namespace PX::Platform
