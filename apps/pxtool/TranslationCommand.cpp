/*
 * Turns the lines of a game's speech manager into a sheet on standard output, and merges a
 * translated sheet back into a copy of that manager. Both ways load the manager from the data
 * folder and look the language up by name before they touch any text. Import then reads the sheet,
 * changes the manager in memory and writes it whole to the -o file. Exit code 2 means the request
 * itself was refused, 1 that reading, importing or writing went wrong or the import logged
 * something, and 0 success.
 */
#include "TranslationCommand.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "game/GameTypes.h"
#include "platform/base/Log.h"
#include "platform/base/NumberText.h"
#include "platform/base/Runtime.h"
#include "platform/data/DataLoader.h"
#include "platform/data/GameData.h"
#include "platform/data/JsonFieldWriter.h"
#include "px/core/References.h"
#include "px/speech/SpeechManager.h"
#include "px/speech/TranslationFile.h"

namespace {

using namespace PX::Platform;

int Usage() {
  std::fputs(
      "usage: pxtool translation export DIR LANG [--standard]\n"
      "       pxtool translation import DIR FILE LANG [--column N] [--ignore-empty] [--standard] -o OUT\n",
      stderr);
  return 2;
}

// The game's speech manager and the path of its file under DIR.
struct LoadedManager {
  PX::SpeechManager manager;
  std::string path;
};

// The types must be registered before the loader runs. References.json gives the manager's path
// without its extension, so ".json" is added to find the file. Language data is synced after
// loading, before callers look up a language.
std::optional<LoadedManager> LoadSpeechManager(const std::string& dir) {
  Runtime& runtime = Runtime::Current();
  RegisterAllGameTypes(runtime.Types());
  GameData data(dir);
  DataLoader loader(data, runtime.Types());
  PX::References references;
  if (!loader.LoadRecord("References.json", references) || references.speechManager.path.empty()) {
    std::fprintf(stderr, "pxtool: %s has no speech manager in its References.json\n", dir.c_str());
    return std::nullopt;
  }
  LoadedManager loaded;
  loaded.path = references.speechManager.path + ".json";
  if (!loader.LoadRecord(loaded.path, loaded.manager)) {
    std::fprintf(stderr, "pxtool: cannot read %s/%s\n", dir.c_str(), loaded.path.c_str());
    return std::nullopt;
  }
  loaded.manager.SyncLanguageData();
  return loaded;
}

// Index 0 is refused like an unknown name, because only entries from 1 on count as translations;
// the message lists those. Returns -1 on refusal.
int LanguageIndex(const PX::SpeechManager& manager, const std::string& wanted) {
  int index = manager.FindLanguage(wanted);
  if (index >= 1) return index;
  std::fprintf(stderr, "pxtool: '%s' is not one of the game's translated languages:", wanted.c_str());
  for (std::size_t i = 1; i < manager.languages.size(); ++i)
    std::fprintf(stderr, " %s", manager.languages[i].c_str());
  std::fputc('\n', stderr);
  return -1;
}

// Reads in binary so the bytes arrive unchanged. An empty file gives an empty string; only one
// that cannot be opened gives nullopt.
std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Written beside the target and renamed over it, so a failed write leaves no half file.
bool WriteAtomically(const std::string& path, const std::string& text) {
  std::string temporary = path + ".tmp";
  {
    // The inner block closes the stream before the rename.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!(out << text) || !out.flush()) return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) std::filesystem::remove(temporary, error);
  return !error;
}

int Export(const std::string& dir, const std::string& language, bool standard) {
  std::optional<LoadedManager> loaded = LoadSpeechManager(dir);
  if (!loaded) return 1;
  int index = LanguageIndex(loaded->manager, language);
  if (index < 0) return 2;
  std::fputs(PX::TranslationFile::Export(loaded->manager, index,
                                         standard ? PX::CSVFormat::Standard : PX::CSVFormat::Legacy)
                 .c_str(),
             stdout);
  return 0;
}

int Import(int argc, char** argv) {
  // Six arguments reach just past LANG, so options start at argv[6].
  if (argc < 6) return Usage();
  std::string dir = argv[3], file = argv[4], language = argv[5], out;
  int column = 4;
  bool ignoreEmpty = false, standard = false;
  for (int i = 6; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--ignore-empty") {
      ignoreEmpty = true;
    } else if (arg == "--standard") {
      // An option that needs a value but comes last matches no branch and ends in the usage text.
      standard = true;
    } else if (arg == "--column" && i + 1 < argc) {
      if (!ParseInt(argv[++i], column)) return Usage();
    } else if (arg == "-o" && i + 1 < argc) {
      out = argv[++i];
    } else {
      return Usage();
    }
  }
  if (out.empty()) return Usage();
  std::optional<LoadedManager> loaded = LoadSpeechManager(dir);
  if (!loaded) return 1;
  std::error_code error;
  // Compares the files themselves, so another spelling of the same path is caught too. An output
  // that does not exist yet is not equivalent and passes.
  if (std::filesystem::equivalent(out, std::filesystem::path(dir) / loaded->path, error)) {
    std::fprintf(stderr, "pxtool: the merged speech manager is never written over %s; choose another -o\n",
                 loaded->path.c_str());
    return 2;
  }
  int index = LanguageIndex(loaded->manager, language);
  if (index < 0) return 2;
  std::optional<std::string> bytes = ReadFile(file);
  if (!bytes) {
    std::fprintf(stderr, "pxtool: cannot read %s\n", file.c_str());
    return 1;
  }
  // Starts after loading, so only messages from here on affect the exit code.
  LogCapture capture(true);
  if (!PX::TranslationFile::Import(loaded->manager, index, *bytes, file,
                                   standard ? PX::CSVFormat::Standard : PX::CSVFormat::Legacy, column,
                                   ignoreEmpty))
    return 1;
  std::string text = JsonFieldWriter().Write(loaded->manager).dump(2) + "\n";
  if (!WriteAtomically(out, text)) {
    std::fprintf(stderr, "pxtool: cannot write %s\n", out.c_str());
    return 1;
  }
  // The output is already written here: a single warning still gives 1, with the merged file in
  // place.
  return capture.Count(LogLevel::Warning) + capture.Count(LogLevel::Error) > 0 ? 1 : 0;
}

}  // namespace

int TranslationCommand(int argc, char** argv) {
  // "pxtool translation export DIR LANG" makes argc 5; a sixth argument must be --standard.
  if (argc >= 5 && std::strcmp(argv[2], "export") == 0 && (argc == 5 || argc == 6)) {
    bool standard = argc == 6 && std::strcmp(argv[5], "--standard") == 0;
    if (argc == 6 && !standard) return Usage();
    return Export(argv[3], argv[4], standard);
  }
  if (argc >= 3 && std::strcmp(argv[2], "import") == 0) return Import(argc, argv);
  return Usage();
}
