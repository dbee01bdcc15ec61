// The designers' tools run as a designer runs them: pxtool new, pxtool check, and the player with --strict
// and --trace, on a game written from scratch.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempDir.h"

namespace {

struct RunResult {
  int status = -1;
  std::string output;
};

RunResult RunTool(const std::string& command) {
  RunResult result;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe)) result.output += buffer.data();
  const int raw = pclose(pipe);
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return result;
}

std::string Quoted(const std::string& path) {
  return "'" + path + "'";
}

const std::string kPxtool = Quoted(PX_BINARY_DIR "/pxtool");
const std::string kPennatrix = Quoted(PX_BINARY_DIR "/pennatrix");

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(DesignerTools, ANewGameChecksCleanAndPlaysStrictlyWithATrace) {
  PX::Test::TempDir dir;
  const std::string game = dir.Path() + "/game";
  RunResult made = RunTool(kPxtool + " new " + Quoted(game));
  ASSERT_EQ(made.status, 0) << made.output;
  RunResult checked = RunTool(kPxtool + " check " + Quoted(game));
  EXPECT_EQ(checked.status, 0) << checked.output;
  EXPECT_NE(checked.output.find("0 errors, 0 warnings"), std::string::npos) << checked.output;

  const std::string play = kPennatrix + " --headless --frames 5 --strict --trace --data " + Quoted(game) +
                           " --screenshot " + Quoted(dir.Path() + "/last.png");
  RunResult played = RunTool(play);
  EXPECT_EQ(played.status, 0) << played.output;
  EXPECT_NE(
      played.output.find("[frame 1, 0.02 s] [info] Hello from a new game (visit 1). (ActionList 'Hello', "
                         "action 1)"),
      std::string::npos)
      << played.output;
  EXPECT_NE(played.output.find("[info] trace: ActionList 'Hello', action 0 (Variable: Set) starts"),
            std::string::npos)
      << played.output;

  // One mistyped field: the check names it with a suggestion, and a strict run stops with status 1.
  const std::string scene = game + "/scenes/Start.json";
  std::string text = ReadFile(scene);
  const std::size_t at = text.find("\"intValue\"");
  ASSERT_NE(at, std::string::npos);
  text.replace(at, 10, "\"intValeu\"");
  std::ofstream(scene) << text;
  checked = RunTool(kPxtool + " check " + Quoted(game));
  EXPECT_EQ(checked.status, 1) << checked.output;
  EXPECT_NE(checked.output.find("unknown field 'intValeu' (did you mean 'intValue'?)"), std::string::npos)
      << checked.output;
  played = RunTool(play);
  EXPECT_EQ(played.status, 1) << played.output;
  EXPECT_NE(played.output.find("--strict: stopping at the first warning or error"), std::string::npos)
      << played.output;
}

TEST(DesignerTools, NewRefusesAFolderInTheWay) {
  PX::Test::TempDir dir;
  dir.Write("taken/mine.txt", "keep");
  RunResult made = RunTool(kPxtool + " new " + Quoted(dir.Path() + "/taken"));
  EXPECT_EQ(made.status, 1) << made.output;
  EXPECT_EQ(ReadFile(dir.Path() + "/taken/mine.txt"), "keep");
}

}  // namespace
