/*
 * Converts bytes to Base64 text and back. Encoding takes three bytes at a time as four 6-bit
 * indices into the alphabet; decoding looks each character up in a table built at compile time and
 * collects the bits until a byte is full. Failures go through Reject, which logs the reason and
 * offset.
 */
#include "platform/storage/Base64.h"

#include <array>

#include "platform/base/Log.h"

namespace PX::Platform {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t kNotInAlphabet = -1;

constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
  std::array<std::int8_t, 256> table{};
  table.fill(kNotInAlphabet);
  // Indexing by unsigned char keeps characters above 127 from becoming negative indices.
  for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
  return table;
}
constexpr std::array<std::int8_t, 256> kDecodeTable = MakeDecodeTable();

std::optional<std::vector<std::uint8_t>> Reject(std::string_view why, std::size_t at) {
  Log::Error("Base64: cannot decode: " + std::string(why) + " at offset " + std::to_string(at));
  return std::nullopt;
}

}  // namespace

std::string EncodeBase64(std::span<const std::uint8_t> bytes) {
  std::string out;
  // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    std::uint32_t group = (std::uint32_t(bytes[i]) << 16) | (std::uint32_t(bytes[i + 1]) << 8) | bytes[i + 2];
    out += kAlphabet[(group >> 18) & 63];
    out += kAlphabet[(group >> 12) & 63];
    out += kAlphabet[(group >> 6) & 63];
    out += kAlphabet[group & 63];
  }
  const std::size_t rest = bytes.size() - i;
  // One leftover byte gives two characters and "==", two give three and "=". The byte 77 becomes
  // indices 19 and 16, so "TQ==".
  if (rest > 0) {
    std::uint32_t group = std::uint32_t(bytes[i]) << 16;
    if (rest == 2) group |= std::uint32_t(bytes[i + 1]) << 8;
    out += kAlphabet[(group >> 18) & 63];
    out += kAlphabet[(group >> 12) & 63];
    out += rest == 2 ? kAlphabet[(group >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::string EncodeBase64(std::string_view bytes) {
  return EncodeBase64(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text) {
  if (text.size() % 4 != 0) return Reject("the length is not a multiple of four", text.size());
  std::size_t padding = 0;
  // A non-empty text has at least four characters here, so looking at the last two is in range.
  if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;

  std::vector<std::uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  const std::size_t dataLength = text.size() - padding;
  std::uint32_t bits = 0;
  int bitCount = 0;
  for (std::size_t i = 0; i < dataLength; ++i) {
    std::int8_t value = kDecodeTable[static_cast<unsigned char>(text[i])];
    if (value == kNotInAlphabet) {
      return Reject(text[i] == '=' ? "padding before the end" : "a character outside the alphabet", i);
    }
    bits = (bits << 6) | static_cast<std::uint32_t>(value);
    bitCount += 6;
    // For "TQ==" the values 19 and 16 make 1232 in 12 bits; shifting by 4 yields 77 and leaves 0.
    // "TR==" leaves a 1 and is refused below.
    if (bitCount >= 8) {
      bitCount -= 8;
      out.push_back(static_cast<std::uint8_t>(bits >> bitCount));
      bits &= (1u << bitCount) - 1;
    }
  }
  // What is left over are the unused low bits of the last character before the padding.
  if (bits != 0) return Reject("unused bits are not zero", dataLength - 1);
  return out;
}

}  // namespace PX::Platform
