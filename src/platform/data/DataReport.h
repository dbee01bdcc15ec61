#pragma once
// Problems found in designers' data, each with the file and the place in it as a JSON Pointer
// ("scenes/Study.json: /objects/3/components/1/hotspotName: expected a string"). When playing, problems go
// to the log and unknown fields are only warnings; when checking (pxtool), they are collected and every
// problem counts.

#include <string>
#include <vector>

namespace PX::Platform {

enum class DataMode { Play, Check };

struct DataProblem {
  enum class Severity { Warning, Error };
  Severity severity;
  std::string file;
  std::string pointer;
  std::string message;
  std::string code;  // a warning's short name ("unreachable"), which `pxtool check --no-warn` silences

  // "file: pointer: message", and " [code]" after a warning's message.
  std::string Text() const;
};

// The codes of warnings the loaders themselves give; the checks of each layer add their own.
namespace WarningCode {
inline constexpr const char* kUnknownField = "unknown-field";
inline constexpr const char* kNestedOverride = "nested-override";
inline constexpr const char* kUnusedScene = "unused-scene";
inline constexpr const char* kOther = "data";
}  // namespace WarningCode

class DataReport {
 public:
  explicit DataReport(DataMode mode = DataMode::Play) : mode_(mode) {}

  DataMode Mode() const { return mode_; }
  void Error(const std::string& file, const std::string& pointer, const std::string& message);
  void Warning(const std::string& file, const std::string& pointer, const std::string& message,
               const std::string& code = WarningCode::kOther);
  // A warning of that code, or an error when the code is empty (how a value reports what it could not
  // settle).
  void Problem(const std::string& file, const std::string& pointer, const std::string& message,
               const std::string& warningCode);
  // A field the type does not know: a warning when playing, an error when checking. `suggestion` follows
  // the message (" (did you mean 'x'?)").
  void UnknownField(const std::string& file, const std::string& pointer, const std::string& field,
                    const std::string& suggestion = {});

  // Warnings with that code are dropped from now on (they are neither kept nor counted).
  void Silence(const std::string& code) { silenced_.push_back(code); }
  bool IsSilenced(const std::string& code) const;

  const std::vector<DataProblem>& Problems() const { return problems_; }
  int ErrorCount() const { return errors_; }
  int WarningCount() const { return static_cast<int>(problems_.size()) - errors_; }

 private:
  void Add(DataProblem problem);

  DataMode mode_;
  std::vector<DataProblem> problems_;
  std::vector<std::string> silenced_;
  int errors_ = 0;
};

}  // namespace PX::Platform
