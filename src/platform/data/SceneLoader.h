#pragma once
// Opens scenes by build number or by name: at once or asynchronously (with progress, and activation that
// can be held back), alone (closing the others) or added to those open; closes them; names the active one.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/world/Ref.h"

namespace PX::Platform {

class DataLoader;
class Scene;
class World;

enum class LoadSceneMode { Single, Additive };

// An asynchronous load in progress. Progress reaches 0.9 when the scene is built and waits there while
// allowSceneActivation is false; it is 1 and IsDone() once the scene runs.
class AsyncSceneLoad {
 public:
  float Progress() const { return progress_; }
  bool IsDone() const { return done_; }
  bool Failed() const { return failed_; }
  Scene* GetScene() const { return done_ ? scene_ : nullptr; }
  bool allowSceneActivation = true;

 private:
  friend class SceneLoader;
  int buildIndex_ = -1;
  LoadSceneMode mode_ = LoadSceneMode::Single;
  Scene* scene_ = nullptr;
  float progress_ = 0.f;
  bool built_ = false;
  bool done_ = false;
  bool failed_ = false;
};

class SceneLoader {
 public:
  SceneLoader(World& world, DataLoader& loader);
  ~SceneLoader();

  // Builds and starts the scene now; null (logged) when the build list has no such scene.
  Scene* Load(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  Scene* Load(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // Builds the scene in a later frame and starts it in the frame's activation step.
  std::shared_ptr<AsyncSceneLoad> LoadAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncSceneLoad> LoadAsync(std::string_view name,
                                            LoadSceneMode mode = LoadSceneMode::Single);
  // Closes an open scene (never the last one in single-scene play: that is the caller's choice).
  bool Unload(Scene& scene);
  void SetActive(Scene& scene);

  // Frame step: builds pending asynchronous loads and starts those that are built and allowed.
  void ActivateFinishedLoads();
  bool HasPendingLoads() const { return !pending_.empty(); }

  // Told after each scene starts (its Created and Enabled hooks have run).
  using LoadedListener = std::function<void(Scene&, LoadSceneMode)>;
  void AddLoadedListener(LoadedListener listener) { loadedListeners_.push_back(std::move(listener)); }

  int BuildIndexOf(std::string_view name) const;
  int SceneCountInBuildList() const;

 private:
  Scene* Build(int buildIndex);
  void Start(Scene& scene, LoadSceneMode mode);
  bool CheckBuildIndex(int buildIndex) const;

  World& world_;
  DataLoader& loader_;
  std::vector<std::shared_ptr<AsyncSceneLoad>> pending_;
  std::vector<LoadedListener> loadedListeners_;
};

}  // namespace PX::Platform
