/*
 * Exercises a folder of named files on the real file system, with a temporary root for each test.
 * Writes go to a sibling ".tmp" file that is then renamed over the target, so the tests inject
 * faults, plant stale temporaries and block the rename, then check that the old contents survive.
 * Other tests cover which names are refused, how listing by prefix works, and who removes the
 * folder at the end. Tests look at the disk directly through Root() wherever DataFolder itself
 * would refuse or hide the file.
 */
#include "platform/storage/DataFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/base/Log.h"

namespace PX::Platform {
namespace {

namespace fs = std::filesystem;

// Writes past DataFolder, so a test can create names that WriteAtomic refuses, such as
// "settings.json.tmp". The stream is a temporary object that closes at the end of its statement,
// so the bytes are in the file before this returns.
void PlantFile(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

TEST(DataFolder, WritesReadsAndReplacesFilesCreatingFolders) {
  DataFolder folder = DataFolder::CreateTemporary();
  EXPECT_EQ(folder.Read("saves/slot1.save"), std::nullopt);
  // The explicit length of 12 (5 + 1 + 6) keeps the NUL byte and what follows it; built from the
  // bare literal, the string would end after "first".
  ASSERT_TRUE(folder.WriteAtomic("saves/deep/slot1.save", std::string("first\0binary", 12)));
  EXPECT_EQ(folder.Read("saves/deep/slot1.save"), std::string("first\0binary", 12));
  ASSERT_TRUE(folder.WriteAtomic("saves/deep/slot1.save", "second"));
  EXPECT_EQ(folder.Read("saves/deep/slot1.save"), "second");
  ASSERT_TRUE(folder.WriteAtomic("empty", ""));
  EXPECT_EQ(folder.Read("empty"), "");
  EXPECT_FALSE(fs::exists(folder.Root() / "saves/deep/slot1.save.tmp")) << "no temporary left behind";
}

TEST(DataFolder, RejectsNamesThatCouldTouchAnotherFile) {
  DataFolder folder = DataFolder::CreateTemporary();
  ASSERT_TRUE(folder.WriteAtomic("inside", "keep"));
  // "inside.tmp" is refused because it is the name a write to "inside" uses for its temporary. The
  // last entry is 12 bytes with a NUL after "inside": code that handed it on as a C string would
  // reach the existing file "inside".
  const std::string badPaths[] = {
      "../escaped",
      "saves/../../escaped",
      "/tmp/escaped",
      "..",
      "saves/..",
      "a//b",
      "./inside",
      "a/./b",
      "saves\\..\\escaped",
      "",
      "inside.tmp",
      "trailing/",
      std::string("inside\0.evil", 12),
  };
  for (const std::string& bad : badPaths) {
    LogCapture log;
    EXPECT_FALSE(folder.WriteAtomic(bad, "evil")) << bad;
    EXPECT_EQ(folder.Read(bad), std::nullopt) << bad;
    EXPECT_FALSE(folder.Exists(bad)) << bad;
    EXPECT_FALSE(folder.Delete(bad)) << bad;
    EXPECT_EQ(folder.LastWriteTime(bad), std::nullopt) << bad;
    // Five calls, five errors: a refused name is logged even by Read and Exists, whose results
    // look the same as for a missing file.
    EXPECT_EQ(log.Count(LogLevel::Error), 5) << bad << "\n" << log.Joined();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "rejected path")) << bad;
  }
  // "../escaped" taken literally would land beside the root, so that is where a leak would show.
  EXPECT_FALSE(fs::exists(folder.Root().parent_path() / "escaped"));
  EXPECT_EQ(folder.Read("inside"), "keep");
  EXPECT_EQ(folder.List(), std::vector<std::string>{"inside"});
}

TEST(DataFolder, AFailedWriteLeavesTheOldFileIntact) {
  struct Case {
    DataFolder::WriteFault fault;
    bool temporaryLeftBehind;
  };
  // A failed write cleans up its temporary, while a simulated crash cannot, so only the second
  // case expects "save.tmp" to remain. In both the target keeps its old contents.
  for (Case c : {Case{DataFolder::WriteFault::FailWhileWriting, false},
                 Case{DataFolder::WriteFault::CrashBeforeRename, true}}) {
    DataFolder folder = DataFolder::CreateTemporary();
    ASSERT_TRUE(folder.WriteAtomic("save", "old contents"));
    folder.InjectWriteFault(c.fault);
    {
      LogCapture log;
      EXPECT_FALSE(folder.WriteAtomic("save", "new contents that never land"));
      EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot write \"save\""));
    }
    EXPECT_EQ(folder.Read("save"), "old contents");
    EXPECT_EQ(fs::exists(folder.Root() / "save.tmp"), c.temporaryLeftBehind);
    EXPECT_EQ(folder.List(), std::vector<std::string>{"save"}) << "a write in progress is not listed";

    // An injected fault stays in force until it is set back to None. The write after it must also
    // cope with the temporary left by the crash case.
    folder.InjectWriteFault(DataFolder::WriteFault::None);
    ASSERT_TRUE(folder.WriteAtomic("save", "newer"));
    EXPECT_EQ(folder.Read("save"), "newer");
    EXPECT_FALSE(fs::exists(folder.Root() / "save.tmp"));
  }
}

TEST(DataFolder, IgnoresAndReplacesAStaleTemporaryFile) {
  DataFolder folder = DataFolder::CreateTemporary();
  ASSERT_TRUE(folder.WriteAtomic("settings.json", "{\"a\":1}"));
  PlantFile(folder.Root() / "settings.json.tmp", "\x01\x02 half-written garbage");
  EXPECT_EQ(folder.Read("settings.json"), "{\"a\":1}");
  ASSERT_TRUE(folder.WriteAtomic("settings.json", "{\"a\":2}"));
  EXPECT_EQ(folder.Read("settings.json"), "{\"a\":2}");
  EXPECT_FALSE(fs::exists(folder.Root() / "settings.json.tmp"));
}

TEST(DataFolder, ReportsAFailingRenameAndCleansUp) {
  DataFolder folder = DataFolder::CreateTemporary();
  // With a folder standing at the target name the temporary can still be written, so the failure
  // comes at the last step, the rename.
  fs::create_directories(folder.Root() / "occupied" / "child");
  LogCapture log;
  EXPECT_FALSE(folder.WriteAtomic("occupied", "bytes")) << "a folder is in the way";
  EXPECT_TRUE(log.Contains(LogLevel::Error, "rename"));
  EXPECT_FALSE(fs::exists(folder.Root() / "occupied.tmp"));
  EXPECT_EQ(folder.Read("occupied"), std::nullopt);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "not a regular file"));
  EXPECT_FALSE(folder.Delete("occupied"));
  EXPECT_TRUE(fs::exists(folder.Root() / "occupied" / "child")) << "never deletes a folder";
}

TEST(DataFolder, ExistsDeleteAndLastWriteTime) {
  DataFolder folder = DataFolder::CreateTemporary();
  EXPECT_FALSE(folder.Exists("a/file"));
  EXPECT_EQ(folder.LastWriteTime("a/file"), std::nullopt);
  ASSERT_TRUE(folder.WriteAtomic("a/file", "x"));
  EXPECT_TRUE(folder.Exists("a/file"));
  EXPECT_FALSE(folder.Exists("a")) << "a folder is not a file";

  const auto now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  auto written = folder.LastWriteTime("a/file");
  ASSERT_TRUE(written.has_value());
  // LastWriteTime counts seconds since the Unix epoch, like `now`. The 60 second margin absorbs a
  // slow run and coarse file timestamps.
  EXPECT_NEAR(static_cast<double>(*written), static_cast<double>(now), 60.0);

  // A known time: 2021-01-01T00:00:00Z.
  const std::chrono::sys_seconds known{std::chrono::seconds{1609459200}};
  // The file clock may have a different epoch from the system clock, so the known time is
  // converted before it is set.
  fs::last_write_time(folder.Root() / "a/file", std::chrono::file_clock::from_sys(known));
  EXPECT_EQ(folder.LastWriteTime("a/file"), 1609459200);

  PlantFile(folder.Root() / "a/file.tmp", "stale");
  EXPECT_TRUE(folder.Delete("a/file"));
  EXPECT_FALSE(folder.Exists("a/file"));
  EXPECT_FALSE(fs::exists(folder.Root() / "a/file.tmp")) << "its stale temporary goes too";
  EXPECT_TRUE(folder.Delete("a/file")) << "deleting what is gone succeeds";
}

TEST(DataFolder, ListsFilesByPrefixSorted) {
  DataFolder folder = DataFolder::CreateTemporary();
  // "savesX" separates a plain text prefix from a folder name: "saves" matches it, "saves/" does
  // not.
  for (const char* name :
       {"saves/slot2.save", "saves/slot1.save", "saves/sub/notes", "settings.json", "savesX"})
    ASSERT_TRUE(folder.WriteAtomic(name, "x"));
  PlantFile(folder.Root() / "saves/slot3.save.tmp", "in progress");

  using Names = std::vector<std::string>;
  EXPECT_EQ(folder.List("saves/slot"), (Names{"saves/slot1.save", "saves/slot2.save"}));
  EXPECT_EQ(folder.List("saves/"), (Names{"saves/slot1.save", "saves/slot2.save", "saves/sub/notes"}));
  // The order is by byte value: '/' comes before 'X', so the files under "saves/" precede
  // "savesX".
  EXPECT_EQ(folder.List("saves"),
            (Names{"saves/slot1.save", "saves/slot2.save", "saves/sub/notes", "savesX"}));
  EXPECT_EQ(folder.List(),
            (Names{"saves/slot1.save", "saves/slot2.save", "saves/sub/notes", "savesX", "settings.json"}));
  EXPECT_EQ(folder.List("missing/"), Names{});

  LogCapture log;
  // A prefix that points outside the root gives an empty list like an unmatched one, but each also
  // logs an error.
  EXPECT_EQ(folder.List("../"), Names{});
  EXPECT_EQ(folder.List("/etc/"), Names{});
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST(DataFolder, TemporaryFolderGoesAwayWithItsOwner) {
  fs::path root;
  {
    DataFolder first = DataFolder::CreateTemporary();
    root = first.Root();
    ASSERT_TRUE(first.WriteAtomic("a/b", "x"));
    // Both objects are destroyed at the end of this block. The moved-from `first` must no longer
    // own the folder, and `moved` must remove it.
    DataFolder moved = std::move(first);
    EXPECT_EQ(moved.Read("a/b"), "x");
    EXPECT_TRUE(fs::exists(root)) << "moving hands the folder over, it is not removed";
  }
  EXPECT_FALSE(fs::exists(root));
}

TEST(DataFolder, UsesAGivenFolderAndLeavesItInPlace) {
  // A DataFolder built from a path does not delete it, so the temporary `scratch` around it does
  // the clearing up.
  DataFolder scratch = DataFolder::CreateTemporary();
  const fs::path root = scratch.Root() / "game data";
  {
    DataFolder folder(root);
    EXPECT_TRUE(fs::is_directory(root)) << "created when missing";
    ASSERT_TRUE(folder.WriteAtomic("kept", "1"));
  }
  EXPECT_EQ(DataFolder(root).Read("kept"), "1");
}

}  // namespace
}  // namespace PX::Platform
