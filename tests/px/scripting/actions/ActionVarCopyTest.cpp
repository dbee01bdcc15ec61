/*
 * Copies a global variable into a local one through an action list and reads the result back as
 * text. The table pairs types that convert with types that do not, where the target must keep its
 * value and a warning must name both variables. The remaining tests cover a missing target and the
 * links the action reports.
 */
#include "px/scripting/actions/ActionVarCopy.h"

#include <gtest/gtest.h>

#include "../ListWorld.h"
#include "platform/base/Log.h"
#include "px/scripting/ActionDataLinks.h"
#include "px/scripting/GlobalVariables.h"
#include "px/scripting/LocalVariables.h"
#include "px/scripting/RuntimeVariables.h"

namespace PX {
namespace {

using Platform::LogCapture;
using Platform::LogLevel;
using Test::ListWorld;
using Test::Steps;

TEST(ActionVarCopyTest, CopiesBetweenTypesThatConvert) {
  // Global variable 0 is copied into the scene's local variable 1.
  struct Case {
    const char* what;
    VariableType from;
    void (*prepare)(GVar&);
    VariableType to;
    const char* expected;
    // Left empty where the copy should succeed; the log is then not looked at.
    const char* logged = "";
  };
  const Case cases[] = {
      {"integer into text", VariableType::Integer, [](GVar& v) { v.val = 12; }, VariableType::String, "12"},
      {"text into float", VariableType::String, [](GVar& v) { v.textVal = "2.5"; }, VariableType::Float,
       "2.5"},
      {"float into integer, cut toward zero", VariableType::Float, [](GVar& v) { v.floatVal = -3.9f; },
       VariableType::Integer, "-3"},
      {"flag into float", VariableType::Boolean, [](GVar& v) { v.val = 1; }, VariableType::Float, "1"},
      {"vector into text", VariableType::Vector3,
       [](GVar& v) {
         // A vector turns into text but not into a number, as the next case shows.
         v.vector3Val = {1, 2, 3};
       },
       VariableType::String, "(1, 2, 3)"},
      {"vector into integer", VariableType::Vector3,
       [](GVar& v) {
         v.vector3Val = {1, 2, 3};
       },
       VariableType::Integer, "7", "Cannot copy variable 'Var0' (Vector3) into 'Var1' (Integer)"},
      {"integer into vector", VariableType::Integer, [](GVar& v) { v.val = 4; }, VariableType::Vector3,
       "(0, 0, 0)", "Cannot copy variable 'Var0' (Integer) into 'Var1' (Vector3)"},
  };
  for (const Case& c : cases) {
    ListWorld world;
    c.prepare(PX::Test::AddVariable(world.runtime->globalVars, 0, c.from));
    GVar& target = PX::Test::AddVariable(world.local->localVars, 1, c.to);
    // A start value other than 0 tells a refused copy, which leaves 7, from one that wrote a zero.
    // The float case overwrites it: -3.9 becomes -3, where rounding down would give -4.
    if (c.to == VariableType::Integer) target.val = 7;
    LogCapture log;
    world
        .AddList("Copy",
                 Steps(ActionVarCopy::CreateNew(VariableLocation::Global, 0, VariableLocation::Local, 1)))
        .Interact();
    // Looked up afresh through the scene's local variables, the way game code finds them, and
    // compared as text so that one column serves all types.
    EXPECT_EQ(LocalVariables::GetVariable(1)->GetValue(), c.expected) << c.what;
    if (*c.logged) {
      EXPECT_TRUE(log.Contains(LogLevel::Warning, c.logged)) << c.what << "\n" << log.Joined();
    }
  }
}

// The source exists and only local ID 5 does not, so the warning has to speak of the target's
// scope and ID.
TEST(ActionVarCopyTest, AMissingVariableIsReported) {
  ListWorld world;
  PX::Test::AddVariable(world.runtime->globalVars, 0, VariableType::Integer);
  LogCapture log;
  world
      .AddList("Copy",
               Steps(ActionVarCopy::CreateNew(VariableLocation::Global, 0, VariableLocation::Local, 5)))
      .Interact();
  EXPECT_TRUE(log.Contains(LogLevel::Warning,
                           "Cannot copy into the Local variable with ID 5 since it cannot be found!"))
      << log.Joined();
}

TEST(ActionVarCopyTest, ReportsBothVariables) {
  ActionDataLinks links;
  // The source is expected first and the target second. The action is a temporary, gone after this
  // statement, so the checks rest on what the links hold themselves.
  ActionVarCopy::CreateNew(VariableLocation::Local, 4, VariableLocation::Global, 9)->CollectDataLinks(links);
  ASSERT_EQ(links.Variables().size(), 2u);
  EXPECT_EQ(links.Variables()[0].variableID, 4);
  EXPECT_EQ(links.Variables()[1].variableID, 9);
  EXPECT_EQ(links.Variables()[1].location, VariableLocation::Global);
}

}  // namespace
}  // namespace PX
