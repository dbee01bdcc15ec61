#pragma once
// Names a scene by its name, its build number, or both. An empty name and a number of -1 name no scene.

#include <string>

#include "px/scenes/ChooseSceneBy.h"

namespace PX {

struct SceneInfo {
  std::string name;
  int number = -1;

  SceneInfo() = default;
  explicit SceneInfo(int sceneNumber) : number(sceneNumber) {}
  explicit SceneInfo(std::string sceneName) : name(std::move(sceneName)) {}
  SceneInfo(std::string sceneName, int sceneNumber) : name(std::move(sceneName)), number(sceneNumber) {}
  // By number (also by name when the name is empty: the number then is all there is), else by name.
  SceneInfo(ChooseSceneBy chooseSceneBy, std::string sceneName, int sceneNumber);
  // The active scene of the active world; names no scene without one.
  static SceneInfo Current();

  // The name, or the number as text when there is no name.
  std::string GetLabel() const;
  bool IsValid() const { return !name.empty() || number >= 0; }
  bool IsNull() const { return name.empty() && number == -1; }
  // Same number (and names that agree where both are given), or same name where a number is missing.
  bool Matches(const SceneInfo& other) const;
  bool IsCurrentActive() const { return Matches(Current()); }

  // Opens the scene as the only one, by name when there is one, else by number. The active scene opens
  // again only with forceReload. False (logged) when the engine cannot open it.
  bool LoadLevel(bool forceReload) const;
};

}  // namespace PX
