// Sessions recorded and played again through the player's command line, and the headless player's
// default run, as a person at a terminal runs them.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/CommandRun.h"
#include "support/TempDir.h"

namespace {

using PX::Test::Quoted;
using PX::Test::RunCommand;

// Runs the pennatrix binary on the demo's data and reads its exit status and output. One test
// records a tour and replays it, taking equal state hashes as the sign that both ended alike;
// others feed in records written by hand to see them refused or warned about. Pennatrix() gives
// the start of the command, and each test adds its own options and keeps its files in a TempDir.
std::string Pennatrix() {
  return Quoted(PX_BINARY_DIR "/pennatrix") + " --data " + Quoted(PX_SOURCE_DIR "/data/demo");
}

// Takes the 16 characters after the last key in the output, or gives an empty string when no hash
// was printed.
std::string LastHash(const std::string& output) {
  const std::string key = "state hash: ";
  std::size_t at = output.rfind(key);
  return at == std::string::npos ? std::string() : output.substr(at + key.size(), 16);
}

TEST(RecordReplay, ARecordedTourReplayedTwiceReachesTheTourHashBothTimes) {
  PX::Test::TempDir dir;
  const std::string record = Quoted(dir.Path() + "/tour.rec");
  PX::Test::CommandResult recorded =
      RunCommand(Pennatrix() + " --tour " + Quoted(PX_SOURCE_DIR "/data/demo/tours/Study.tour") +
                 " --hash --record " + record);
  ASSERT_EQ(recorded.status, 0) << recorded.output;
  const std::string hash = LastHash(recorded.output);
  // Without this, a recording and a replay that both printed no hash would compare equal as empty
  // strings.
  ASSERT_EQ(hash.size(), 16u) << recorded.output;
  // The second pass also shows that replaying leaves the record fit to be replayed again.
  for (int run = 0; run < 2; ++run) {
    PX::Test::CommandResult replayed = RunCommand(Pennatrix() + " --replay " + record + " --hash");
    EXPECT_EQ(replayed.status, 0) << replayed.output;
    EXPECT_EQ(LastHash(replayed.output), hash) << "run " << run << "\n" << replayed.output;
  }
}

TEST(RecordReplay, ABadRecordIsRefusedBeforeAnythingPlays) {
  PX::Test::TempDir dir;
  dir.Write("old.rec", "pennatrix-session 9\nframes\n");
  dir.Write("bad.rec", "pennatrix-session 1\nframes\n5 0.01\n5 0.02 mousedown Thumb\n");
  struct Case {
    std::string arguments;
    std::string said;
  };
  for (const Case& c : {
           Case{" --replay " + Quoted(dir.Path() + "/none.rec"), dir.Path() + "/none.rec:0: cannot be read"},
           Case{" --replay " + Quoted(dir.Path() + "/old.rec"),
                dir.Path() + "/old.rec:1: unknown session version"},
           Case{" --replay " + Quoted(dir.Path() + "/bad.rec"),
                dir.Path() + "/bad.rec:4: bad values for 'mousedown'"},
           Case{" --headless --frames 1 --record " + Quoted(dir.Path() + "/no/folder/s.rec"),
                "cannot write the session record " + dir.Path() + "/no/folder/s.rec"},
       }) {
    PX::Test::CommandResult run = RunCommand(Pennatrix() + c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments << "\n" << run.output;
    EXPECT_NE(run.output.find(c.said), std::string::npos) << c.arguments << "\n" << run.output;
    EXPECT_EQ(run.output.find("replaying"), std::string::npos) << "nothing played\n" << run.output;
  }
}

TEST(RecordReplay, TheHeadlessPlayerPlaysTheDemosTourWithAPictureAfterEachStep) {
  PX::Test::TempDir dir;
  // The pictures go to out/tour under the working directory, hence the cd. The paths to the binary
  // and the data must be absolute to hold after it.
  PX::Test::CommandResult run = RunCommand("cd " + Quoted(dir.Path()) + " && " + Pennatrix() + " --headless");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("tour: press FlashHotspots"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("pennatrix: tour passed"), std::string::npos) << run.output;
  int pictures = 0;
  std::error_code ec;
  // With the error code passed, a missing folder gives an empty loop instead of an exception, and
  // the count of 0 then fails the check below.
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path() + "/out/tour", ec))
    pictures += entry.path().extension() == ".png";
  EXPECT_GE(pictures, 10) << "a picture after each step";
}

// The data a record names is compared with the data played; a record that names none is not.
TEST(RecordReplay, OnlyARecordNamingOtherDataWarnsOfAMismatch) {
  PX::Test::TempDir dir;
  const std::string frames = "frames\n5 0.01\n5 0.02\n";
  dir.Write("nameless.rec", "pennatrix-session 1\nseed 1\n" + frames);
  dir.Write("other.rec", "pennatrix-session 1\ndata 0123456789abcdef\nseed 1\n" + frames);
  for (const auto& [file, warns] : {std::pair{"nameless.rec", false}, std::pair{"other.rec", true}}) {
    PX::Test::CommandResult run = RunCommand(Pennatrix() + " --replay " + Quoted(dir.Path() + "/" + file));
    // A mismatch is only a warning: both records must still play to the end with status 0.
    EXPECT_EQ(run.status, 0) << file << "\n" << run.output;
    // Comparing the two booleans checks that the warning is there for one file and absent for the
    // other.
    EXPECT_EQ(run.output.find("differs from the data") != std::string::npos, warns) << file << "\n"
                                                                                    << run.output;
    EXPECT_NE(run.output.find("pennatrix: replay done"), std::string::npos) << file << "\n" << run.output;
  }
}

}  // namespace
