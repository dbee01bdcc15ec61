// The player's command line as a person types it: what it says about arguments it cannot use, and what it
// claims about a run that plays no frame.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/CommandRun.h"
#include "support/TempDir.h"

namespace {

// Quoted so that a path stays one argument when the command line is put together as a single
// string.
const std::string kPennatrix = PX::Test::Quoted(PX_BINARY_DIR "/pennatrix");
const std::string kDemo = PX::Test::Quoted(PX_SOURCE_DIR "/data/demo");

// Each case must end with status 2, name the offending argument in its message and stop before
// play starts.
TEST(CommandLine, ArgumentsItCannotUseAreNamedAndNothingPlays) {
  struct Case {
    const char* arguments;
    const char* message;
  };
  // The twenty nines are more than a 64-bit number can hold, so that case covers overflow rather
  // than bad characters. Zero is refused for --hash-every, although --frames accepts it, as the
  // next test shows.
  const Case cases[] = {
      {"--seed -3", "pennatrix: --seed takes a whole number from 0 up, not '-3'"},
      {"--seed 1.5", "pennatrix: --seed takes a whole number from 0 up, not '1.5'"},
      {"--seed 99999999999999999999",
       "pennatrix: --seed takes a whole number from 0 up, not '99999999999999999999'"},
      {"--frames -1", "pennatrix: --frames takes a whole number of frames, not '-1'"},
      {"--frames ten", "pennatrix: --frames takes a whole number of frames, not 'ten'"},
      {"--frames", "pennatrix: --frames needs a value"},
      {"--hash-every 0", "pennatrix: --hash-every takes a whole number of frames above 0, not '0'"},
      {"--log xml", "pennatrix: --log takes 'line' or 'full', not 'xml'"},
      {"--bogus", "pennatrix: unknown option '--bogus' (see --help)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    // The case's arguments come last, so the bare "--frames" has nothing after it that could be
    // taken as its value.
    const PX::Test::CommandResult run =
        PX::Test::RunCommand(kPennatrix + " --headless --data " + kDemo + " " + c.arguments);
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    // Looks for text that must be absent: an error message alone would not prove that the run
    // stopped there.
    EXPECT_EQ(run.output.find("headless autoplay"), std::string::npos) << "nothing plays: " << run.output;
  }
}

// Asking for no frames is valid, so the status is 0 even though the screenshot can't be made; the
// output has to say why.
TEST(CommandLine, ARunOfNoFramesSaysSoAndWritesNoPicture) {
  // A new folder for the test, so a picture found there could only come from this run.
  PX::Test::TempDir dir;
  const std::string picture = dir.Path() + "/last.png";
  const PX::Test::CommandResult run = PX::Test::RunCommand(
      kPennatrix + " --headless --frames 0 --data " + kDemo + " --screenshot " + PX::Test::Quoted(picture));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("pennatrix: done; no frame was played, so no picture was written"),
            std::string::npos)
      << run.output;
  // The usual closing words about the last frame must not appear beside the message that none was
  // played.
  EXPECT_EQ(run.output.find("last frame in"), std::string::npos) << run.output;
  EXPECT_FALSE(std::filesystem::exists(picture));
}

// The options are valid here and the data is not, so the status is 1 and not the 2 given for
// unusable arguments. The message must include the full path of the scene list it looked for.
TEST(CommandLine, AFolderWithoutAGameIsNamed) {
  PX::Test::TempDir dir;
  const PX::Test::CommandResult run =
      PX::Test::RunCommand(kPennatrix + " --headless --frames 5 --data " + PX::Test::Quoted(dir.Path()));
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("The game has no first scene to play (" + dir.Path() + "/scenes/build.json)"),
            std::string::npos)
      << run.output;
}

}  // namespace
