/*
 * Checks the save text of variables: Create turns a list of them into entries joined by bars, and
 * Apply reads such a text back into variables found by ID. The tests cover the form of each type,
 * the split between option-linked and other globals, unreadable entries, and number formats under
 * a foreign locale. The last one tries the SaveText helpers for escaping and splitting on their
 * own.
 */
#include "px/scripting/VariablesData.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "px/scripting/GVar.h"
#include "px/scripting/SaveText.h"

namespace PX {
namespace {

using Platform::LogCapture;
using Platform::LogLevel;

// The label is made from the ID, as in "V0", which is how the warnings checked below name a
// variable.
GVar Var(int id, VariableType type, VarLink link = VarLink::None) {
  GVar variable;
  variable.id = id;
  variable.label = "V" + std::to_string(id);
  variable.type = type;
  variable.link = link;
  return variable;
}

// The string holds both separators, so it reads back whole only if it is escaped. The fractions
// 0.5, 1.5 and 0.25 are exact in binary, so they can be compared for equality after a round trip.
std::vector<GVar> OneOfEachType() {
  std::vector<GVar> vars = {Var(0, VariableType::Boolean), Var(1, VariableType::Integer),
                            Var(2, VariableType::String),  Var(3, VariableType::Float),
                            Var(4, VariableType::PopUp),   Var(5, VariableType::Vector3)};
  vars[0].val = 1;
  vars[1].val = -12;
  vars[2].textVal = "a|b:c";
  vars[2].textValLineID = 7;
  vars[3].floatVal = 0.5f;
  vars[4].val = 2;
  vars[5].vector3Val = {1.5f, -2, 0.25f};
  return vars;
}

TEST(VariablesDataTest, EveryTypeHasItsEntryForm) {
  EXPECT_EQ(VariablesData::Create(OneOfEachType(), false, VariableLocation::Local),
            "0:1|1:-12|2:a*PIPE*b*COLON*c:7|3:0.5|4:2|5:1.5,-2,0.25");
  EXPECT_EQ(VariablesData::Create({}, false, VariableLocation::Local), "");
}

TEST(VariablesDataTest, ValuesSurviveTheirSaveText) {
  const std::string text = VariablesData::Create(OneOfEachType(), false, VariableLocation::Global);
  // Another order than the saved one, plus ID 9 that the text lacks: values have to be matched by
  // ID, not by position.
  std::vector<GVar> fresh = {Var(5, VariableType::Vector3), Var(2, VariableType::String),
                             Var(0, VariableType::Boolean), Var(1, VariableType::Integer),
                             Var(3, VariableType::Float),   Var(4, VariableType::PopUp),
                             Var(9, VariableType::Integer)};
  fresh[6].val = 33;
  VariablesData::Apply(text, fresh);
  EXPECT_EQ(fresh[0].vector3Val, Vector3(1.5f, -2, 0.25f));
  EXPECT_EQ(fresh[1].textVal, "a|b:c");
  EXPECT_EQ(fresh[1].textValLineID, 7);
  EXPECT_EQ(fresh[2].val, 1);
  EXPECT_EQ(fresh[3].val, -12);
  EXPECT_EQ(fresh[4].floatVal, 0.5f);
  EXPECT_EQ(fresh[5].val, 2);
  EXPECT_EQ(fresh[6].val, 33) << "a variable the text does not name keeps its value";
}

TEST(VariablesDataTest, GlobalTextsKeepOptionLinkedVariablesApart) {
  std::vector<GVar> vars = {Var(0, VariableType::Integer),
                            Var(1, VariableType::Integer, VarLink::OptionsData),
                            Var(2, VariableType::Integer, VarLink::CustomScript)};
  // Global texts hold either the option-linked variables or the others, depending on the flag; a
  // link to a custom script counts among the others. For local variables, two lines down, the flag
  // makes no difference.
  EXPECT_EQ(VariablesData::Create(vars, false, VariableLocation::Global), "0:0|2:0");
  EXPECT_EQ(VariablesData::Create(vars, true, VariableLocation::Global), "1:0");
  EXPECT_EQ(VariablesData::Create(vars, true, VariableLocation::Local), "0:0|1:0|2:0");

  // The text names all three variables, so what keeps 5 and 7 out is the filter in Apply and not a
  // missing entry.
  VariablesData::Apply("0:5|1:6|2:7", vars, true);
  EXPECT_EQ(vars[0].val, 0);
  EXPECT_EQ(vars[1].val, 6) << "only the option-linked variable takes the options' value";
  EXPECT_EQ(vars[2].val, 0);
}

TEST(VariablesDataTest, BadEntriesFallBackAndAreReported) {
  struct Case {
    const char* text;
    VariableType type;
    const char* value;  // GetValue afterwards
    const char* warning;
  };
  // An entry with a readable ID but an unreadable value sets 0, and in a vector just the bad
  // component becomes 0. An entry with no usable ID or no value is skipped: "0" leaves the 9 in
  // place, and "x:4" does not stop "0:2" after it.
  const std::vector<Case> cases = {
      {"0:many", VariableType::Integer, "0", "Cannot read 'many' as a number for variable 'V0'"},
      {"0:1.5x", VariableType::Float, "0", "Cannot read '1.5x' as a number"},
      {"0:1,2", VariableType::Vector3, "(0, 0, 0)", "Cannot read '1,2' as a vector"},
      {"0:1,y,3", VariableType::Vector3, "(1, 0, 3)", "Cannot read 'y' as a number"},
      {"x:4|0:2", VariableType::Integer, "2", "Skipping the variable entry 'x:4'"},
      {"0", VariableType::Integer, "9", "Skipping the variable entry '0'"},
  };
  for (const Case& c : cases) {
    std::vector<GVar> vars = {Var(0, c.type)};
    // Starting values differ from the fallback of 0, so a value that was reset can be told from
    // one that was left alone.
    vars[0].val = 9;
    vars[0].vector3Val = {4, 4, 4};
    LogCapture log;
    VariablesData::Apply(c.text, vars);
    EXPECT_EQ(vars[0].GetValue(), c.value) << c.text;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning)) << c.text << "\n" << log.Joined();
  }
  std::vector<GVar> text = {Var(0, VariableType::String)};
  text[0].textValLineID = 4;
  VariablesData::Apply("0:plain", text);
  EXPECT_EQ(text[0].textValLineID, -1) << "a text entry without a line ID has none";
}

TEST(VariablesDataTest, NumbersIgnoreADecimalCommaLocale) {
  // Copied into a string because a later setlocale call may overwrite the text its result points
  // to.
  const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
  bool installed = false;
  // setlocale returns null and changes nothing for a name that is not installed, so the skip below
  // leaves the locale as it was.
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8"})
    if (std::setlocale(LC_NUMERIC, name)) {
      installed = true;
      break;
    }
  if (!installed) GTEST_SKIP() << "no decimal-comma C locale is installed on this machine";
  std::vector<GVar> vars = OneOfEachType();
  const std::string text = VariablesData::Create(vars, false, VariableLocation::Local);
  std::vector<GVar> fresh = OneOfEachType();
  // Cleared because the list starts with the very values that were saved; otherwise the vector
  // check would pass even if Apply read nothing.
  fresh[5].vector3Val = {};
  VariablesData::Apply(text, fresh);
  std::string shown = vars[5].GetValue();
  // Restored before the checks. The locale belongs to the whole process, so all work on numbers is
  // done above this line and later tests get the old one back.
  std::setlocale(LC_NUMERIC, previous.c_str());
  EXPECT_EQ(text, "0:1|1:-12|2:a*PIPE*b*COLON*c:7|3:0.5|4:2|5:1.5,-2,0.25");
  EXPECT_EQ(fresh[5].vector3Val, Vector3(1.5f, -2, 0.25f));
  EXPECT_EQ(shown, "(1.5, -2, 0.25)");
}

TEST(SaveTextTest, EscapingProtectsTheSeparatorsAndReadsBack) {
  EXPECT_EQ(SaveText::Escape("a|b:c||"), "a*PIPE*b*COLON*c*PIPE**PIPE*");
  for (const char* text : {"", "plain", "a|b:c", "::||", "x*y:z"})
    EXPECT_EQ(SaveText::Unescape(SaveText::Escape(text)), text) << text;
  // An empty piece after the last separator is kept, and an empty text gives one empty piece, not
  // none.
  EXPECT_EQ(SaveText::Split("a|b|", "|"), (std::vector<std::string>{"a", "b", ""}));
  EXPECT_EQ(SaveText::Split("", "|"), std::vector<std::string>{""});
}

}  // namespace
}  // namespace PX
