/*
 * Opens scenes from the build list in two steps: Build creates the scene and fills it from its
 * data, Start closes the others if asked, starts it and tells the listeners. Load does both at
 * once. LoadAsync only queues a request, and ActivateFinishedLoads, called each frame, takes the
 * queue through the same two steps.
 */
#include "platform/data/SceneLoader.h"

#include "platform/base/Log.h"
#include "platform/data/DataLoader.h"
#include "platform/world/World.h"

namespace PX::Platform {

SceneLoader::SceneLoader(World& world, DataLoader& loader) : world_(world), loader_(loader) {}

SceneLoader::~SceneLoader() = default;

int SceneLoader::BuildIndexOf(std::string_view name) const {
  return loader_.Data().BuildIndexOf(name);
}

int SceneLoader::SceneCountInBuildList() const {
  return static_cast<int>(loader_.Data().BuildList().size());
}

// An entry with an empty name counts as missing, so its number is refused even inside the range.
bool SceneLoader::CheckBuildIndex(int buildIndex) const {
  const auto& list = loader_.Data().BuildList();
  if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size()) || list[buildIndex].empty()) {
    const std::string range = list.empty() ? "no scenes" : "scenes 0 to " + std::to_string(list.size() - 1);
    Log::Error("Scene " + std::to_string(buildIndex) + " is not in the build list (scenes/build.json has " +
               range + ").");
    return false;
  }
  return true;
}

Scene* SceneLoader::Build(int buildIndex) {
  if (!CheckBuildIndex(buildIndex)) return nullptr;
  const std::string& name = loader_.Data().BuildList()[buildIndex];
  std::string path = GameData::ScenePath(name);
  Scene& scene = *world_.CreateScene(name, buildIndex, path);
  // A scene whose data fails to load is still returned, so callers start it empty and an
  // asynchronous load does not count it as failed.
  if (!loader_.BuildScene(world_, scene, path))
    Log::Error("Scene '" + name + "' opens empty: " + path + " did not load.");
  return &scene;
}

// The new scene already exists here, so in Single mode it is skipped while the others close.
// Additive leaves the choice of active scene alone.
void SceneLoader::Start(Scene& scene, LoadSceneMode mode) {
  if (mode == LoadSceneMode::Single) {
    for (Scene* other : world_.Scenes())
      if (other != &scene) world_.CloseScene(*other);
    world_.SetActiveScene(scene);
  }
  world_.StartScene(scene);
  for (const auto& listener : loadedListeners_) listener(scene, mode);
}

Scene* SceneLoader::Load(int buildIndex, LoadSceneMode mode) {
  Scene* scene = Build(buildIndex);
  if (scene) Start(*scene, mode);
  return scene;
}

Scene* SceneLoader::Load(std::string_view name, LoadSceneMode mode) {
  int index = BuildIndexOf(name);
  if (index < 0) {
    Log::Error("Scene '" + std::string(name) + "' is not in the build list.");
    return nullptr;
  }
  return Load(index, mode);
}

std::shared_ptr<AsyncSceneLoad> SceneLoader::LoadAsync(int buildIndex, LoadSceneMode mode) {
  auto load = std::make_shared<AsyncSceneLoad>();
  load->buildIndex_ = buildIndex;
  load->mode_ = mode;
  if (!CheckBuildIndex(buildIndex)) {
    // A bad number gives a load that is already finished and failed, never null, so callers can
    // poll it like any other.
    load->failed_ = true;
    load->done_ = true;
    load->progress_ = 1.f;
    return load;
  }
  pending_.push_back(load);
  return load;
}

std::shared_ptr<AsyncSceneLoad> SceneLoader::LoadAsync(std::string_view name, LoadSceneMode mode) {
  int index = BuildIndexOf(name);
  if (index < 0) Log::Error("Scene '" + std::string(name) + "' is not in the build list.");
  // An unknown name passes its negative index on, which comes back as a failed load.
  return LoadAsync(index, mode);
}

void SceneLoader::ActivateFinishedLoads() {
  // Loads finish in the order they were asked for; a held load holds back the ones after it.
  while (!pending_.empty()) {
    std::shared_ptr<AsyncSceneLoad> load = pending_.front();
    if (!load->built_) {
      load->scene_ = Build(load->buildIndex_);
      load->built_ = true;
      load->progress_ = 0.9f;
      if (!load->scene_) {
        load->failed_ = load->done_ = true;
        load->progress_ = 1.f;
        pending_.erase(pending_.begin());
        continue;
      }
    }
    if (!load->allowSceneActivation) return;
    // Taken off the queue before Start, because a listener may queue another load, which this same
    // loop then handles. Listeners run before done_ is set, so GetScene() on this load is still
    // null for them.
    pending_.erase(pending_.begin());
    Start(*load->scene_, load->mode_);
    load->progress_ = 1.f;
    load->done_ = true;
  }
}

bool SceneLoader::Unload(Scene& scene) {
  for (Scene* s : world_.Scenes()) {
    if (s == &scene) {
      world_.CloseScene(scene);
      return true;
    }
  }
  Log::Error("Cannot unload a scene that is not open.");
  return false;
}

void SceneLoader::SetActive(Scene& scene) {
  world_.SetActiveScene(scene);
}

}  // namespace PX::Platform
