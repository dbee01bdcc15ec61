#pragma once
// The game's random numbers: PCG32 (XSH-RR, 64-bit state) with range functions of our own, so one seed
// gives the same sequence with any standard library (std::uniform_*_distribution does not).

#include <cstdint>

namespace PX::Platform {

// Everything needed to resume a sequence exactly, for save files and replays.
struct RngState {
  std::uint64_t state = 0;
  std::uint64_t increment = 0;

  friend bool operator==(const RngState&, const RngState&) = default;
};

class Rng {
 public:
  static constexpr std::uint64_t kDefaultSeed = 0x853c49e6748fea9bULL;
  static constexpr std::uint64_t kDefaultStream = 0xda3e39cb94b95bdbULL;

  Rng() : Rng(kDefaultSeed) {}
  // Generators with the same seed but different streams give unrelated sequences.
  explicit Rng(std::uint64_t seed, std::uint64_t stream = kDefaultStream) { Seed(seed, stream); }

  void Seed(std::uint64_t seed, std::uint64_t stream = kDefaultStream);

  // Uniform over all 32-bit values.
  std::uint32_t NextUInt();
  // Uniform in [minInclusive, maxExclusive), without modulo bias; minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Uniform in [min, max], both ends reachable; the arguments may come in either order.
  float Range(float min, float max);
  // Uniform in [0, 1], both ends reachable (2^24 evenly spaced values).
  float Value01();

  RngState State() const { return {state_, increment_}; }
  void SetState(RngState state);

 private:
  std::uint64_t state_ = 0;
  std::uint64_t increment_ = 1;
};

}  // namespace PX::Platform
