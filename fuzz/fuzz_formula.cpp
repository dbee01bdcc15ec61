// The formulas of "Set" (a variable set to an arithmetic expression), turned into XPath and evaluated.

#include "px/scripting/FormulaEvaluator.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  PX::Platform::LogCapture quiet;
  (void)PX::FormulaEvaluator::Evaluate(PX::Fuzz::AsText(data, size));
  return 0;
}
