/*
 * Checks which files a FileWatcher reports between one call of Changed() and the next, working on
 * a real temporary folder. The first test keeps one watcher through a list of steps, so each
 * expected list covers just what happened since the step before. The second starts with a folder
 * that does not exist yet and creates it later.
 */
#include "platform/data/FileWatcher.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace PX::Platform {
namespace {

using Paths = std::vector<std::string>;

TEST(FileWatcherTest, NamesTheFilesWrittenAddedAndRemovedSinceItsLastLook) {
  PX::Test::TempDir dir;
  dir.Write("scenes/Study.json", "{}");
  dir.Write("actionlists/Intro.json", "{}");
  dir.Write("art/desk.png", "png");
  FileWatcher watcher(dir.Path(), ".json");
  // The three files written before the watcher was built are its starting point, so they are no
  // change.
  EXPECT_EQ(watcher.Changed(), Paths{});

  struct Step {
    const char* what;
    void (*act)(const PX::Test::TempDir&);
    // Relative to the watched folder and compared in order, so a right set in the wrong order
    // fails.
    Paths changed;
  };
  // The order matters, because the steps share one folder: the last step rewrites the Door.json
  // that the third one added.
  const Step steps[] = {
      {"a file written",
       [](const PX::Test::TempDir& d) { d.Write("scenes/Study.json", "{\"objects\": []}"); },
       {"scenes/Study.json"}},
      {"nothing since", [](const PX::Test::TempDir&) {}, {}},
      {"a file added in a new folder",
       [](const PX::Test::TempDir& d) { d.Write("templates/Door.json", "{}"); },
       {"templates/Door.json"}},
      {"a file removed",
       [](const PX::Test::TempDir& d) { std::filesystem::remove(d.Path() + "/actionlists/Intro.json"); },
       {"actionlists/Intro.json"}},
      {"other kinds of file and hidden ones are passed over",
       [](const PX::Test::TempDir& d) {
         // The picture was there from the start, so this is a real change that the ".json" ending
         // filters out.
         d.Write("art/desk.png", "a new picture");
         d.Write(".cache/Study.json", "{}");
         d.Write("scenes/.Study.json.swp", "{}");
       },
       {}},
      {"two at once, sorted",
       [](const PX::Test::TempDir& d) {
         d.Write("templates/Door.json", "{\"name\": \"Door\"}");
         d.Write("References.json", "{}");
       },
       {"References.json", "templates/Door.json"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act(dir);
    EXPECT_EQ(watcher.Changed(), step.changed);
  }
}

TEST(FileWatcherTest, AFolderThatIsNotThereHasNoFilesToChange) {
  PX::Test::TempDir dir;
  FileWatcher watcher(dir.Path() + "/missing", ".json");
  EXPECT_EQ(watcher.Changed(), Paths{});
  dir.Write("missing/scenes/Study.json", "{}");
  EXPECT_EQ(watcher.Changed(), Paths{"scenes/Study.json"});
}

}  // namespace
}  // namespace PX::Platform
