/*
 * Draws one action list as DOT text, then prints it, saves it or has Graphviz turn it into a
 * picture. Graph checks the arguments, finds the data folder around the file, loads an action list
 * asset or a whole scene from it, and hands the chosen list's actions to ActionListGraph. Files
 * are written under a temporary name and then renamed, so a reader does not meet a half-written
 * output.
 */
#include "GraphCommand.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "platform/base/Runtime.h"
#include "platform/data/DataLoader.h"
#include "platform/data/GameData.h"
#include "platform/world/Scene.h"
#include "platform/world/World.h"
#include "px/ActionListGraph.h"
#include "px/scripting/ActionList.h"
#include "px/scripting/ActionListAsset.h"

namespace PX::Tool {

namespace {

namespace fs = std::filesystem;

int Fail(const std::string& message) {
  std::fprintf(stderr, "pxtool graph: %s\n", message.c_str());
  return 1;
}

// The data folder that holds the file: the nearest folder above it with References.json or a build list.
fs::path DataRootOf(const fs::path& file) {
  // Climbs one folder at a time: for /g/data/scenes/a.json it tries /g/data/scenes, then /g/data,
  // and stops there if that holds scenes/build.json.
  for (fs::path dir = file.parent_path(); !dir.empty(); dir = dir.parent_path()) {
    if (fs::exists(dir / "References.json") || fs::exists(dir / "scenes" / "build.json")) return dir;
    // The file system's root is its own parent, so without this check the loop would not end.
    if (dir == dir.parent_path()) break;
  }
  return file.parent_path().parent_path();
}

void PrintErrors(Platform::GameData& data) {
  for (const auto& problem : data.Report().Problems())
    if (problem.severity == Platform::DataProblem::Severity::Error)
      std::fprintf(stderr, "error: %s\n", problem.Text().c_str());
}

bool WriteText(const fs::path& path, const std::string& text) {
  const fs::path temporary = path.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary);
    out << text;
    // Closing flushes the buffer, so the test below also sees a write that fails only at that
    // point.
    out.close();
    if (!out) return false;
  }
  std::error_code ec;
  fs::rename(temporary, path, ec);
  if (ec) fs::remove(temporary, ec);
  return !ec;
}

// Renders the DOT text with Graphviz's `dot` (run directly, no shell) into `out`, a picture of `format`.
bool Render(const std::string& dot, const std::string& format, const fs::path& out, std::string& error) {
  const std::string source = out.string() + ".dot.tmp";
  // Both temporary files lie beside the output, which keeps the final rename within one folder.
  const std::string picture = out.string() + ".tmp";
  if (!WriteText(source, dot)) {
    error = "cannot write beside '" + out.string() + "'";
    return false;
  }
  // A named string, because args holds bare pointers that must stay valid until the child has
  // called execvp.
  const std::string type = "-T" + format;
  // execvp wants a null-terminated array of non-const pointers; it does not change the strings, so
  // the casts do no harm.
  std::vector<char*> args = {const_cast<char*>("dot"),           const_cast<char*>(type.c_str()),
                             const_cast<char*>(source.c_str()),  const_cast<char*>("-o"),
                             const_cast<char*>(picture.c_str()), nullptr};
  const pid_t child = fork();
  if (child == 0) {
    // execvp returns only when it fails. Status 127 then tells the parent that dot did not start,
    // and _exit leaves without flushing the output buffers copied from the parent.
    execvp("dot", args.data());
    _exit(127);
  }
  // If fork fails, this value stays; it does not read as a normal exit, so the general message is
  // chosen below.
  int status = -1;
  if (child > 0) waitpid(child, &status, 0);
  std::error_code ec;
  fs::remove(source, ec);
  if (child < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    fs::remove(picture, ec);
    error = WIFEXITED(status) && WEXITSTATUS(status) == 127
                ? "Graphviz's dot is not installed (Debian: graphviz)"
                : "dot could not render the graph";
    return false;
  }
  // Reached only after dot exits with 0, so a failed rendering leaves an earlier picture
  // untouched.
  fs::rename(picture, out, ec);
  if (ec) {
    fs::remove(picture, ec);
    error = "cannot write '" + out.string() + "'";
    return false;
  }
  return true;
}

}  // namespace

int Graph(int argc, char** argv) {
  std::string file;
  std::string listName;
  std::string output;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option given last, without its value, fails this test and, since it starts with a dash,
    // the next one too, so it ends in the usage message.
    if ((arg == "--list" || arg == "-o") && i + 1 < argc)
      (arg == "--list" ? listName : output) = argv[++i];
    else if (file.empty() && arg.rfind("-", 0) != 0)
      file = arg;
    else
      return Fail("usage: pxtool graph FILE [--list NAME] [-o OUT.svg|png|dot]");
  }
  if (file.empty()) return Fail("usage: pxtool graph FILE [--list NAME] [-o OUT.svg|png|dot]");
  // Made absolute so that DataRootOf can climb above the working directory.
  const fs::path path = fs::absolute(file);
  if (!fs::is_regular_file(path)) return Fail("no file '" + file + "'");
  std::string format;
  if (!output.empty()) {
    format = fs::path(output).extension().string();
    if (format != ".dot" && format != ".svg" && format != ".png")
      return Fail("the output '" + output + "' must end in .dot, .svg or .png");
    // Drops the dot: ".svg" becomes "svg", the form that dot's -T option takes.
    format = format.substr(1);
  }

  Platform::Runtime& runtime = Platform::Runtime::Current();
  RegisterAllGameTypes(runtime.Types());
  const fs::path root = DataRootOf(path);
  const std::string rel = fs::relative(path, root).generic_string();
  Platform::GameData data(root.string(), Platform::DataMode::Check);
  Platform::DataLoader loader(data, runtime.Types());
  std::string dot;
  if (rel.rfind(ActionListAsset::kFolder, 0) == 0 && listName.empty()) {
    ActionListAsset asset;
    if (!loader.LoadRecord(rel, asset)) {
      PrintErrors(data);
      return Fail("cannot read '" + file + "'");
    }
    // Errors are printed even after a successful load, since a record can be read and still have
    // problems reported.
    PrintErrors(data);
    dot = ActionListGraph::Dot(rel, asset.actions);
  } else {
    if (listName.empty()) return Fail("a scene file holds several lists: name one with --list NAME");
    Platform::World world;
    world.SetObjectFactory(&loader);
    Platform::Scene& scene = *world.CreateScene(fs::path(rel).stem().string(), 0, rel);
    if (!loader.BuildScene(world, scene, rel)) {
      PrintErrors(data);
      return Fail("cannot read '" + file + "'");
    }
    PrintErrors(data);
    ActionList* found = nullptr;
    std::string known;
    // The walk goes on after a match so that known gathers the name of each object with a list,
    // for the message below. When several lists match, the first one is drawn.
    for (Object* object : scene.Objects())
      for (ActionList* list : object->GetComponents<ActionList>()) {
        known += (known.empty() ? "" : ", ") + object->Name();
        if (object->Name() == listName && !found) found = list;
      }
    if (!found)
      return Fail("'" + file + "' has no list on an object named '" + listName + "'" +
                  (known.empty() ? std::string(" (it has no lists)") : " (its lists: " + known + ")"));
    dot = ActionListGraph::Dot(rel + ": " + listName, found->actions);
  }

  if (output.empty()) {
    std::fputs(dot.c_str(), stdout);
    return 0;
  }
  std::string error;
  // WriteText gives no reason when it fails, so error stays empty and the general message is used;
  // Render fills in its own.
  if (format == "dot" ? !WriteText(output, dot) : !Render(dot, format, output, error))
    return Fail(error.empty() ? "cannot write '" + output + "'" : error);
  std::printf("wrote %s\n", output.c_str());
  return 0;
}

}  // namespace PX::Tool
