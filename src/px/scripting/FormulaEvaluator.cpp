#include "px/scripting/FormulaEvaluator.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/base/Runtime.h"
#include "platform/storage/XPathNumber.h"

namespace PX {

namespace {

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// The compiled queries of the formulas seen in this run, by their text after token replacement. A
// formula that names a changing variable ("[var:3] * 2") gives a new text each time its value changes,
// so the cache is bounded: when full it starts again.
struct FormulaCache {
  static constexpr std::size_t kMaxEntries = 512;
  // Looked up by the text as it is, without a copy.
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  std::unordered_map<std::string, std::unique_ptr<Platform::XPathNumberQuery>, TextHash, std::equal_to<>>
      queries;
};

const Platform::XPathNumberQuery& CompiledFormula(std::string_view formula) {
  FormulaCache& cache = Platform::Runtime::Current().State<FormulaCache>();
  auto found = cache.queries.find(formula);
  if (found != cache.queries.end()) return *found->second;
  if (cache.queries.size() >= FormulaCache::kMaxEntries) cache.queries.clear();
  auto query = std::make_unique<Platform::XPathNumberQuery>(FormulaEvaluator::ToXPath(formula));
  return *cache.queries.emplace(std::string(formula), std::move(query)).first->second;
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
  std::optional<double> result = CompiledFormula(formula).Evaluate();
  if (!result || !std::isfinite(*result)) return std::nullopt;
  return result;
}

}  // namespace PX
