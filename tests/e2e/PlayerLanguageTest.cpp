// The player started in a language as a player starts it: `pennatrix --headless --language X`, its log read
// from its output.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "support/CommandRun.h"
#include "support/TempDir.h"

namespace {

// Starts the player on the demo once for each language value and checks the exit status and one
// piece of the output. The first two cases expect the same Chinese opening, so neither letter case
// nor the longer tag may matter. The unknown name must end with status 2 and a message that leads
// into the list of languages.
TEST(PlayerLanguage, TheOpeningIsSpokenInTheLanguageAskedForAndAnUnknownOneIsRefused) {
  struct Case {
    const char* language;
    int status;
    const char* seen;
  };
  for (const Case& c : {
           Case{"zh", 0, "Speech: Narrator (line 1): 书房还是侦探离开时的样子：台灯、书架，还有窗外的雨。"},
           Case{"ZH-HANS", 0, "Speech: Narrator (line 1): 书房还是侦探离开时的样子"},
           Case{"en", 0, "Speech: Narrator (line 1): The study is as the detective left it"},
           Case{"Klingon", 2, "the game has no language 'Klingon'; its languages are:"},
       }) {
    // Made anew on each pass, so no run finds the picture of the one before.
    PX::Test::TempDir dir;
    const PX::Test::CommandResult run = PX::Test::RunCommand(
        PX::Test::Quoted(PX_BINARY_DIR "/pennatrix") + " --headless --frames 60 --data " +
        PX::Test::Quoted(PX_SOURCE_DIR "/data/demo") + " --language " + c.language + " --screenshot " +
        PX::Test::Quoted(dir.Path() + "/last.png"));
    EXPECT_EQ(run.status, c.status) << c.language << "\n" << run.output;
    EXPECT_NE(run.output.find(c.seen), std::string::npos) << c.language << "\n" << run.output;
  }
}

}  // namespace
