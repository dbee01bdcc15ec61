/*
 * Polls the data folder for changed JSON files and restarts the scene in play when a change
 * affects it. The constructor starts a scheduler routine that calls CheckNow() at each interval.
 * CheckNow() sorts the changes with Classify(), logs those that need no reload and tests that the
 * rest parse; only then does it reload changed action lists and call ReloadScene(). If a scene
 * change is under way, reloadPending_ carries the request over to the next look.
 */
#include "px/scenes/LiveReload.h"

#include "platform/app/Engine.h"
#include "platform/base/Log.h"
#include "platform/data/FileWatcher.h"
#include "platform/data/GameData.h"
#include "platform/time/Awaitables.h"
#include "platform/time/Scheduler.h"
#include "platform/world/Scene.h"
#include "platform/world/World.h"
#include "px/core/KickStarter.h"
#include "px/core/Resources.h"
#include "px/scenes/SceneChanger.h"
#include "px/scenes/SceneInfo.h"
#include "px/scripting/ActionListAsset.h"

namespace PX {

namespace {

constexpr std::string_view kPrefix = "--watch: ";

std::string Joined(const std::vector<std::string>& files) {
  std::string text;
  for (const std::string& file : files) text += (text.empty() ? "" : ", ") + file;
  return text;
}

// Files the run reads once, besides the records the resources keep.
bool ReadOnceByName(const std::string& path) {
  // rfind with position 0 is a prefix test: it matches only paths that begin with "fonts/".
  return path == "input.json" || path.rfind("fonts/", 0) == 0 ||
         path == Platform::GameData::TemplatePath("PersistentEngine");
}

}  // namespace

LiveReload::LiveReload(Platform::Engine& engine, double intervalSeconds)
    : engine_(engine),
      interval_(intervalSeconds),
      watcher_(std::make_unique<Platform::FileWatcher>(engine.Data().Root(), ".json")) {
  routine_ = engine_.GetScheduler().Start(Watch(this));
}

// The routine holds a bare pointer to this object, so it has to be stopped before the object goes.
LiveReload::~LiveReload() {
  engine_.GetScheduler().Stop(routine_);
}

Platform::Task LiveReload::Watch(LiveReload* self) {
  double last = self->engine_.GetClock().UnscaledTime();
  for (;;) {
    co_await Platform::NextFrame{};
    // Unscaled time keeps the looks coming while the game is paused with a time scale of 0.
    const double now = self->engine_.GetClock().UnscaledTime();
    if (now - last < self->interval_) continue;
    // Counted from this look, not from when it was due, so one long frame leads to one look and
    // not to several in a row.
    last = now;
    self->CheckNow();
  }
}

LiveReload::Change LiveReload::Classify(const std::string& path) const {
  // Tested first, so a removed file is reported as removed even if it is one that is read once a
  // run.
  if (!engine_.Data().Exists(path)) return Change::Removed;
  if (ReadOnceByName(path) || Resources::IsLoaded(path)) return Change::ReadOnce;
  const std::string scenes = "scenes/";
  // The build list lies in the scenes folder but is no scene, so it skips this test and causes a
  // reload.
  if (path.rfind(scenes, 0) == 0 && path != "scenes/build.json") {
    const Platform::Scene* scene = engine_.GetWorld().ActiveScene();
    if (!scene || path != Platform::GameData::ScenePath(scene->Name())) return Change::OtherScene;
  }
  return Change::Reloads;
}

// Whether every file reads as JSON now; those that do not are reported by the data's own reader.
bool LiveReload::AllRead(const std::vector<std::string>& files) {
  // Goes on after a failure, so that each unreadable file gets its report.
  bool allRead = true;
  for (const std::string& file : files)
    if (!engine_.Data().Json(file)) allRead = false;
  return allRead;
}

bool LiveReload::CheckNow() {
  std::vector<std::string> reloads;
  for (const std::string& path : watcher_->Changed()) {
    // The copy held by the data is dropped before anything else, so that AllRead() tests the file
    // as it is now.
    engine_.Data().Forget(path);
    switch (Classify(path)) {
      case Change::Reloads:
        reloads.push_back(path);
        break;
      case Change::ReadOnce:
        Platform::Log::Info(
            std::string(kPrefix) + path +
            " changed: it is read once a run, so the change shows when the game starts again");
        break;
      case Change::OtherScene:
        Platform::Log::Info(std::string(kPrefix) + path +
                            " changed: it is read when its scene opens; the scene in play goes on");
        break;
      case Change::Removed:
        Platform::Log::Info(std::string(kPrefix) + path + " was removed; the scene in play goes on");
        break;
    }
  }
  // A waiting reload goes on even with no new changes: AllRead() is true for an empty list, and
  // ReloadScene() is tried again.
  if (reloads.empty() && !reloadPending_) return false;
  if (!AllRead(reloads)) {
    Platform::Log::Info(std::string(kPrefix) + Joined(reloads) +
                        " changed but does not read: the scene in play goes on as it was; fix the file and "
                        "save it again");
    return false;
  }
  // Assets come before the scene, so that the restarted scene finds their new content. One that
  // fails does not hold up the reload.
  for (const std::string& path : reloads)
    if (path.rfind(ActionListAsset::kFolder, 0) == 0 && !ActionListAsset::Reload(path))
      Platform::Log::Info(std::string(kPrefix) + path +
                          " does not read as an action list: it is kept as it was");
  const Platform::Scene* scene = engine_.GetWorld().ActiveScene();
  const std::string name = scene ? scene->Name() : std::string("(none)");
  if (!reloads.empty())
    Platform::Log::Info(std::string(kPrefix) + Joined(reloads) + " changed: reloading scene '" + name +
                        "' from its start");
  return ReloadScene();
}

bool LiveReload::ReloadScene() {
  const SceneInfo current = SceneInfo::Current();
  SceneChanger* changer = KickStarter::sceneChanger();
  // Asked beforehand because ChangeScene() would refuse with a warning and the request would be
  // lost.
  if (changer && changer->IsLoading()) {
    reloadPending_ = true;  // tried again at the next look, once that change is done
    return false;
  }
  reloadPending_ = false;
  // Without forceReload the changer would refuse the scene already in play. True here means the
  // reload is scheduled for the end of the frame, not done.
  if (changer) return changer->ChangeScene(current, /*saveRoomData=*/false, /*forceReload=*/true);
  return current.LoadLevel(/*forceReload=*/true);
}

}  // namespace PX
