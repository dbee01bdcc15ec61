#pragma once
// One open scene: its objects in creation order. A scene that is still being built (by the loader, or by an
// asynchronous load held before activation) runs no hooks and is not searched.

#include <memory>
#include <string>
#include <vector>

#include "platform/world/Object.h"

namespace PX::Platform {

class World;

class Scene {
 public:
  const std::string& Name() const { return name_; }
  int BuildIndex() const { return buildIndex_; }
  const std::string& Path() const { return path_; }
  bool IsRunning() const { return running_; }
  bool IsPersistentSet() const { return persistent_; }
  World& GetWorld() const { return *world_; }

  // Live objects in creation order (destroyed ones are skipped).
  std::vector<Object*> Objects() const;
  std::vector<Object*> RootObjects() const;
  std::size_t ObjectCount() const;

 private:
  friend class World;
  Scene(World& world, std::string name, int buildIndex, std::string path, bool persistent)
      : world_(&world),
        name_(std::move(name)),
        path_(std::move(path)),
        buildIndex_(buildIndex),
        persistent_(persistent) {}

  World* world_;
  std::string name_;
  std::string path_;
  int buildIndex_;
  bool persistent_;
  bool running_ = false;
  std::vector<std::unique_ptr<Object>> objects_;  // null entries are destroyed, compacted after walks
};

}  // namespace PX::Platform
