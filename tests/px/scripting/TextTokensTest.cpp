/*
 * Checks how tokens in square brackets are replaced in text: variables, custom tokens, parameters
 * and keys answered by game code. The fixture fills a scripting world with variables, some of
 * which hold tokens themselves, and most tests pass a text through Convert and compare the result
 * and the warnings. Conversion works in repeated passes, so a value that brings in a new token can
 * be resolved by a later one; a limit on passes and a limit on size bring that to an end. The last
 * test tries the size limit on ReplaceEvery alone.
 */
#include "px/scripting/TextTokens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptingWorld.h"
#include "platform/base/Log.h"
#include "px/events/EventManager.h"
#include "px/scripting/ActionParameter.h"
#include "px/scripting/AdvGame.h"
#include "px/scripting/LocalVariables.h"
#include "px/scripting/RuntimeVariables.h"
#include "px/scripting/Variables.h"

namespace PX {
namespace {

using Platform::LogCapture;
using Platform::LogLevel;
using ScriptingWorld = PX::Test::ScriptingWorld;

// Tests refer to these variables by ID. Globals 5 to 8 exist to provoke endless replacement: 5
// repeats itself, 6 doubles, and 7 and 8 alternate.
class TextTokensTest : public ::testing::Test {
 protected:
  TextTokensTest() {
    scripting.AddGlobal(3, VariableType::Integer).val = 7;
    Text(scripting.AddGlobal(4, VariableType::String), "[var:3]");         // resolved in a second pass
    Text(scripting.AddGlobal(5, VariableType::String), "[var:5]");         // holds its own token
    Text(scripting.AddGlobal(6, VariableType::String), "[var:6][var:6]");  // doubles on every pass
    Text(scripting.AddGlobal(7, VariableType::String), "[var:8]");         // 7 and 8 name each other
    Text(scripting.AddGlobal(8, VariableType::String), "[var:7]");
    Text(scripting.AddLocal(1, VariableType::String), "desk");
    Variables& drawer = scripting.AddObjectWithVariables("Drawer", 12);
    GVar& weight = drawer.vars.emplace_back();
    weight.id = 2;
    weight.type = VariableType::Float;
    weight.floatVal = 1.5f;
    // Holds a variable with ID 2 under constant ID 0, so "[compvar:0:2]" has something it could
    // wrongly find.
    scripting.AddObjectWithVariables("Unnumbered", 0).vars.emplace_back().id = 2;
    scripting.runtime.SetCustomToken(1, "the butler");
    scripting.runtime.SetCustomToken(2, "[var:3]");
  }

  static void Text(GVar& variable, const char* text) { variable.textVal = text; }

  // Converts for language 0. With null for the local variables, "[localvar:1]" still reads the
  // scene's own "desk".
  std::string Convert(const std::string& text, std::span<const ActionParameter> parameters = {}) {
    return TextTokens::Convert(text, 0, nullptr, parameters);
  }

  ScriptingWorld scripting;
};

TEST_F(TextTokensTest, ReplacesEachKindOfToken) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"", ""},
      {"no tokens here", "no tokens here"},
      {"[var:3] and [var:3]", "7 and 7"},
      {"[Var:3]", "7"},
      {"[var:4]", "7"},
      {"[localvar:1] drawer", "desk drawer"},
      {"[compvar:12:2] kg", "1.5 kg"},
      {"[token:1] did it", "the butler did it"},
      {"[token:2]", "[var:3]"},  // custom tokens come last, once
      {"[token:9]", "[token:9]"},
      {"[line:3]", "[line:3]"},  // no translations are loaded
      {"[var:3", "[var:3"},
      {"[param:0]", "[param:0]"},  // parameter tokens need parameters
  };
  for (const Case& c : cases) EXPECT_EQ(Convert(c.text), c.expected) << c.text;
}

TEST_F(TextTokensTest, OnlyTheFirstTokenOfAKindIsTried) {
  struct Case {
    const char* text;
    const char* expected;
    const char* warning;
  };
  // A first token that fails blocks later tokens of its own kind, even good ones such as
  // "[var:3]", but not those of another kind: "[localvar:1]" still becomes "desk".
  const std::vector<Case> cases = {
      {"[var:x] [var:3]", "[var:x] [var:3]", "The text token '[var:x]' names no global variable"},
      {"[var:99] [var:3] [localvar:1]", "[var:99] [var:3] desk",
       "The text token '[var:99]' names no global variable"},
      {"[localvar:5]", "[localvar:5]", "names no local variable"},
      {"[compvar:0:2]", "[compvar:0:2]", "The text token '[compvar:0:2]' names no component variable"},
      {"[compvar:12:9]", "[compvar:12:9]", "names no component variable"},
      {"[compvar:12]", "[compvar:12]", "does not name a constant ID and a variable ID"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_EQ(Convert(c.text), c.expected) << c.text;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning)) << c.text << "\n" << log.Joined();
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "reported once, whatever the passes: " << c.text;
  }
}

TEST_F(TextTokensTest, ValuesHoldingTokensCannotLoopOrGrowWithoutEnd) {
  {
    LogCapture log;
    EXPECT_EQ(Convert("[var:5]!"), "[var:5]!") << "a value that is its own token changes nothing";
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  }
  {
    LogCapture log;
    // The token is 7 bytes and doubles with each pass: after 13 passes the text has 57344 bytes,
    // and a further doubling to 114688 would pass the limit of 65536. That comes before the limit
    // of 20 passes is reached.
    std::string grown = Convert("[var:6]");
    EXPECT_LE(grown.size(), TextTokens::kMaxTextBytes);
    EXPECT_GT(grown.size(), TextTokens::kMaxTextBytes / 2) << "it doubled until the next step would not fit";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "would make the text longer than 65536 bytes"));
  }
  {
    LogCapture log;
    // Odd passes give "[var:8]" and even ones "[var:7]", so the result depends on the pass limit
    // being an even number.
    std::string flipped = Convert("[var:7]");
    EXPECT_EQ(flipped, "[var:7]") << "twenty passes flip it back to where it started";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "after 20 passes"));
  }
}

TEST_F(TextTokensTest, GameCodeAnswersItsOwnTokens) {
  scripting.runtime.textEventTokenKeys = {"", "clue"};
  std::vector<std::string> asked;
  // The listener answers for as long as this subscription is held; Reset below ends it.
  Platform::Subscription answer = EventManager::Events().OnRequestTextTokenReplacement.Subscribe(
      [&](const std::string& key, const std::string& value) {
        asked.push_back(key + "=" + value);
        return "<" + value + ">";
      });
  // The first clue found is "knife", and its answer replaces both places where that token stands.
  // "rope" is a second value of the same key, so it is neither asked for nor replaced.
  EXPECT_EQ(Convert("[clue:knife], [clue:knife] and [clue:rope] [clue:]"),
            "<knife>, <knife> and [clue:rope] [clue:]");
  EXPECT_EQ(asked, std::vector<std::string>{"clue=knife"}) << "the first value of each key, once";

  answer.Reset();
  EXPECT_EQ(Convert("[clue:knife]!"), "!") << "without a listener the answer is empty text";
}

TEST_F(TextTokensTest, ParameterTokensUseTheGivenParameters) {
  std::vector<ActionParameter> parameters(2);
  parameters[0].ID = 0;
  parameters[0].parameterType = ParameterType::Float;
  parameters[0].SetValue(2.5f);
  parameters[1].ID = 1;
  parameters[1].parameterType = ParameterType::GlobalVariable;
  parameters[1].SetValue(3);
  // For a GlobalVariable parameter the value token prints the variable ID it stores, 3, not that
  // variable's value of 7; the label token prints the variable's label.
  EXPECT_EQ(Convert("[param:0] of [paramlabel:1] is [param:1]", parameters), "2.5 of Var3 is 3");
  LogCapture log;
  EXPECT_EQ(Convert("[param:5]", parameters), "[param:5]");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "names no parameter of the list"));
}

// The value itself, never its save text: "no:body" used to print as "no*COLON*body", and tokens inside
// a value were never replaced.
TEST_F(TextTokensTest, AParameterTokenPrintsTheValueNotItsSaveText) {
  std::vector<ActionParameter> parameters(2);
  parameters[0].ID = 0;
  parameters[0].parameterType = ParameterType::String;
  parameters[0].SetValue(std::string("Dr: Who | [param:1]"));
  parameters[1].ID = 1;
  parameters[1].parameterType = ParameterType::Vector3;
  parameters[1].SetValue(Vector3{1, 2, 3});
  // The nested "[param:1]" is replaced in turn, so the vector's text stands at the end, while the
  // colon and the bar come through unescaped.
  EXPECT_EQ(Convert("[param:0]", parameters), "Dr: Who | " + parameters[1].ValueText());
  // Ten characters are exactly "Dr: Who | ", so this leaves open what becomes of the token after
  // them.
  EXPECT_EQ(Convert("[paramlabel:0]", parameters).substr(0, 10), "Dr: Who | ");
}

TEST_F(TextTokensTest, TheGivenLanguageAndLocalVariablesAreUsed) {
  GVar& note = scripting.Global(4);
  note.textVal = "Hello";
  // Translations are counted from language 1: language 1 reads index 0, and language 0 reads
  // textVal.
  note.runtimeTranslations = {"Nihao"};
  LocalVariables other;
  // Uses ID 1 as the scene's "desk" does, so 42 shows that the given set is read in place of the
  // scene's.
  other.localVars.emplace_back().id = 1;
  other.localVars[0].type = VariableType::Integer;
  other.localVars[0].val = 42;
  EXPECT_EQ(AdvGame::ConvertTokens("[var:4]", 1), "Nihao");
  EXPECT_EQ(AdvGame::ConvertTokens("[var:4] [localvar:1]"), "Hello desk") << "the current language is 0";
  EXPECT_EQ(AdvGame::ConvertTokens("[localvar:1]", 0, &other), "42");
}

TEST(TextTokensReplaceEveryTest, RefusesAReplacementThatWouldPassTheLimit) {
  std::string text = "ab ab ab";
  EXPECT_TRUE(TextTokens::ReplaceEvery(text, "ab", "xyz"));
  EXPECT_EQ(text, "xyz xyz xyz");

  // Ends 4 bytes below the limit: the filler is 10 short of it and the two tokens add 6.
  std::string big(TextTokens::kMaxTextBytes - 10, 'a');
  big += "[t][t]";
  LogCapture log;
  // Each replacement adds 4 bytes. One alone would just fit, but both would end 4 over the limit,
  // so the whole call is refused and not even the first is made.
  EXPECT_FALSE(TextTokens::ReplaceEvery(big, "[t]", "0123456"));
  EXPECT_EQ(big.size(), TextTokens::kMaxTextBytes - 4) << "left as it was";
  // Here each replacement adds 1 byte, which brings the text from 4 below the limit to 2 below.
  EXPECT_TRUE(TextTokens::ReplaceEvery(big, "[t]", "0123"));
  EXPECT_EQ(big.size(), TextTokens::kMaxTextBytes - 2);
}

}  // namespace
}  // namespace PX
