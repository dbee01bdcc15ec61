#pragma once
// A scene opened inside another.

#include "px/core/Framework.h"

namespace PX {

class MultiSceneChecker;

class SubScene : public Component {
  PX_TYPE(SubScene, Component)

  // Takes over a start-up driver whose scene was opened inside another.
  void Initialise(MultiSceneChecker& checker) { checker_ = &checker; }
  MultiSceneChecker* Checker() const { return checker_; }

 private:
  MultiSceneChecker* checker_ = nullptr;
};

}  // namespace PX
