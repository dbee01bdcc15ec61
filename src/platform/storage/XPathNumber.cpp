#include "platform/storage/XPathNumber.h"

#include <locale.h>

#include <exception>
#include <pugixml.hpp>
#include <string>

#include "platform/base/Log.h"

namespace PX::Platform {

namespace {

// pugixml reads number literals with strtod, which follows the C locale: under a decimal-comma
// locale "0.5" would read as 0. This switches the calling thread to the "C" locale while it lives.
class ClassicNumericLocaleScope {
 public:
  ClassicNumericLocaleScope() : classic_(::newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0))) {
    if (classic_) previous_ = ::uselocale(classic_);
  }
  ~ClassicNumericLocaleScope() {
    if (!classic_) return;
    ::uselocale(previous_);
    ::freelocale(classic_);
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

}  // namespace PX::Platform
