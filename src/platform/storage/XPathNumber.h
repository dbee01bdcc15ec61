#pragma once
// Designers' formulas ("[var:3] * 2 + 1" after variable substitution) are XPath 1.0 number
// expressions: "+ - * div mod", parentheses, and functions such as floor(), round(), number() and
// string-length(). XPath number literals have no exponent form, which is why FormatFloat never
// writes one.
//
// Evaluation runs over an empty document, so path expressions find nothing. A result that is not a
// number converts as XPath's number() does ('abc' gives NaN, true() gives 1). Division by zero gives
// an infinity or NaN, as in XPath. An expression that does not parse (or uses a variable) is logged
// and gives nullopt. The result does not depend on the process's C locale. String functions see bytes:
// string-length('中文') is 6, not 2 (pugixml's UTF-8 build works on bytes).

#include <memory>
#include <optional>
#include <string_view>

namespace PX::Platform {

std::optional<double> EvaluateXPathNumber(std::string_view expression);

// An expression compiled once and evaluated as often as needed (a formula that runs every time its
// action does). An expression that does not parse is logged once, here, and evaluates to nullopt.
class XPathNumberQuery {
 public:
  explicit XPathNumberQuery(std::string_view expression);
  ~XPathNumberQuery();
  XPathNumberQuery(const XPathNumberQuery&) = delete;
  XPathNumberQuery& operator=(const XPathNumberQuery&) = delete;

  std::optional<double> Evaluate() const;

 private:
  struct Compiled;
  std::unique_ptr<Compiled> compiled_;  // null when the expression does not parse
};

}  // namespace PX::Platform
