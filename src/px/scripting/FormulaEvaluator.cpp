#include "px/scripting/FormulaEvaluator.h"

#include <cmath>

#include "platform/storage/XPathNumber.h"

namespace PX {

namespace {

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

std::string FormulaEvaluator::ToXPath(std::string_view formula) {
  std::string expression = "number(";
  expression.reserve(formula.size() * 2 + 8);
  for (char c : formula) {
    switch (c) {
      case '+':
      case '-':
      case '*':
        expression += ' ';
        expression += c;
        expression += ' ';
        break;
      case '/':
        expression += " div ";
        break;
      case '%':
        expression += " mod ";
        break;
      default:
        expression += c;
    }
  }
  expression += ')';
  return expression;
}

std::optional<double> FormulaEvaluator::Evaluate(std::string_view formula) {
  if (IsBlank(formula)) return std::nullopt;
  std::optional<double> result = Platform::EvaluateXPathNumber(ToXPath(formula));
  if (!result || !std::isfinite(*result)) return std::nullopt;
  return result;
}

}  // namespace PX
