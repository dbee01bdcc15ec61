/*
 * Checks how ParameterBinding chooses between the value of a parameter and the field an action
 * holds itself. The fixture fills one list in which the ID of each parameter is the number of its
 * type, so a test picks a parameter by naming the type. A table then runs each binding with a
 * matching ID, IDs of other types and IDs that name nothing. AssignFile, which looks for scene
 * objects, is tested apart, with parameters made for each case.
 */
#include "px/scripting/ParameterBinding.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ScriptingWorld.h"
#include "platform/world/Transform.h"
#include "px/persistence/ConstantID.h"

namespace PX {
namespace {

using ScriptingWorld = PX::Test::ScriptingWorld;

// Leaves the value unset. One AssignFile case relies on this to get a component variable without a
// component.
ActionParameter Param(int id, ParameterType type) {
  ActionParameter parameter(id);
  parameter.parameterType = type;
  return parameter;
}

// One parameter of each type that a binding reads, with a value that differs from every field below.
class ParameterBindingTest : public ::testing::Test {
 protected:
  ParameterBindingTest() {
    // Global 5 is the one the GlobalVariable parameter below names, so that it resolves. Local 13
    // is deliberately not added, so the LocalVariable parameter has an ID but no variable behind
    // it.
    scripting.AddGlobal(5, VariableType::Integer);
    drawer.vars.emplace_back().id = 1;
    // Uses the number of the type as the parameter's ID. The reference is used only until `set`
    // returns, because the next emplace_back may move the vector's elements.
    auto add = [this](ParameterType type, const std::function<void(ActionParameter&)>& set) {
      ActionParameter& parameter = parameters.emplace_back(Param(static_cast<int>(type), type));
      set(parameter);
    };
    add(ParameterType::InventoryItem, [](ActionParameter& p) { p.SetValue(11); });
    add(ParameterType::GlobalVariable, [](ActionParameter& p) { p.SetValue(5); });
    add(ParameterType::LocalVariable, [](ActionParameter& p) { p.SetValue(13); });
    add(ParameterType::String, [](ActionParameter& p) { p.SetValue(std::string("from parameter")); });
    add(ParameterType::Float, [](ActionParameter& p) { p.SetValue(4.5f); });
    add(ParameterType::Integer, [](ActionParameter& p) { p.SetValue(16); });
    // A boolean parameter is set as an integer; 1 is expected to come back as BoolValue::True.
    add(ParameterType::Boolean, [](ActionParameter& p) { p.SetValue(1); });
    add(ParameterType::AssetObject,
        [](ActionParameter& p) { p.SetValue(AssetRef<void>(nullptr, "art/a.png")); });
    add(ParameterType::Vector3, [](ActionParameter& p) { p.SetValue(Vector3(1, 2, 3)); });
    add(ParameterType::Document, [](ActionParameter& p) { p.SetValue(19); });
    // Serves two bindings: AssignVariablesComponent gives the drawer itself, and AssignVariable
    // gives the drawer's variable with ID 1.
    add(ParameterType::ComponentVariable, [this](ActionParameter& p) { p.SetValue(&drawer, 1); });
  }

  ScriptingWorld scripting;
  // Its initialiser calls `scripting`, so it has to stay declared after it: members are
  // initialised in the order of declaration.
  Variables& drawer = scripting.AddObjectWithVariables("Drawer", 0);
  std::vector<ActionParameter> parameters;
};

// Each binding, read for a parameter of its type (bound), of another type, and for IDs that name none.
struct BindingCase {
  const char* name;
  // Doubles as the ID of the parameter to bind, since the fixture numbers its parameters by type.
  ParameterType ownType;
  // The binding's result as text for a parameter ID, with the field's own value given as "field".
  std::function<std::string(ParameterBinding::Parameters, int)> bind;
  const char* bound;
};

// Each lambda passes in a field value that no parameter holds and turns it into "field" when it
// comes back. The loop can then compare text alone, whatever type the binding returns.
TEST_F(ParameterBindingTest, BindingsTakeTheParameterOfTheirTypeAndOtherwiseKeepTheField) {
  using P = ParameterBinding::Parameters;
  GVar field;
  field.label = "field";
  const std::vector<BindingCase> cases = {
      {"string", ParameterType::String,
       [](P p, int id) { return ParameterBinding::AssignString(p, id, "field"); }, "from parameter"},
      {"boolean", ParameterType::Boolean,
       [](P p, int id) {
         // False goes in as the field, so True can only have come from the parameter.
         return ParameterBinding::AssignBoolean(p, id, BoolValue::False) == BoolValue::True ? "True"
                                                                                            : "field";
       },
       "True"},
      {"integer", ParameterType::Integer,
       [](P p, int id) {
         // No parameter holds -100, so getting it back means the field was kept. The float, item
         // and document cases work the same way.
         int v = ParameterBinding::AssignInteger(p, id, -100);
         return v == -100 ? std::string("field") : std::to_string(v);
       },
       "16"},
      {"float", ParameterType::Float,
       [](P p, int id) {
         float v = ParameterBinding::AssignFloat(p, id, -100.f);
         return v == -100.f ? std::string("field") : std::to_string(v);
       },
       "4.500000"},
      {"vector", ParameterType::Vector3,
       [](P p, int id) {
         // The parameter (1, 2, 3) gives the sum 6, while the field is recognised by comparing the
         // whole vector.
         Vector3 v = ParameterBinding::AssignVector3(p, id, {9, 9, 9});
         return v == Vector3(9, 9, 9) ? std::string("field") : std::to_string(v.x + v.y + v.z);
       },
       "6.000000"},
      {"item", ParameterType::InventoryItem,
       [](P p, int id) {
         int v = ParameterBinding::AssignInvItemID(p, id, -100);
         return v == -100 ? std::string("field") : std::to_string(v);
       },
       "11"},
      {"document", ParameterType::Document,
       [](P p, int id) {
         int v = ParameterBinding::AssignDocumentID(p, id, -100);
         return v == -100 ? std::string("field") : std::to_string(v);
       },
       "19"},
      {"component", ParameterType::ComponentVariable,
       [this](P p, int id) {
         // The field is null here, so a result other than the drawer reads as "field".
         Variables* v = ParameterBinding::AssignVariablesComponent(p, id, nullptr);
         return v == &drawer ? std::string("drawer") : std::string("field");
       },
       "drawer"},
      {"asset", ParameterType::AssetObject,
       [](P p, int id) {
         // Both references have a null object, so the path is what tells them apart.
         AssetRef<void> own(nullptr, "field");
         return ParameterBinding::AssignObject(p, id, own).path;
       },
       "art/a.png"},
      {"variable", ParameterType::GlobalVariable,
       [&field](P p, int id) { return ParameterBinding::AssignVariable(p, id, &field)->label; }, "Var5"},
  };
  // Two types, so that each binding meets at least one mismatch: the string binding skips String
  // but still gets Integer, and the integer binding the reverse.
  const int otherTypes[] = {static_cast<int>(ParameterType::Integer),
                            static_cast<int>(ParameterType::String)};
  for (const BindingCase& c : cases) {
    EXPECT_EQ(c.bind(parameters, static_cast<int>(c.ownType)), c.bound) << c.name;
    for (int other : otherTypes) {
      if (other != static_cast<int>(c.ownType)) {
        EXPECT_EQ(c.bind(parameters, other), "field") << c.name;
      }
    }
    EXPECT_EQ(c.bind(parameters, 42), "field") << c.name << ": no such parameter";
    EXPECT_EQ(c.bind(parameters, -1), "field") << c.name << ": a negative ID names none";
    // The ID would match in the full list, so only the empty list can make the field come back.
    EXPECT_EQ(c.bind({}, static_cast<int>(c.ownType)), "field") << c.name << ": no parameters";
  }
}

TEST_F(ParameterBindingTest, VariableIDsComeFromGlobalAndLocalVariableParametersOnly) {
  EXPECT_EQ(
      ParameterBinding::AssignVariableID(parameters, static_cast<int>(ParameterType::GlobalVariable), -1), 5);
  // The ID is passed on without asking whether the variable exists: 13 comes back here, while
  // AssignVariable further down finds no local 13 and returns its null field.
  EXPECT_EQ(
      ParameterBinding::AssignVariableID(parameters, static_cast<int>(ParameterType::LocalVariable), -1), 13);
  // The Integer parameter holds 16, yet the field's -1 is kept: a plain number is not taken for a
  // variable ID.
  EXPECT_EQ(ParameterBinding::AssignVariableID(parameters, static_cast<int>(ParameterType::Integer), -1), -1);
  EXPECT_EQ(ParameterBinding::AssignVariable(parameters, static_cast<int>(ParameterType::ComponentVariable),
                                             nullptr),
            &drawer.vars[0]);
  EXPECT_EQ(
      ParameterBinding::AssignVariable(parameters, static_cast<int>(ParameterType::LocalVariable), nullptr),
      nullptr)
      << "local variable 13 does not exist: the field";
}

// Both parameters have ID 2, so their order in the list decides and their types play no part.
TEST_F(ParameterBindingTest, GetParameterWithIDFindsTheFirstMatch) {
  std::vector<ActionParameter> twins = {Param(2, ParameterType::Integer), Param(2, ParameterType::Float)};
  EXPECT_EQ(ParameterBinding::GetParameterWithID(std::span<ActionParameter>(twins), 2), &twins[0]);
  EXPECT_EQ(ParameterBinding::GetParameterWithID(ParameterBinding::Parameters(twins), -2), nullptr);
}

// --- AssignFile -----------------------------------------------------------------------------------------

TEST(ParameterBindingFileTest, SceneObjectsAreFoundByConstantIDThenStoredObjectThenField) {
  ScriptingWorld scripting;
  auto object = [&](const char* name, int constantID) -> Object& {
    Object& made = scripting.world.CreateObject(name, &scripting.scene);
    // With 0 the object gets no ConstantID component and can be reached only through a pointer.
    if (constantID) made.AddComponent<ConstantID>()->constantID = constantID;
    return made;
  };
  Object& byID = object("ByID", 21);
  Object& stored = object("Stored", 0);
  Object& field = object("Field", 0);
  // Carries 31, the constant ID that many cases pass for the action. Getting this object back
  // means the action's own ID was used.
  Object& own = object("OwnConstantID", 31);
  Variables& component = scripting.AddObjectWithVariables("WithVariables", 0);

  struct Case {
    const char* name;
    std::function<void(std::vector<ActionParameter>&)> parameter;  // adds parameter 0, or nothing
    int constantID;
    Object* expected;
  };
  // Captures `id` and `o` by value, because the returned function runs in the loop below, long
  // after these arguments are gone.
  auto sceneObject = [](int id, Object* o) {
    return [id, o](std::vector<ActionParameter>& p) {
      p.push_back(Param(0, ParameterType::SceneObject));
      p.back().SetValue(o, id);
    };
  };
  // A SceneObject parameter that names nothing leads to the field and not to the action's constant
  // ID: the fourth case expects `field` although 31 belongs to an existing object. The action's ID
  // counts only when there is no parameter of a fitting type.
  const std::vector<Case> cases = {
      {"constant ID of an existing object first", sceneObject(21, &stored), 31, &byID},
      {"stored object when the constant ID names nothing", sceneObject(99, &stored), 31, &stored},
      {"stored object when the constant ID is 0", sceneObject(0, &stored), 31, &stored},
      {"field when neither names an object", sceneObject(99, nullptr), 31, &field},
      {"component variable's object",
       [&](std::vector<ActionParameter>& p) {
         p.push_back(Param(0, ParameterType::ComponentVariable));
         p.back().SetValue(&component, 1);
       },
       31, &component.GetObject()},
      {"component variable without a component: the field",
       [](std::vector<ActionParameter>& p) { p.push_back(Param(0, ParameterType::ComponentVariable)); }, 31,
       &field},
      {"another type is as no parameter",
       [](std::vector<ActionParameter>& p) {
         // 21 is the constant ID of `byID`, so reading this integer as a scene object would return
         // that object instead of `own`.
         p.push_back(Param(0, ParameterType::Integer));
         p.back().SetValue(21);
       },
       31, &own},
      {"no parameter: the action's constant ID", [](std::vector<ActionParameter>&) {}, 31, &own},
      {"no parameter, constant ID naming nothing", [](std::vector<ActionParameter>&) {}, 77, &field},
      {"no parameter, no constant ID", [](std::vector<ActionParameter>&) {}, 0, &field},
  };
  for (const Case& c : cases) {
    // Starts empty for each case; where the case adds nothing, parameter ID 0 finds no match.
    std::vector<ActionParameter> parameters;
    c.parameter(parameters);
    EXPECT_EQ(ParameterBinding::AssignFile(parameters, 0, c.constantID, &field), c.expected) << c.name;
  }
}

TEST(ParameterBindingFileTest, ComponentFormsGiveTheComponentOnTheObjectFound) {
  ScriptingWorld scripting;
  Object& door = scripting.world.CreateObject("Door", &scripting.scene);
  door.AddComponent<ConstantID>()->constantID = 5;
  Object& field = scripting.world.CreateObject("Field", &scripting.scene);
  Variables* fieldVariables = field.AddComponent<Variables>();

  // With no parameter, constant ID 5 leads to the door, and the result is the door's transform,
  // not the field's.
  EXPECT_EQ(ParameterBinding::AssignFile({}, -1, 5, &field.GetTransform()), &door.GetTransform());
  // Constant ID 0 names no object, so the field comes back unchanged.
  EXPECT_EQ(ParameterBinding::AssignFile({}, -1, 0, fieldVariables), fieldVariables);
  // Once an object is found it decides the result, even without the wanted component: null comes
  // back and not `fieldVariables`.
  EXPECT_EQ(ParameterBinding::AssignFile<Variables>({}, -1, 5, fieldVariables), nullptr)
      << "the door has no Variables component";
}

}  // namespace
}  // namespace PX
