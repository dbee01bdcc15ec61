#include "platform/data/DataReport.h"

#include "platform/base/Log.h"

namespace PX::Platform {

std::string DataProblem::Text() const {
  std::string out = file;
  if (!pointer.empty()) out += ": " + pointer;
  out += ": " + message;
  return out;
}

void DataReport::Error(const std::string& file, const std::string& pointer, const std::string& message) {
  Add({DataProblem::Severity::Error, file, pointer, message});
}

void DataReport::Warning(const std::string& file, const std::string& pointer, const std::string& message) {
  Add({DataProblem::Severity::Warning, file, pointer, message});
}

void DataReport::UnknownField(const std::string& file, const std::string& pointer, const std::string& field) {
  DataProblem p{mode_ == DataMode::Check ? DataProblem::Severity::Error : DataProblem::Severity::Warning,
                file, pointer, "unknown field '" + field + "'"};
  Add(std::move(p));
}

void DataReport::Add(DataProblem problem) {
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
