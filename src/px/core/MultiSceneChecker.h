#pragma once
// The scene's start-up driver, on its game engine object: wakes the registry and the scene's components in
// a fixed order, then lets the frame loop run. It runs before every other component of the scene.

#include "px/core/Framework.h"

namespace PX {

class KickStarter;

class MultiSceneChecker : public Component {
  PX_TYPE(MultiSceneChecker, Component)
  static constexpr int kExecutionOrder = -1000;

  void Created() override;
  void Started() override;

 private:
  bool InActiveScene() const;

  Ref<KickStarter> kickStarter_;
};

}  // namespace PX
