#pragma once
// Wall time told rather than measured: a replay gives back each frame's recorded real time.

#include "platform/time/RealTimeSource.h"

namespace PX::Platform {

class ScriptedRealTimeSource final : public RealTimeSource {
 public:
  void Set(double seconds) { now_ = seconds; }
  double NowSeconds() const override { return now_; }

 private:
  double now_ = 0.0;
};

}  // namespace PX::Platform
