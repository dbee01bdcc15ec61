#pragma once
// What `pennatrix --watch` does: when a designer saves a data file (any ".json" under the data folder)
// while the game runs, the scene in play reloads from its start, with a line that names the file.
//
// - Scene files, templates, the build list and action-list assets are read anew: the scene is built again
//   from its file, and a changed asset is read into the same asset (its running instances end first).
// - Run-wide state stays: global variables, the inventory, options and the persistent engine object keep
//   what the run gave them; the scene's own objects and local variables start as designed.
// - Files read once a run (References, the managers, input.json, font sets, the persistent engine's
//   template) are not read again: a line says the change shows after a restart.
// - Another scene's file is read when that scene opens: a line says so, and the scene in play goes on.
// - A file that no longer reads (a syntax error) is reported and the scene in play goes on as it was, so
//   a half-finished edit loses nothing; the next save that reads reloads it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/time/Task.h"

namespace PX::Platform {
class Engine;
class FileWatcher;
}  // namespace PX::Platform

namespace PX {

class LiveReload {
 public:
  // Watches the engine's data folder from now on, looking every `intervalSeconds` of unscaled time.
  LiveReload(Platform::Engine& engine, double intervalSeconds);
  ~LiveReload();
  LiveReload(const LiveReload&) = delete;
  LiveReload& operator=(const LiveReload&) = delete;

  // Looks for changed files now and acts on them; true when it asked for the scene to reload.
  bool CheckNow();

 private:
  enum class Change { Reloads, ReadOnce, OtherScene, Removed };
  Change Classify(const std::string& path) const;
  bool AllRead(const std::vector<std::string>& files);
  bool ReloadScene();
  static Platform::Task Watch(LiveReload* self);

  Platform::Engine& engine_;
  double interval_;
  std::unique_ptr<Platform::FileWatcher> watcher_;
  Platform::RoutineId routine_ = 0;
  bool reloadPending_ = false;  // a scene change was under way: the reload waits for it
};

}  // namespace PX
