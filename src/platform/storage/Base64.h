#pragma once
// Base64 with the standard alphabet and '=' padding (RFC 4648), for binary data kept inside text
// (screenshots and binary save blocks in JSON or save files).
//
// Decoding is strict: the length must be a multiple of four, padding only at the end, no whitespace or
// line breaks, and the unused bits of the last group must be zero. Anything else is logged and gives
// nullopt, so a damaged value is caught here instead of decoding to different bytes.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace PX::Platform {

std::string EncodeBase64(std::span<const std::uint8_t> bytes);
std::string EncodeBase64(std::string_view bytes);
std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text);

}  // namespace PX::Platform
