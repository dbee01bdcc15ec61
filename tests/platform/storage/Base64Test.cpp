#include "platform/storage/Base64.h"

#include <gtest/gtest.h>

#include "platform/base/Log.h"

namespace PX::Platform {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
  // The test vectors of RFC 4648, section 10: each padding case.
  const std::pair<const char*, const char*> vectors[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (auto [plain, encoded] : vectors) {
    EXPECT_EQ(EncodeBase64(std::string_view(plain)), encoded);
    EXPECT_EQ(DecodeBase64(encoded), Bytes(plain)) << encoded;
  }
}

TEST(Base64, RoundTripsEveryByteValue) {
  std::vector<std::uint8_t> all;
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<std::uint8_t>(255 - i));
  for (std::size_t length : {254u, 255u, 256u}) {
    std::vector<std::uint8_t> bytes(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(length));
    std::string text = EncodeBase64(bytes);
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    EXPECT_EQ(DecodeBase64(text), bytes);
  }
}

TEST(Base64, RejectsAnythingButCanonicalText) {
  const char* bad[] = {
      "Zg=",       // length not a multiple of four
      "Zm9",       // missing padding
      "Zg==Zg==",  // padding in the middle
      "Z===",      // too much padding
      "====",      // nothing but padding
      "Zm 9v",     // whitespace
      "Zm9v\n",    // a line break
      "Zm9-",      // the URL-safe alphabet is not this one
      "Zh==",      // 'h' leaves non-zero unused bits: not what an encoder writes for "f"
      "Zm9=",      // likewise for two bytes
  };
  for (const char* text : bad) {
    LogCapture log;
    EXPECT_EQ(DecodeBase64(text), std::nullopt) << text;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Base64: cannot decode")) << text;
  }
  LogCapture log;
  EXPECT_EQ(DecodeBase64(std::string("Zm9v\0AAA", 8)), std::nullopt) << "NUL byte";
}

}  // namespace
}  // namespace PX::Platform
