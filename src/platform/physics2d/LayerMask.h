#pragma once
// Which object layers a query sees: bit n is layer n. Made from layer names by Physics2D::Mask, which
// reports a name the world does not know (once per name).

#include <cstdint>

namespace PX::Platform {

struct LayerMask {
  std::uint32_t bits = 0xFFFFFFFFu;

  static constexpr LayerMask All() { return {}; }
  static constexpr LayerMask None() { return {0}; }
  static constexpr LayerMask Layer(int layer) { return {layer >= 0 && layer < 32 ? 1u << layer : 0u}; }
  constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && ((bits >> layer) & 1u); }
  constexpr LayerMask operator|(LayerMask o) const { return {bits | o.bits}; }
  constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace PX::Platform
