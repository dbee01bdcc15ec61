#include "platform/time/Rng.h"

#include <algorithm>

namespace PX::Platform {

namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint32_t kValue01Steps = (1u << 24) - 1;
}  // namespace

void Rng::Seed(std::uint64_t seed, std::uint64_t stream) {
  state_ = 0;
  increment_ = (stream << 1u) | 1u;  // the increment must be odd
  NextUInt();
  state_ += seed;
  NextUInt();
}

std::uint32_t Rng::NextUInt() {
  const std::uint64_t old = state_;
  state_ = old * kMultiplier + increment_;
  const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rotation = static_cast<std::uint32_t>(old >> 59u);
  return (xorShifted >> rotation) | (xorShifted << ((0u - rotation) & 31u));
}

int Rng::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Lemire's multiply-and-reject: the high word of draw * span is uniform once the low words that would
  // favour some results (fewer than 2^32 mod span of them) are drawn again.
  std::uint64_t product = static_cast<std::uint64_t>(NextUInt()) * span;
  auto low = static_cast<std::uint32_t>(product);
  if (low < span) {
    const std::uint32_t threshold = (0u - span) % span;
    while (low < threshold) {
      product = static_cast<std::uint64_t>(NextUInt()) * span;
      low = static_cast<std::uint32_t>(product);
    }
  }
  const auto offset = static_cast<std::int64_t>(product >> 32u);
  return static_cast<int>(minInclusive + offset);
}

float Rng::Value01() {
  return static_cast<float>(NextUInt() >> 8u) / static_cast<float>(kValue01Steps);
}

float Rng::Range(float min, float max) {
  const float value = min + (max - min) * Value01();
  // Rounding in the line above can land a hair outside the ends.
  return std::clamp(value, std::min(min, max), std::max(min, max));
}

void Rng::SetState(RngState state) {
  state_ = state.state;
  increment_ = state.increment | 1u;
}

}  // namespace PX::Platform
