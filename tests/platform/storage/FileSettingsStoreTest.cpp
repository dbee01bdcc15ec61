/*
 * Checks a settings store that keeps its values in memory and writes them as JSON through a
 * DataFolder whenever a value changes. A restart is played by building a second FileSettingsStore
 * on the same folder, which sees only what reached the disk. Files are planted beforehand to test
 * loading: damaged text, wrong types, numbers out of range and deep nesting. Write faults injected
 * into the folder show that memory and file may differ until a later write succeeds.
 */
#include "platform/storage/FileSettingsStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/base/Log.h"
#include "platform/storage/DataFolder.h"

namespace PX::Platform {
namespace {

namespace fs = std::filesystem;

// Each test gets its own temporary folder, removed afterwards. Stores work on this same object, so
// a fault injected into `folder` also affects stores that were built earlier.
class FileSettingsStoreTest : public testing::Test {
 protected:
  // Writes directly into the root, without the atomic rename or the name checks, so it can also
  // leave a ".tmp" file.
  void Plant(const std::string& name, std::string_view bytes) {
    std::ofstream(folder.Root() / name, std::ios::binary) << bytes;
  }
  DataFolder folder = DataFolder::CreateTemporary();
};

TEST_F(FileSettingsStoreTest, SurvivesARestart) {
  {
    FileSettingsStore store(folder);
    store.SetInt("musicVolume", 80);
    store.SetString("language", "中文");
    store.SetInt("deleted", 1);
    store.DeleteKey("deleted");
  }
  FileSettingsStore restarted(folder);
  EXPECT_EQ(restarted.GetInt("musicVolume"), 80);
  EXPECT_EQ(restarted.GetString("language"), "中文");
  EXPECT_FALSE(restarted.HasKey("deleted"));
  // The exact text is fixed: keys sorted rather than in the order they were set, two spaces of
  // indent, UTF-8 left unescaped and a final newline.
  EXPECT_EQ(folder.Read("settings.json"), "{\n  \"language\": \"中文\",\n  \"musicVolume\": 80\n}\n");
}

TEST_F(FileSettingsStoreTest, ReadsAFileWrittenByHand) {
  Plant("prefs.json", R"({ "slot": 2, // comments are allowed
                           "name": "Watson", "negative": -7 })");
  FileSettingsStore store(folder, "prefs.json");
  EXPECT_EQ(store.GetInt("slot"), 2);
  EXPECT_EQ(store.GetString("name"), "Watson");
  EXPECT_EQ(store.GetInt("negative"), -7);
}

TEST_F(FileSettingsStoreTest, AnInterruptedWriteLeavesTheOldValuesReadable) {
  {
    FileSettingsStore store(folder);
    store.SetInt("volume", 5);
  }
  Plant("settings.json.tmp", "{\"volume\": 9, \"trunc");  // a crash mid-write left this
  {
    FileSettingsStore store(folder);
    EXPECT_EQ(store.GetInt("volume"), 5);

    // In the second round memory already holds 10, yet SetInt must try to write and log again,
    // because the previous write never reached the disk.
    for (auto fault : {DataFolder::WriteFault::FailWhileWriting, DataFolder::WriteFault::CrashBeforeRename}) {
      folder.InjectWriteFault(fault);
      LogCapture log;
      store.SetInt("volume", 10);
      EXPECT_TRUE(log.Contains(LogLevel::Error, "could not store the settings"));
      EXPECT_EQ(store.GetInt("volume"), 10) << "the running game keeps the change";
      EXPECT_FALSE(store.Save());
      EXPECT_EQ(FileSettingsStore(folder).GetInt("volume"), 5) << "the file still holds the old value";
    }

    folder.InjectWriteFault(DataFolder::WriteFault::None);
    store.SetInt("volume", 10);  // unchanged in memory, but not yet on disk: written now
    EXPECT_EQ(FileSettingsStore(folder).GetInt("volume"), 10);
  }
}

TEST_F(FileSettingsStoreTest, SaveRetriesAFailedWrite) {
  FileSettingsStore store(folder);
  folder.InjectWriteFault(DataFolder::WriteFault::FailWhileWriting);
  {
    LogCapture log;
    store.SetString("name", "Lestrade");
  }
  folder.InjectWriteFault(DataFolder::WriteFault::None);
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(FileSettingsStore(folder).GetString("name"), "Lestrade");
}

TEST_F(FileSettingsStoreTest, AnUnreadableFileStartsEmptyAndIsKeptAsideAtTheFirstChange) {
  const std::string bad[] = {"{\"volume\": 5",   "[1, 2]",
                             "\xFF\xFE garbage", "",
                             "\"just text\"",    std::string(50000, '[') + std::string(50000, ']')};
  for (const std::string& bytes : bad) {
    Plant("settings.json", bytes);
    // Clears the copy kept by the previous round, so the check below can only see one made in this
    // round.
    fs::remove(folder.Root() / "settings.json.bad");
    LogCapture log;
    FileSettingsStore store(folder);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"settings.json\" is not a settings file")) << log.Joined();
    EXPECT_FALSE(store.HasKey("volume"));
    EXPECT_EQ(folder.Read("settings.json"), bytes) << "loading alone does not overwrite it";

    // The first change moves the unreadable bytes to "settings.json.bad" before new settings take
    // the original name, so nothing the user had is lost.
    store.SetInt("volume", 3);
    EXPECT_EQ(folder.Read("settings.json.bad"), bytes);
    EXPECT_EQ(FileSettingsStore(folder).GetInt("volume"), 3);
  }
}

TEST_F(FileSettingsStoreTest, ANumberBeyondADoubleNamesItsLineAndColumn) {
  // Column 15 is the last digit of 1e400: on the second line the space is column 1, "speed" with
  // its quotes fills 2 to 8, and the number fills 11 to 15.
  const std::string bytes = "{\"volume\": 5,\n \"speed\": 1e400}";
  Plant("settings.json", bytes);
  LogCapture log;
  FileSettingsStore store(folder);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "line 2, column 15: number overflow")) << log.Joined();
  // One number that cannot be read rejects the whole file, including the valid "volume" before it.
  EXPECT_FALSE(store.HasKey("volume"));
  EXPECT_EQ(folder.Read("settings.json"), bytes);
}

TEST_F(FileSettingsStoreTest, SkipsEntriesThatAreNotIntsOrStrings) {
  // "huge" is 2 to the power 32, which would become 0 if cut to 32 bits, and "tooNegative" is one
  // below the smallest int. "max" is the largest int and must still load.
  Plant("settings.json", R"({"ok": 1, "float": 1.5, "flag": true, "nested": {"a": 1}, "none": null,
                            "huge": 4294967296, "tooNegative": -2147483649, "max": 2147483647})");
  LogCapture log;
  FileSettingsStore store(folder);
  EXPECT_EQ(store.GetInt("ok"), 1);
  EXPECT_EQ(store.GetInt("max"), 2147483647);
  for (const char* key : {"float", "flag", "nested", "none", "huge", "tooNegative"}) {
    EXPECT_FALSE(store.HasKey(key)) << key;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("ignored \"") + key + "\"")) << key;
  }
}

TEST_F(FileSettingsStoreTest, SettingTheSameValueWritesNothing) {
  FileSettingsStore store(folder);
  store.SetInt("volume", 4);
  // With the file removed behind the store's back, any write would bring it back, so its absence
  // proves that nothing was written.
  fs::remove(folder.Root() / "settings.json");
  store.SetInt("volume", 4);
  store.DeleteKey("absent");
  EXPECT_FALSE(folder.Exists("settings.json"));
  store.SetInt("volume", 5);
  EXPECT_TRUE(folder.Exists("settings.json"));
}

TEST_F(FileSettingsStoreTest, TextThatIsNotUtf8IsStoredWithReplacements) {
  {
    FileSettingsStore store(folder);
    // C3 opens a two-byte UTF-8 sequence, but a space follows. On disk that single byte becomes
    // U+FFFD, the bytes EF BF BD.
    store.SetString("name", "bad \xC3 byte");
    EXPECT_EQ(store.GetString("name"), "bad \xC3 byte") << "memory keeps what it was given";
  }
  EXPECT_EQ(FileSettingsStore(folder).GetString("name"), "bad \xEF\xBF\xBD byte");
}

TEST_F(FileSettingsStoreTest, DeeplyNestedGarbageIsRejectedWithoutCrashing) {
  // The text is well-formed JSON with an object at the top, so only the entry "a" is dropped, with
  // a warning. Handling 100000 levels by recursion could exhaust the stack.
  Plant("settings.json", "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}");
  LogCapture log;
  FileSettingsStore store(folder);
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "ignored \"a\""));
}

}  // namespace
}  // namespace PX::Platform
