/*
 * Checks how an action parameter stores, clears, copies, labels, saves and reloads its value. The
 * setter and copy tests start from a parameter filled in all its value fields and compare the
 * result field by field with an expected set whose defaults stand for "cleared". The label and
 * save tests run tables of cases against a scripting world, because labels, tokens and constant
 * IDs are looked up there. The save tests write a value to text, load that text into a new
 * parameter and write it again, then feed in unreadable texts to pin the fallback value and the
 * warning.
 */
#include "px/scripting/ActionParameter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ScriptingWorld.h"
#include "platform/base/Log.h"
#include "px/characters/Char.h"
#include "px/interaction/Hotspot.h"
#include "px/persistence/ConstantID.h"

namespace PX {
namespace {

using Platform::LogCapture;
using Platform::LogLevel;
using ScriptingWorld = PX::Test::ScriptingWorld;

// A parameter holding a value of every kind, so a setter that forgets to clear one shows.
ActionParameter Cluttered(Object& object, Variables& component) {
  // The values differ from the cleared state in Values, so a field left untouched by a setter
  // cannot pass for a cleared one.
  ActionParameter parameter(0);
  parameter.intValue = 5;
  parameter.floatValue = 2.f;
  parameter.stringValue = "old";
  parameter.sceneObject = &object;
  parameter.objectValue = std::string("art/old.png");
  parameter.vector3Value = {1, 1, 1};
  parameter.variables = &component;
  return parameter;
}

// The defaults describe a cleared parameter: integer -1, float 0, empty texts, zero vector and no
// references. A case therefore names only the fields it expects to be set. Some calls fill this
// struct by position, so reordering the fields would silently change what those calls expect.
struct Values {
  int intValue = -1;
  float floatValue = 0.f;
  std::string stringValue;
  bool hasObject = false;
  std::string assetPath;
  Vector3 vector;
  bool hasComponent = false;
};

// The object and the component are compared only for presence, not for identity. The name is added
// to a failure message, since the same checks run for many cases.
void ExpectValues(const ActionParameter& p, const Values& expected, const char* name) {
  EXPECT_EQ(p.intValue, expected.intValue) << name;
  EXPECT_EQ(p.floatValue, expected.floatValue) << name;
  EXPECT_EQ(p.stringValue, expected.stringValue) << name;
  EXPECT_EQ(static_cast<bool>(p.sceneObject), expected.hasObject) << name;
  EXPECT_EQ(p.objectValue.path, expected.assetPath) << name;
  EXPECT_EQ(p.vector3Value, expected.vector) << name;
  EXPECT_EQ(static_cast<bool>(p.variables), expected.hasComponent) << name;
}

// The lambdas capture the object and the component by reference, and both belong to the world
// declared first, so they stay valid while the table is used. The two-argument setters fill a
// reference and the integer together: the object with ID 12 leaves both set, while float, text,
// asset, vector and component go back to their defaults.
TEST(ActionParameterTest, EachSetterStoresItsValueAndClearsTheOthers) {
  ScriptingWorld scripting;
  Variables& component = scripting.AddObjectWithVariables("Box", 0);
  Object& object = component.GetObject();
  struct Case {
    const char* name;
    std::function<void(ActionParameter&)> set;
    Values expected;
  };
  const std::vector<Case> cases = {
      {"integer", [](ActionParameter& p) { p.SetValue(3); }, {.intValue = 3}},
      {"float", [](ActionParameter& p) { p.SetValue(0.5f); }, {.floatValue = 0.5f}},
      {"text", [](ActionParameter& p) { p.SetValue(std::string("clue")); }, {.stringValue = "clue"}},
      {"vector", [](ActionParameter& p) { p.SetValue(Vector3(1, 2, 3)); }, {.vector = {1, 2, 3}}},
      {"object", [&](ActionParameter& p) { p.SetValue(&object); }, {.hasObject = true}},
      {"asset",
       [](ActionParameter& p) { p.SetValue(AssetRef<void>(nullptr, "art/new.png")); },
       {.assetPath = "art/new.png"}},
      {"object and constant ID",
       [&](ActionParameter& p) { p.SetValue(&object, 12); },
       {.intValue = 12, .hasObject = true}},
      {"component variable",
       [&](ActionParameter& p) { p.SetValue(&component, 4); },
       {.intValue = 4, .hasComponent = true}},
  };
  for (const Case& c : cases) {
    // A new cluttered parameter for each case, so that what one setter cleared cannot hide what
    // the next one forgets.
    ActionParameter parameter = Cluttered(object, component);
    c.set(parameter);
    ExpectValues(parameter, c.expected, c.name);
  }
}

TEST(ActionParameterTest, TextIsStoredWithItsTokensReplaced) {
  ScriptingWorld scripting;
  scripting.AddGlobal(3, VariableType::Integer).val = 7;
  ActionParameter parameter(0);
  parameter.SetValue(std::string("[var:3] clues"));
  // The token was already replaced during SetValue, when the variable held 7. Raising it to 8 now
  // must not reach the stored text, which shows that replacement happens at storing and not at
  // reading.
  scripting.Global(3).val = 8;
  EXPECT_EQ(parameter.stringValue, "7 clues");
}

TEST(ActionParameterTest, CopiesAndResetsFollowTheirRules) {
  ScriptingWorld scripting;
  Variables& component = scripting.AddObjectWithVariables("Box", 0);
  // The source gets values, identity and a reference mode that all differ from a new parameter's,
  // so a copied field can be told from a default one.
  ActionParameter source = Cluttered(component.GetObject(), component);
  source.label = "Target";
  source.ID = 4;
  source.parameterType = ParameterType::Integer;
  source.sceneObjectReferences = SceneObjectReferences::ReferenceSceneInstance;

  // With true the copy takes the values and the reference mode along with label, ID and type.
  ActionParameter withValues(source, true);
  EXPECT_EQ(withValues.label, "Target");
  EXPECT_EQ(withValues.ID, 4);
  EXPECT_EQ(withValues.parameterType, ParameterType::Integer);
  ExpectValues(withValues, {5, 2.f, "old", true, "art/old.png", {1, 1, 1}, true}, "copy with values");
  EXPECT_EQ(withValues.sceneObjectReferences, SceneObjectReferences::ReferenceSceneInstance);

  // With false only the description is carried over. The values start out cleared, integer -1
  // included, and the reference mode is ReferencePrefab, although the source has
  // ReferenceSceneInstance.
  ActionParameter withoutValues(source, false);
  EXPECT_EQ(withoutValues.label, "Target");
  EXPECT_EQ(withoutValues.parameterType, ParameterType::Integer);
  ExpectValues(withoutValues, {}, "copy without values");
  EXPECT_EQ(withoutValues.sceneObjectReferences, SceneObjectReferences::ReferencePrefab);

  // CopyValues is the reverse: values and reference mode come from the source, while the target
  // keeps its own label, ID 7 and type. The type stays SceneObject even though the source is an
  // Integer.
  ActionParameter copied(7);
  copied.label = "Mine";
  copied.CopyValues(source);
  EXPECT_EQ(copied.label, "Mine");
  EXPECT_EQ(copied.ID, 7);
  EXPECT_EQ(copied.parameterType, ParameterType::SceneObject);
  ExpectValues(copied, {5, 2.f, "old", true, "art/old.png", {1, 1, 1}, true}, "CopyValues");
  EXPECT_EQ(copied.sceneObjectReferences, SceneObjectReferences::ReferenceSceneInstance);

  // Reset clears the values just copied and puts the reference mode back, but leaves the float at
  // 2. Code that needs a zero float has to set it itself.
  copied.Reset();
  ExpectValues(copied, {.floatValue = 2.f}, "Reset keeps the float");
  EXPECT_EQ(copied.sceneObjectReferences, SceneObjectReferences::ReferencePrefab);
}

// The taken IDs are out of order on purpose: 0, 1, 2 and 4 are used, so the gap at 3 is chosen
// rather than 5, the number after the largest. The label counts from one, hence "Parameter 4" for
// ID 3.
TEST(ActionParameterTest, NewParametersTakeTheLowestFreeID) {
  const std::vector<int> taken = {0, 2, 1, 4};
  ActionParameter parameter(taken);
  EXPECT_EQ(parameter.ID, 3);
  EXPECT_EQ(parameter.label, "Parameter 4");
  EXPECT_EQ(parameter.parameterType, ParameterType::SceneObject);
  EXPECT_EQ(parameter.intValue, -1);
}

TEST(ActionParameterTest, IntegerBasedTypesAreThoseThatKeepAnInteger) {
  const std::vector<ParameterType> notIntegerBased = {ParameterType::String, ParameterType::Float,
                                                      ParameterType::AssetObject, ParameterType::Vector3};
  // Walks the enum by number from 0 up to ComponentVariable. A type with a higher number would not
  // be visited, so the bound has to move if one is added behind it.
  for (int t = 0; t <= static_cast<int>(ParameterType::ComponentVariable); ++t) {
    ActionParameter parameter(0);
    parameter.parameterType = static_cast<ParameterType>(t);
    bool expected = std::find(notIntegerBased.begin(), notIntegerBased.end(), parameter.parameterType) ==
                    notIntegerBased.end();
    EXPECT_EQ(parameter.IsIntegerBased(), expected) << t;
  }
}

// The global, the local and the component variable share ID 2, so only the parameter's type can
// decide which of them is found.
TEST(ActionParameterTest, VariableParametersNameTheirVariablesAndLabels) {
  ScriptingWorld scripting;
  scripting.AddGlobal(2, VariableType::Integer, "Clues");
  scripting.AddLocal(2, VariableType::Integer, "Drawer");
  Variables& component = scripting.AddObjectWithVariables("Box", 0);
  // The table below keeps the address of this entry, so it must not move before the loop ends. Add
  // further variables to the component before taking the reference.
  GVar& weight = component.vars.emplace_back();
  weight.id = 2;
  weight.label = "Weight";

  struct Case {
    ParameterType type;
    GVar* expected;
    const char* label;
  };
  // A plain integer names no variable, so its label is the number itself, "2".
  const std::vector<Case> cases = {
      {ParameterType::GlobalVariable, &scripting.Global(2), "Clues"},
      {ParameterType::LocalVariable, &scripting.Local(2), "Drawer"},
      {ParameterType::ComponentVariable, &weight, "Weight"},
      {ParameterType::Integer, nullptr, "2"},
  };
  for (const Case& c : cases) {
    ActionParameter parameter(0);
    parameter.parameterType = c.type;
    parameter.intValue = 2;
    // The component is set for the other types too. The global and local cases must still find
    // their own variable and not the component's.
    parameter.variables = &component;
    EXPECT_EQ(parameter.GetVariable(), c.expected) << static_cast<int>(c.type);
    EXPECT_EQ(parameter.GetLabel(), c.label) << static_cast<int>(c.type);
  }
  // An ID that no global has gives a null variable and an empty label, not the number 9 as a plain
  // integer would.
  ActionParameter missing(0);
  missing.parameterType = ParameterType::GlobalVariable;
  missing.intValue = 9;
  EXPECT_EQ(missing.GetVariable(), nullptr);
  EXPECT_EQ(missing.GetLabel(), "");
}

TEST(ActionParameterTest, SceneObjectLabelsNameTheHotspotTheCharacterOrTheObject) {
  ScriptingWorld scripting;
  Object& hotspot = scripting.world.CreateObject("Desk", &scripting.scene);
  hotspot.AddComponent<Hotspot>();
  Object& character = scripting.world.CreateObject("Butler", &scripting.scene);
  character.AddComponent<Char>();
  Object& plain = scripting.world.CreateObject("Lamp", &scripting.scene);
  for (Object* object : {&hotspot, &character, &plain}) {
    // The type is left as constructed, SceneObject, which is what makes GetLabel look at the
    // object.
    ActionParameter parameter(0);
    parameter.SetValue(object);
    EXPECT_EQ(parameter.GetLabel(), object->Name());
  }
  EXPECT_EQ(ActionParameter(0).GetLabel(), "") << "no object, no name";
}

// --- Save text ------------------------------------------------------------------------------------------

struct SaveCase {
  const char* name;
  ParameterType type;
  std::function<void(ActionParameter&)> set;
  // Expected from GetSaveData after the setter, and again after the text has been loaded into
  // another parameter.
  const char* text;
};

TEST(ActionParameterTest, ValuesSurviveTheirSaveText) {
  ScriptingWorld scripting;
  Object& desk = scripting.world.CreateObject("Desk", &scripting.scene);
  // A scene object is saved as this number, so the object and the bare ID 12 give the same text.
  desk.AddComponent<ConstantID>()->constantID = 12;
  // In the text case "|" and ":" become words between asterisks, so neither character appears in
  // the saved form. The asset case keeps only the file name without folder and extension:
  // "art/clues/knife.png" becomes "knife".
  const std::vector<SaveCase> cases = {
      {"scene object", ParameterType::SceneObject, [&](ActionParameter& p) { p.SetValue(&desk); }, "12"},
      {"constant ID alone", ParameterType::SceneObject, [](ActionParameter& p) { p.SetValue(12); }, "12"},
      {"text", ParameterType::String, [](ActionParameter& p) { p.stringValue = "a|b:c"; },
       "a*PIPE*b*COLON*c"},
      {"float", ParameterType::Float, [](ActionParameter& p) { p.SetValue(-0.25f); }, "-0.25"},
      {"vector", ParameterType::Vector3, [](ActionParameter& p) { p.SetValue(Vector3(1, 2.5f, -3)); },
       "1,2.5,-3"},
      {"asset", ParameterType::AssetObject,
       [](ActionParameter& p) { p.SetValue(AssetRef<void>(nullptr, "art/clues/knife.png")); }, "knife"},
      {"integer", ParameterType::Integer, [](ActionParameter& p) { p.SetValue(-8); }, "-8"},
      {"boolean", ParameterType::Boolean, [](ActionParameter& p) { p.SetValue(1); }, "1"},
      {"item", ParameterType::InventoryItem, [](ActionParameter& p) { p.SetValue(4); }, "4"},
      {"global variable", ParameterType::GlobalVariable, [](ActionParameter& p) { p.SetValue(2); }, "2"},
      {"local variable", ParameterType::LocalVariable, [](ActionParameter& p) { p.SetValue(3); }, "3"},
      {"document", ParameterType::Document, [](ActionParameter& p) { p.SetValue(5); }, "5"},
      {"component variable", ParameterType::ComponentVariable, [](ActionParameter& p) { p.SetValue(6); },
       "6"},
  };
  for (const SaveCase& c : cases) {
    ActionParameter saved(0);
    saved.parameterType = c.type;
    c.set(saved);
    EXPECT_EQ(saved.GetSaveData(), c.text) << c.name;

    ActionParameter loaded(0);
    loaded.parameterType = c.type;
    loaded.objectValue = saved.objectValue;  // assets are found again by name among what the list holds
    loaded.LoadData(saved.GetSaveData());
    EXPECT_EQ(loaded.GetSaveData(), c.text) << c.name;
    // Comparing save texts alone would miss a loader that leaves *PIPE* in place, because saving
    // that again gives the same text. The stored string shows whether the characters came back.
    EXPECT_EQ(loaded.stringValue, saved.stringValue) << c.name;
  }
  // The round trip above compares texts, which a stored number 12 would satisfy as well. This
  // checks that loading really finds the object.
  ActionParameter found(0);
  found.LoadData("12");
  EXPECT_EQ(found.sceneObject.Get(), &desk) << "the object is found again by its constant ID";
}

TEST(ActionParameterTest, BadSaveTextsFallBackAndAreReported) {
  ScriptingWorld scripting;
  Object& lamp = scripting.world.CreateObject("Lamp", &scripting.scene);
  {
    // An object without a constant ID cannot be found again later, so it saves as an empty text
    // with a warning that names it.
    LogCapture log;
    ActionParameter parameter(0);
    parameter.SetValue(&lamp);
    EXPECT_EQ(parameter.GetSaveData(), "");
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Could not save parameter data for 'Lamp' as it has no Constant ID number."));
  }
  struct Case {
    ParameterType type;
    const char* text;
    const char* after;  // GetSaveData afterwards
    const char* warning;
  };
  // An unreadable number becomes 0, not the -1 of a new parameter. A vector with two parts gives a
  // zero vector rather than keeping 1 and 2, and "1,5" fails because the comma is not taken as a
  // decimal point.
  const std::vector<Case> cases = {
      {ParameterType::Integer, "seven", "0", "Cannot read 'seven' as a whole number"},
      {ParameterType::Float, "1,5", "0", "Cannot read '1,5' as a number"},
      {ParameterType::Vector3, "1,2", "0,0,0", "Cannot read '1,2' as a vector"},
      {ParameterType::SceneObject, "door", "0", "Cannot read 'door' as a constant ID"},
      {ParameterType::AssetObject, "ghost", "", "Cannot find the asset 'ghost'"},
  };
  for (const Case& c : cases) {
    // A new capture for each case, so a warning from an earlier one cannot satisfy the check.
    LogCapture log;
    ActionParameter parameter(0);
    parameter.parameterType = c.type;
    parameter.LoadData(c.text);
    EXPECT_EQ(parameter.GetSaveData(), c.after) << c.text;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning)) << c.text << "\n" << log.Joined();
  }
}

}  // namespace
}  // namespace PX
