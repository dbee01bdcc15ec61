#pragma once
// Wall time from the operating system's monotonic clock, for window mode.

#include "platform/time/RealTimeSource.h"

namespace PX::Platform {

class SteadyRealTimeSource final : public RealTimeSource {
 public:
  double NowSeconds() const override;
};

}  // namespace PX::Platform
