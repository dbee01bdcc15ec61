/*
 * Evaluates XPath expressions to numbers with pugixml, against an empty document.
 * EvaluateXPathNumber compiles and evaluates in one go; XPathNumberQuery compiles once in its
 * constructor and can then be evaluated repeatedly. Both reject NUL bytes, hold the "C" numeric
 * locale around pugixml's work and turn its exceptions into a logged error and nullopt.
 */
#include "platform/storage/XPathNumber.h"

#include <locale.h>

#include <exception>
#include <pugixml.hpp>
#include <string>

#include "platform/base/Log.h"

namespace PX::Platform {

namespace {

// The "C" numeric locale, made once: an immutable constant of the process, never freed.
locale_t ClassicNumericLocale() {
  static const locale_t classic = ::newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
  return classic;
}

// pugixml reads number literals with strtod, which follows the C locale: under a decimal-comma
// locale "0.5" would read as 0. This switches the calling thread to the "C" locale while it lives.
class ClassicNumericLocaleScope {
 public:
  ClassicNumericLocaleScope() : classic_(ClassicNumericLocale()) {
    // uselocale returns the locale it replaces, which the destructor puts back. If newlocale
    // failed, classic_ is null and the thread's locale is left alone.
    if (classic_) previous_ = ::uselocale(classic_);
  }
  ~ClassicNumericLocaleScope() {
    if (classic_) ::uselocale(previous_);
  }
  ClassicNumericLocaleScope(const ClassicNumericLocaleScope&) = delete;
  ClassicNumericLocaleScope& operator=(const ClassicNumericLocaleScope&) = delete;

 private:
  locale_t classic_;
  locale_t previous_ = static_cast<locale_t>(0);
};

void ReportBadExpression(std::string_view expression, std::string_view why) {
  Log::Error("XPath: cannot evaluate \"" + std::string(expression) + "\": " + std::string(why));
}

}  // namespace

std::optional<double> EvaluateXPathNumber(std::string_view expression) {
  const std::string text(expression);  // pugixml wants a terminated string
  // c_str() would end at the NUL, so "1", NUL, "+1" would quietly evaluate as 1.
  if (text.find('\0') != std::string::npos) {
    ReportBadExpression(expression, "it contains a NUL byte");
    return std::nullopt;
  }
  ClassicNumericLocaleScope classicNumbers;
  try {
    pugi::xpath_query query(text.c_str());
    if (!query) {  // only reached when pugixml is built without exceptions
      const pugi::xpath_parse_result& result = query.result();
      ReportBadExpression(expression,
                          std::string(result.description()) + " at offset " + std::to_string(result.offset));
      return std::nullopt;
    }
    // Evaluation needs a context node. Paths find nothing in an empty document, so count(//a) is
    // 0. Results follow floating-point rules: "1 div 0" gives infinity, not nullopt.
    pugi::xml_document empty;
    return query.evaluate_number(empty);
  } catch (const pugi::xpath_exception& e) {
    ReportBadExpression(expression,
                        std::string(e.what()) + " at offset " + std::to_string(e.result().offset));
  } catch (const std::exception& e) {
    ReportBadExpression(expression, e.what());
  }
  return std::nullopt;
}

// Keeps the query together with the empty document it runs against, so repeated evaluations build
// neither again.
struct XPathNumberQuery::Compiled {
  explicit Compiled(const char* text) : query(text) {}
  pugi::xpath_query query;
  pugi::xml_document empty;
};

XPathNumberQuery::XPathNumberQuery(std::string_view expression) {
  const std::string text(expression);
  if (text.find('\0') != std::string::npos) {
    ReportBadExpression(expression, "it contains a NUL byte");
    return;
  }
  ClassicNumericLocaleScope classicNumbers;
  try {
    auto compiled = std::make_unique<Compiled>(text.c_str());
    // Reached with a false query when pugixml reports errors without exceptions. Returning here
    // leaves compiled_ null.
    if (!compiled->query) {
      const pugi::xpath_parse_result& result = compiled->query.result();
      ReportBadExpression(expression,
                          std::string(result.description()) + " at offset " + std::to_string(result.offset));
      return;
    }
    // Assigned last, so a non-null compiled_ means the expression compiled.
    compiled_ = std::move(compiled);
  } catch (const pugi::xpath_exception& e) {
    ReportBadExpression(expression,
                        std::string(e.what()) + " at offset " + std::to_string(e.result().offset));
  } catch (const std::exception& e) {
    ReportBadExpression(expression, e.what());
  }
}

// Defined after Compiled, because deleting one needs the complete type.
XPathNumberQuery::~XPathNumberQuery() = default;

std::optional<double> XPathNumberQuery::Evaluate() const {
  // The constructor has already logged why, so a bad expression evaluated repeatedly does not log
  // again.
  if (!compiled_) return std::nullopt;
  // Needed again although the literals are already parsed: number('0.5') converts its string
  // during evaluation.
  ClassicNumericLocaleScope classicNumbers;
  try {
    return compiled_->query.evaluate_number(compiled_->empty);
  } catch (const std::exception& e) {
    Log::Error(std::string("XPath: cannot evaluate an expression: ") + e.what());
  }
  return std::nullopt;
}

}  // namespace PX::Platform
