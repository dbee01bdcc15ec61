/*
 * Checks formulas worked out by the XPath number rules: the results, the inputs that give no
 * value, and the rewritten text. Operators are translated first, % to mod and / to div, and the
 * whole is wrapped in number().
 */
#include "px/scripting/FormulaEvaluator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "px/scripting/AdvGame.h"

namespace PX {
namespace {

TEST(FormulaEvaluatorTest, WorksOutArithmeticAsXPathNumbers) {
  struct Case {
    const char* formula;
    double expected;
  };
  // The remainder takes the sign of the left side, so -7%4 is -3 and not 1.
  const std::vector<Case> cases = {
      {"2+3*4", 14}, {"7%4", 3},        {"1/4", 0.25},          {"(2+3)*4", 20},
      {"-3+1", -2},  {"10-2-3", 5},     {"2.5*2", 5},           {" 6 / 4 ", 1.5},
      {"-7%4", -3},  {"floor(7/2)", 3}, {"0.1+0.2", 0.1 + 0.2},
  };
  for (const Case& c : cases) {
    std::optional<double> result = AdvGame::CalculateFormula(c.formula);
    ASSERT_TRUE(result.has_value()) << c.formula;
    EXPECT_DOUBLE_EQ(*result, c.expected) << c.formula;
  }
}

TEST(FormulaEvaluatorTest, FormulasWithoutAFiniteResultFail) {
  // 1/0 is infinite and 0/0 is not a number, so neither counts as a result. XPath 1.0 numbers have
  // no exponent, which rules out "1e3".
  const std::vector<std::string> failing = {"", "   ", "1/0", "-1/0", "0/0", "abc", "2+", "(1", "1e3", "'x'"};
  for (const std::string& formula : failing) {
    Platform::LogCapture quiet;  // the expression service logs what it could not parse
    EXPECT_EQ(FormulaEvaluator::Evaluate(formula), std::nullopt) << "'" << formula << "'";
  }
}

TEST(FormulaEvaluatorTest, OperatorsBecomeXPathOperators) {
  EXPECT_EQ(FormulaEvaluator::ToXPath("2+3*4-1"), "number(2 + 3 * 4 - 1)");
  EXPECT_EQ(FormulaEvaluator::ToXPath("7%4/2"), "number(7 mod 4 div 2)");
}

}  // namespace
}  // namespace PX
