#pragma once
// Designers' formulas ("[var:3] * 2 + 1", tokens already replaced) worked out as numbers. The operators
// "+ - * / %" are written as XPath 1.0 spells them ("/" is "div", "%" is "mod") and the whole is evaluated
// as XPath's number(...) over an empty document, in double arithmetic.
//
// A formula that is empty, that does not parse, or whose result is not a finite number (a division by
// zero, text that is no number) has no result: the caller reports it and leaves its variable as it was.

#include <optional>
#include <string>
#include <string_view>

namespace PX {

class FormulaEvaluator {
 public:
  static std::optional<double> Evaluate(std::string_view formula);
  // The XPath expression a formula is evaluated as: "2+3" gives "number(2 + 3)".
  static std::string ToXPath(std::string_view formula);
};

}  // namespace PX
