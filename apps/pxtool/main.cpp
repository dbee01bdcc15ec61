// Developer commands for a game's data.
//   pxtool check DIR [--no-warn CODE]...
//                        load every data file and report what is wrong (exit 1 when anything is)
//   pxtool actions       list every kind of action designers can use
//   pxtool translation   export a language's lines as a spreadsheet, or import one into a copy
//   pxtool new DIR       write the smallest game that runs
//   pxtool schema DIR    write JSON Schema files of designers' data for editors
//   pxtool graph FILE [--list NAME] [-o OUT.svg|png|dot]
//                        draw an action list as a graph
//   pxtool path DIR SCENE sx sy gx gy [--svg OUT]
//                        the points a character walks from (sx, sy) to (gx, gy) in the scene

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "GraphCommand.h"
#include "PathCommand.h"
#include "TranslationCommand.h"
#include "game/GameTypes.h"
#include "platform/base/Log.h"
#include "platform/base/NumberText.h"
#include "platform/base/Runtime.h"
#include "platform/data/DataCheck.h"
#include "platform/data/GameData.h"
#include "px/DataSchema.h"
#include "px/FrameworkDataCheck.h"
#include "px/StarterGame.h"
#include "px/scripting/ActionCatalogue.h"

namespace {

void PrintUsage() {
  std::fputs(
      "usage: pxtool COMMAND [ARGS]\n"
      "  check DIR [--no-warn CODE]...\n"
      "              load every data file of the game in DIR and report syntax errors, unknown types and\n"
      "              fields, wrong value types, broken links, missing templates or assets and likely\n"
      "              mistakes of logic; each warning ends with its [code], which --no-warn silences\n"
      "  new DIR     write the smallest game that runs into DIR (which must not exist or be empty)\n"
      "  schema DIR  write JSON Schema files (draft 2020-12) of every kind of data file into DIR\n"
      "  graph FILE [--list NAME] [-o OUT.svg|png|dot]\n"
      "              draw an action-list asset, or the list on object NAME of a scene file, as a graph\n"
      "              (DOT on standard output without -o; pictures need Graphviz)\n"
      "  path DIR SCENE sx sy gx gy [--svg OUT]\n"
      "              the points a character would walk from (sx, sy) to (gx, gy) in the scene, one 'x y' a\n"
      "              line; --svg also draws the walkable area, its holes and the path into OUT\n"
      "  actions     list every kind of action, one a line: class name, category, title and, for a kind\n"
      "              with other than one ending, check, choice or parallel (tab-separated)\n",
      stdout);
}

int Check(const std::string& dir, const std::vector<std::string>& silenced) {
  using namespace PX::Platform;
  Runtime& runtime = Runtime::Current();
  RegisterAllGameTypes(runtime.Types());
  GameData data(dir, DataMode::Check);
  for (const std::string& code : silenced) data.Report().Silence(code);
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

int NewGame(const std::string& dir) {
  std::string error;
  if (!PX::StarterGame::Write(dir, error)) {
    std::fprintf(stderr, "pxtool new: %s\n", error.c_str());
    return 1;
  }
  std::printf("wrote a new game in %s: play it with `pennatrix --data %s`, check it with `pxtool check %s`\n",
              dir.c_str(), dir.c_str(), dir.c_str());
  return 0;
}

int WriteSchemas(const std::string& dir) {
  PX::Platform::Runtime& runtime = PX::Platform::Runtime::Current();
  RegisterAllGameTypes(runtime.Types());
  std::string error;
  if (!PX::DataSchema::Write(runtime.Types(), dir, error)) {
    std::fprintf(stderr, "pxtool schema: %s\n", error.c_str());
    return 1;
  }
  std::printf("wrote the JSON Schema files of designers' data into %s\n", dir.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    PrintUsage();
    return 0;
  }
  if (argc >= 3 && std::strcmp(argv[1], "check") == 0) {
    std::vector<std::string> silenced;
    for (int i = 3; i < argc; ++i) {
      if (std::strcmp(argv[i], "--no-warn") != 0 || i + 1 >= argc) {
        PrintUsage();
        return 2;
      }
      silenced.emplace_back(argv[++i]);
    }
    return Check(argv[2], silenced);
  }
  if (argc == 3 && std::strcmp(argv[1], "new") == 0) return NewGame(argv[2]);
  if (argc == 3 && std::strcmp(argv[1], "schema") == 0) return WriteSchemas(argv[2]);
  if (argc >= 3 && std::strcmp(argv[1], "graph") == 0) return PX::Tool::Graph(argc, argv);
  if (argc >= 2 && std::strcmp(argv[1], "translation") == 0) return TranslationCommand(argc, argv);
  if ((argc == 8 || argc == 10) && std::strcmp(argv[1], "path") == 0) {
    float numbers[4];
    for (int i = 0; i < 4; ++i) {
      float value = 0.f;
      if (!PX::Platform::ParseFloat(argv[4 + i], value) || !std::isfinite(value)) {
        std::fprintf(stderr, "pxtool path: '%s' is not a number\n", argv[4 + i]);
        return 2;
      }
      numbers[i] = value;
    }
    std::string svg;
    if (argc == 10) {
      if (std::strcmp(argv[8], "--svg") != 0) {
        PrintUsage();
        return 2;
      }
      svg = argv[9];
    }
    return PathCommand(argv[2], argv[3], {numbers[0], numbers[1], 0}, {numbers[2], numbers[3], 0}, svg);
  }
  if (argc == 2 && std::strcmp(argv[1], "actions") == 0) {
    std::fputs("class\tcategory\ttitle\tendings\n", stdout);
    std::fputs(PX::ActionCatalogue::DesignerListing().c_str(), stdout);
    return 0;
  }
  PrintUsage();
  return 2;
}
