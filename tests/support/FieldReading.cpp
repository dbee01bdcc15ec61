/*
 * Feeds a piece of JSON text through the field reader into a reflected object and gathers the
 * problems found in one report.
 */
#include "support/FieldReading.h"

#include <nlohmann/json.hpp>

#include "game/GameTypes.h"
#include "platform/base/Runtime.h"
#include "platform/data/JsonFieldReader.h"

namespace PX::Testing {

FieldReading::FieldReading() {
  RegisterAllGameTypes(Platform::Runtime::Current().Types());
}

// The report keeps growing over several reads until ClearReport. Malformed JSON makes parse throw,
// so it never reaches the report.
void FieldReading::Read(const std::string& json, const std::string& pointer, Reflected& target,
                        const std::string& file) {
  Platform::JsonFieldReader reader(file, report, Platform::Runtime::Current().Types());
  reader.Read(nlohmann::json::parse(json), pointer, target);
}

std::vector<std::string> FieldReading::Errors() const {
  std::vector<std::string> errors;
  for (const Platform::DataProblem& p : report.Problems())
    if (p.severity == Platform::DataProblem::Severity::Error) errors.push_back(p.pointer + ": " + p.message);
  return errors;
}

}  // namespace PX::Testing
