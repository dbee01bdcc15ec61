// Developer commands for a game's data.
//   pxtool check DIR     load every data file and report what is wrong (exit 1 when anything is)
//   pxtool actions       list every kind of action designers can use
//   pxtool translation   export a language's lines as a spreadsheet, or import one into a copy

#include <cstdio>
#include <cstring>
#include <string>

#include "TranslationCommand.h"
#include "game/GameTypes.h"
#include "platform/base/Log.h"
#include "platform/base/Runtime.h"
#include "platform/data/DataCheck.h"
#include "platform/data/GameData.h"
#include "px/FrameworkDataCheck.h"
#include "px/scripting/ActionCatalogue.h"

namespace {

void PrintUsage() {
  std::fputs(
      "usage: pxtool COMMAND [ARGS]\n"
      "  check DIR   load every data file of the game in DIR and report syntax errors, unknown types and\n"
      "              fields, wrong value types, broken links and missing templates or assets\n"
      "  actions     list every kind of action, one a line: class name, category, title and, for a kind\n"
      "              with other than one ending, check, choice or parallel (tab-separated)\n",
      stdout);
}

int Check(const std::string& dir) {
  using namespace PX::Platform;
  Runtime& runtime = Runtime::Current();
  RegisterAllGameTypes(runtime.Types());
  GameData data(dir, DataMode::Check);
  int logged = 0;
  {
    LogCapture capture;  // anything the loaders log besides the report also counts
    DataCheck check(data, runtime.Types());
    PX::AddFrameworkDataChecks(check);
    check.Run();
    for (const auto& e : capture.Entries()) {
      if (e.level == LogLevel::Info) continue;
      std::printf("%s: %s\n", LogLevelName(e.level), e.text.c_str());
      logged += e.level == LogLevel::Error;
    }
  }
  for (const auto& p : data.Report().Problems())
    std::printf("%s: %s\n", p.severity == DataProblem::Severity::Error ? "error" : "warning",
                p.Text().c_str());
  int errors = data.Report().ErrorCount() + logged;
  std::printf("%s: %d error%s, %d warning%s\n", dir.c_str(), errors, errors == 1 ? "" : "s",
              data.Report().WarningCount(), data.Report().WarningCount() == 1 ? "" : "s");
  return errors > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    PrintUsage();
    return 0;
  }
  if (argc == 3 && std::strcmp(argv[1], "check") == 0) return Check(argv[2]);
  if (argc >= 2 && std::strcmp(argv[1], "translation") == 0) return TranslationCommand(argc, argv);
  if (argc == 2 && std::strcmp(argv[1], "actions") == 0) {
    std::fputs(PX::ActionCatalogue::DesignerListing().c_str(), stdout);
    return 0;
  }
  PrintUsage();
  return 2;
}
