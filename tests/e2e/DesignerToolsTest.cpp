// The designers' tools run as a designer runs them: pxtool new, pxtool check, and the player with --strict
// and --trace, on a game written from scratch.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "support/CommandRun.h"
#include "support/TempDir.h"

namespace {

const std::string kPxtool = PX::Test::Quoted(PX_BINARY_DIR "/pxtool");
const std::string kPennatrix = PX::Test::Quoted(PX_BINARY_DIR "/pennatrix");

// A file that can't be opened gives an empty string, not an error, so in the callers a missing
// file shows up as text not found.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(DesignerTools, ANewGameChecksCleanAndPlaysStrictlyWithATrace) {
  PX::Test::TempDir dir;
  const std::string game = dir.Path() + "/game";
  PX::Test::CommandResult made = PX::Test::RunCommand(kPxtool + " new " + PX::Test::Quoted(game));
  // An assertion, because each later step needs the folder made here.
  ASSERT_EQ(made.status, 0) << made.output;
  PX::Test::CommandResult checked = PX::Test::RunCommand(kPxtool + " check " + PX::Test::Quoted(game));
  EXPECT_EQ(checked.status, 0) << checked.output;
  EXPECT_NE(checked.output.find("0 errors, 0 warnings"), std::string::npos) << checked.output;

  // Kept in one string and run twice, before and after the scene is damaged, so that the edit to
  // the scene is the only difference between the two runs.
  const std::string play = kPennatrix + " --headless --frames 5 --strict --trace --data " +
                           PX::Test::Quoted(game) + " --screenshot " +
                           PX::Test::Quoted(dir.Path() + "/last.png");
  PX::Test::CommandResult played = PX::Test::RunCommand(play);
  EXPECT_EQ(played.status, 0) << played.output;
  // Actions are numbered from 0: the trace below names action 0 as the Variable: Set, and this
  // greeting comes from action 1.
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
  // The 10 covers the eight letters of intValue and both quotes. Only the first occurrence changes
  // and the JSON stays well formed, so the check has an unknown field to report, not a syntax
  // error.
  text.replace(at, 10, "\"intValeu\"");
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the next command reads it.
  std::ofstream(scene) << text;
  checked = PX::Test::RunCommand(kPxtool + " check " + PX::Test::Quoted(game));
  EXPECT_EQ(checked.status, 1) << checked.output;
  EXPECT_NE(checked.output.find("unknown field 'intValeu' (did you mean 'intValue'?)"), std::string::npos)
      << checked.output;
  played = PX::Test::RunCommand(play);
  EXPECT_EQ(played.status, 1) << played.output;
  EXPECT_NE(played.output.find("--strict: stopping at the first warning or error"), std::string::npos)
      << played.output;
  // Its stop is the last word: no autoplay and no closing lines after it.
  EXPECT_EQ(played.output.find("pennatrix: headless autoplay"), std::string::npos) << played.output;
  EXPECT_EQ(played.output.find("pennatrix: done"), std::string::npos) << played.output;
}

TEST(DesignerTools, StrictStopsAtTheFirstWarningOfAScriptInPlay) {
  PX::Test::TempDir dir;
  const std::string game = dir.Path() + "/game";
  ASSERT_EQ(PX::Test::RunCommand(kPxtool + " new " + PX::Test::Quoted(game)).status, 0);
  // The start list waits a little, then warns.
  const std::string scene = game + "/scenes/Start.json";
  std::string text = ReadFile(scene);
  const std::size_t at = text.find("{\"type\": \"ActionComment\"");
  ASSERT_NE(at, std::string::npos);
  // Both inserted actions end in a comma because the ActionComment found above follows them
  // directly in the same array.
  text.insert(at, R"({"type": "ActionPause", "timeToPause": 0.5},
      {"type": "ActionComment", "pxLogType": "AsWarning", "commentText": "The desk is empty."},
      )");
  std::ofstream(scene) << text;
  // The pause puts the warning in the middle of play, not at loading. The first test's log has
  // frame 1 at 0.02 s, so 120 frames run well past the half second.
  PX::Test::CommandResult played = PX::Test::RunCommand(
      kPennatrix + " --headless --frames 120 --strict --hash --data " + PX::Test::Quoted(game) +
      " --screenshot " + PX::Test::Quoted(dir.Path() + "/last.png"));
  EXPECT_EQ(played.status, 1) << played.output;
  const std::size_t warned = played.output.find("[warning] The desk is empty.");
  const std::size_t stopped =
      played.output.find("pennatrix: --strict: stopping at the first warning or error");
  ASSERT_NE(warned, std::string::npos) << played.output;
  // The substr below throws out_of_range when given npos, so the test has to end here if the
  // message is absent.
  ASSERT_NE(stopped, std::string::npos) << played.output;
  // The frame in progress finishes; after it comes only the hash that was asked for: no further frame's
  // progress line, no closing line, no last picture.
  EXPECT_EQ(played.output.substr(stopped).find("\n  frame "), std::string::npos) << played.output;
  EXPECT_EQ(played.output.find("pennatrix: done"), std::string::npos) << played.output;
  EXPECT_NE(played.output.find("state hash: "), std::string::npos) << played.output;
  EXPECT_FALSE(std::ifstream(dir.Path() + "/last.png").good());
}

TEST(DesignerTools, NewRefusesAFolderInTheWay) {
  PX::Test::TempDir dir;
  dir.Write("taken/mine.txt", "keep");
  PX::Test::CommandResult made =
      PX::Test::RunCommand(kPxtool + " new " + PX::Test::Quoted(dir.Path() + "/taken"));
  EXPECT_EQ(made.status, 1) << made.output;
  // The status alone would not show that the refusal left the folder's own file as it was.
  EXPECT_EQ(ReadFile(dir.Path() + "/taken/mine.txt"), "keep");
}

TEST(DesignerTools, GraphDrawsTheCasebookAsDotAndAsAPicture) {
  PX::Test::TempDir dir;
  const std::string casebook = PX::Test::Quoted(PX_SOURCE_DIR "/data/demo/actionlists/StudyCasebook.json");
  PX::Test::CommandResult dot = PX::Test::RunCommand(kPxtool + " graph " + casebook);
  ASSERT_EQ(dot.status, 0) << dot.output;
  // Searching backwards from position 0 can match only at the start, so this asks whether the
  // output begins with the word.
  EXPECT_EQ(dot.output.rfind("digraph ", 0), 0u) << dot.output;
  // The node numbers and labels here come from StudyCasebook.json, so a change to that list can
  // call for a change here.
  EXPECT_NE(dot.output.find("a7 -> a29 [label=\"false (skip)\"]"), std::string::npos) << dot.output;
  EXPECT_NE(dot.output.find("a12 -> a13 [label=\"option 1 (skip)\"]"), std::string::npos) << dot.output;
  // The doubled backslash makes the test look for a backslash and an n, the line break as dot
  // writes it inside a label, not for a real newline.
  EXPECT_NE(dot.output.find("15 'Hunch'\\nVariable: Check random number"), std::string::npos) << dot.output;

  const std::string svg = dir.Path() + "/casebook.svg";
  PX::Test::CommandResult drawn =
      PX::Test::RunCommand(kPxtool + " graph " + casebook + " -o " + PX::Test::Quoted(svg));
  ASSERT_EQ(drawn.status, 0) << drawn.output;
  EXPECT_NE(ReadFile(svg).find("<svg"), std::string::npos);

  const std::string nowhere = dir.Path() + "/none.dot";
  PX::Test::CommandResult missing = PX::Test::RunCommand(
      kPxtool + " graph " + PX::Test::Quoted(PX_SOURCE_DIR "/data/demo/scenes/Study.json") +
      " --list Nope -o " + PX::Test::Quoted(nowhere));
  EXPECT_EQ(missing.status, 1) << missing.output;
  EXPECT_NE(missing.output.find("has no list on an object named 'Nope'"), std::string::npos)
      << missing.output;
  // The stream is good only if the file exists and opens, so a failed lookup must not leave even
  // an empty file.
  EXPECT_FALSE(std::ifstream(nowhere).good()) << "nothing written";
}

}  // namespace
