/*
 * Collects data problems and, in Play mode, also logs each one as it arrives. Error, Warning,
 * Problem and UnknownField only differ in the severity and code they choose; they all end in Add,
 * which alone decides what is dropped, counted, logged and kept.
 */
#include "platform/data/DataReport.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace PX::Platform {

std::string DataProblem::Text() const {
  std::string out = file;
  if (!pointer.empty()) out += ": " + pointer;
  out += ": " + message;
  if (severity == Severity::Warning && !code.empty()) out += " [" + code + "]";
  return out;
}

void DataReport::Error(const std::string& file, const std::string& pointer, const std::string& message) {
  Add({DataProblem::Severity::Error, file, pointer, message});
}

void DataReport::Warning(const std::string& file, const std::string& pointer, const std::string& message,
                         const std::string& code) {
  Add({DataProblem::Severity::Warning, file, pointer, message, code});
}

void DataReport::Problem(const std::string& file, const std::string& pointer, const std::string& message,
                         const std::string& warningCode) {
  if (warningCode.empty())
    Error(file, pointer, message);
  else
    Warning(file, pointer, message, warningCode);
}

bool DataReport::IsSilenced(const std::string& code) const {
  return std::find(silenced_.begin(), silenced_.end(), code) != silenced_.end();
}

void DataReport::UnknownField(const std::string& file, const std::string& pointer, const std::string& field,
                              const std::string& suggestion) {
  // In Check mode this is an error, so silencing the code has no effect on it there.
  DataProblem p{mode_ == DataMode::Check ? DataProblem::Severity::Error : DataProblem::Severity::Warning,
                file, pointer, "unknown field '" + field + "'" + suggestion, WarningCode::kUnknownField};
  Add(std::move(p));
}

void DataReport::Add(DataProblem problem) {
  // Has to come before anything is counted or stored: WarningCount is the number of kept problems
  // minus errors_, so 5 kept with 2 errors means 3 warnings. Errors are never dropped, even if
  // their code is silenced.
  if (problem.severity == DataProblem::Severity::Warning && IsSilenced(problem.code)) return;
  if (problem.severity == DataProblem::Severity::Error) ++errors_;
  if (mode_ == DataMode::Play) {
    if (problem.severity == DataProblem::Severity::Error)
      Log::Error(problem.Text());
    else
      Log::Warning(problem.Text());
  }
  problems_.push_back(std::move(problem));
}

}  // namespace PX::Platform
