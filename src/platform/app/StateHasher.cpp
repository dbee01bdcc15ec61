/*
 * Writes a hash as fixed-width hex, filled from the last digit: 0x1F gives fourteen zeros, then
 * "1f".
 */
#include "platform/app/StateHasher.h"

namespace PX::Platform {

std::string StateHasher::Hex(std::uint64_t value) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out(16, '0');
  for (int i = 15; i >= 0; --i, value >>= 4) out[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
  return out;
}

}  // namespace PX::Platform
