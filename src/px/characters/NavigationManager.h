#pragma once
// Finds paths on the scene's walkable areas through the engine the scene's navigation method names.

#include <memory>
#include <vector>

#include "px/characters/NavigationEngine.h"
#include "px/core/Framework.h"

namespace PX {

class NavigationManager : public Component {
  PX_TYPE(NavigationManager, Component)

 public:
  NavigationManager();
  ~NavigationManager() override;

  // Scene start-up, called by the scene's start-up driver.
  virtual void OnAwake() { ResetEngine(); }
  // Makes the engine "NavigationEngine_" + the method (or the scene's custom class) unless the current
  // one already is, then resets it for the scene's walkable area.
  void ResetEngine();
  NavigationEngine* navigationEngine() const { return engine_.get(); }
  bool Is2D() const { return engine_ && engine_->is2D; }

  std::vector<Vector3> GetPointsArray(Vector3 origin, Vector3 target, Char* character);
  Vector3 GetPointNear(Vector3 point, float minDistance, float maxDistance);

 private:
  std::unique_ptr<NavigationEngine> engine_;
};

}  // namespace PX
