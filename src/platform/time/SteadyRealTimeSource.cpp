/*
 * Reads the monotonic clock as fractional seconds since its unspecified epoch, so only differences
 * between readings carry meaning.
 */
#include "platform/time/SteadyRealTimeSource.h"

#include <chrono>

namespace PX::Platform {

double SteadyRealTimeSource::NowSeconds() const {
  using Seconds = std::chrono::duration<double>;
  return std::chrono::duration_cast<Seconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace PX::Platform
