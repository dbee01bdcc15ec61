#pragma once
// A 64-bit FNV-1a hash of the game's state, for telling two runs apart: the same input and seed must give
// the same hash on every machine. Floats go in by their bits (so -0 and 0 differ, as a replay would show),
// texts with their length (so "ab","c" and "a","bc" differ).

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace PX::Platform {

class StateHasher {
 public:
  void Bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ p[i]) * kPrime;
  }
  void Add(std::uint64_t v) { Bytes(&v, sizeof v); }
  void Add(std::int64_t v) { Add(static_cast<std::uint64_t>(v)); }
  void Add(int v) { Add(static_cast<std::int64_t>(v)); }
  void Add(bool v) { Add(static_cast<std::uint64_t>(v ? 1 : 0)); }
  void Add(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    Add(static_cast<std::uint64_t>(bits));
  }
  void Add(std::string_view text) {
    Add(static_cast<std::uint64_t>(text.size()));
    Bytes(text.data(), text.size());
  }
  void Add(const char* text) { Add(std::string_view(text)); }

  std::uint64_t Value() const { return hash_; }
  // 16 lower-case hex digits.
  static std::string Hex(std::uint64_t value);

 private:
  static constexpr std::uint64_t kOffset = 14695981039346656037ull;
  static constexpr std::uint64_t kPrime = 1099511628211ull;
  std::uint64_t hash_ = kOffset;
};

}  // namespace PX::Platform
