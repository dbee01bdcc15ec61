#pragma once
// Where the clock reads wall time from. Window mode plugs in a steady clock; headless runs leave the
// source unset, so real time follows the frames the clock is advanced by and replays stay exact.

namespace PX::Platform {

class RealTimeSource {
 public:
  virtual ~RealTimeSource() = default;
  // Seconds since an arbitrary fixed point; the clock only uses differences.
  virtual double NowSeconds() const = 0;
};

}  // namespace PX::Platform
