/*
 * Checks UTF-8 helpers that count, cut, encode, decode and step through text by code point while
 * their offsets stay in bytes. Invalid input is never refused: a broken sequence decodes to one
 * replacement character with a length, and counting, truncating and stepping back must agree with
 * that division. Offsets and counts beyond the end are clamped.
 */
#include "platform/base/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PX::Platform {
namespace {

// "你好，世界" is five code points of three bytes each; the emoji takes four bytes.
const std::string kGreeting = "你好，世界";
// The characters start at bytes 0, 1, 4, 5 and 9 and the text is 10 bytes long, which gives the
// offsets expected below.
const std::string kMixed = "a中b😀c";

TEST(Utf8, CountsCodePointsNotBytes) {
  EXPECT_EQ(Utf8::CountCodePoints(""), 0u);
  EXPECT_EQ(Utf8::CountCodePoints("hello"), 5u);
  EXPECT_EQ(kGreeting.size(), 15u);
  EXPECT_EQ(Utf8::CountCodePoints(kGreeting), 5u);
  EXPECT_EQ(Utf8::CountCodePoints(kMixed), 5u);
}

TEST(Utf8, FindsByteOffsetsAndSubstringsByCodePoint) {
  EXPECT_EQ(Utf8::ByteOffsetOf(kMixed, 0), 0u);
  EXPECT_EQ(Utf8::ByteOffsetOf(kMixed, 2), 4u);
  EXPECT_EQ(Utf8::ByteOffsetOf(kMixed, 4), 9u);
  EXPECT_EQ(Utf8::ByteOffsetOf(kMixed, 5), kMixed.size());
  EXPECT_EQ(Utf8::ByteOffsetOf(kMixed, 99), kMixed.size());

  EXPECT_EQ(Utf8::Substring(kGreeting, 3), "世界");
  EXPECT_EQ(Utf8::Substring(kGreeting, 1, 2), "好，");
  // A count that runs past the end stops there, and a start at or beyond the end gives an empty
  // result.
  EXPECT_EQ(Utf8::Substring(kGreeting, 4, 10), "界");
  EXPECT_EQ(Utf8::Substring(kGreeting, 5, 1), "");
  EXPECT_EQ(Utf8::Substring(kGreeting, 7), "");
  EXPECT_EQ(Utf8::Substring(kMixed, 3, 1), "😀");

  EXPECT_EQ(Utf8::Truncate(kGreeting, 2), "你好");
  EXPECT_EQ(Utf8::Truncate(kGreeting, 0), "");
  EXPECT_EQ(Utf8::Truncate(kGreeting, 5), kGreeting);
  EXPECT_EQ(Utf8::Truncate(kGreeting, 50), kGreeting);
}

TEST(Utf8, EncodesEachLengthAndReplacesWhatIsNotACodePoint) {
  struct Case {
    char32_t codePoint;
    std::string bytes;
  };
  const Case cases[] = {
      {U'A', "A"},
      {0x00E9, "\xC3\xA9"},
      {0x4E2D, "\xE4\xB8\xAD"},
      {0x1F600, "\xF0\x9F\x98\x80"},
      {0x10FFFF, "\xF4\x8F\xBF\xBF"},
      {0xD800, "\xEF\xBF\xBD"},    // a surrogate is not a code point one may encode
      {0x110000, "\xEF\xBF\xBD"},  // beyond Unicode
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8::Encode(c.codePoint), c.bytes) << std::hex << static_cast<unsigned>(c.codePoint);
    // For the two rejected inputs the bytes hold the replacement character, so decoding them
    // cannot give the input back.
    if (c.bytes != "\xEF\xBF\xBD") {
      Utf8::DecodedCodePoint d = Utf8::DecodeNext(c.bytes, 0);
      EXPECT_EQ(d.codePoint, c.codePoint);
      EXPECT_EQ(d.length, c.bytes.size());
    }
  }
  std::string s = "x";
  Utf8::AppendCodePoint(s, 0x4E16);
  EXPECT_EQ(s, "x世");
}

TEST(Utf8, DecodesEachMaximalInvalidSubsequenceAsOneReplacement) {
  constexpr char32_t R = Utf8::kReplacementCharacter;
  struct Case {
    const char* name;
    std::string bytes;
    std::u32string expected;
  };
  // The number of replacements depends on how far a sequence could still have become valid. E4 B8
  // is a good start cut short, so it counts once. After E0 the byte 80 is not allowed, so E0 ends
  // alone and 80 and AF are strays: three in all. The ASCII follower is z because a letter from a
  // to f would be read as part of the hex escape.
  const std::vector<Case> cases = {
      {"stray continuation", "a\x80z", {U'a', R, U'z'}},
      {"two-byte overlong", "\xC0\xAF", {R, R}},
      {"three-byte overlong", "\xE0\x80\xAF", {R, R, R}},
      {"surrogate", "\xED\xA0\x80", {R, R, R}},
      {"above U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
      {"never a lead byte", "\xF5\xFF", {R, R}},
      {"cut short before ASCII", "\xE4\xB8z", {R, U'z'}},
      {"cut short at the end", "\xF0\x9F\x98", {R}},
      {"cut short before a lead", "\xE4\xB8\xE4\xB8\xAD", {R, 0x4E2D}},
      {"genuine replacement", "\xEF\xBF\xBD", {R}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8::ToCodePoints(c.bytes), c.expected) << c.name;
    EXPECT_EQ(Utf8::CountCodePoints(c.bytes), c.expected.size()) << c.name;
    // The exception is a properly encoded U+FFFD: validity is judged on the bytes, not on whether
    // decoding yields the replacement character.
    EXPECT_EQ(Utf8::IsValid(c.bytes), std::string_view(c.name) == "genuine replacement") << c.name;
    EXPECT_TRUE(Utf8::IsValid(Utf8::ReplaceInvalid(c.bytes))) << c.name;
    EXPECT_EQ(Utf8::ToCodePoints(Utf8::ReplaceInvalid(c.bytes)), c.expected) << c.name;
  }
  EXPECT_TRUE(Utf8::IsValid(kGreeting));
  EXPECT_TRUE(Utf8::IsValid(kMixed));
}

TEST(Utf8, NeverReadsPastTheEndOfTheView) {
  // The bytes after the view would complete the sequence; the view ends inside it.
  const std::string whole = "\xE4\xB8\xAD";
  std::string_view cut(whole.data(), 2);
  Utf8::DecodedCodePoint d = Utf8::DecodeNext(cut, 0);
  EXPECT_EQ(d.codePoint, Utf8::kReplacementCharacter);
  // Both remaining bytes belong to one unfinished sequence. At or past the end the length is 0,
  // which tells a caller there is nothing left to decode.
  EXPECT_EQ(d.length, 2u);
  EXPECT_EQ(Utf8::DecodeNext(cut, 2).length, 0u);
  EXPECT_EQ(Utf8::DecodeNext(cut, 100).length, 0u);
  EXPECT_EQ(Utf8::CountCodePoints(cut), 1u);
  // An unfinished sequence counts as one code point, and its bytes are kept as they are, not
  // replaced.
  EXPECT_EQ(Utf8::Truncate(cut, 1), cut);
}

TEST(Utf8, StepsBackOverWhatStepsForwardVisited) {
  // Walking back from the end must visit the same boundaries as walking forward, including
  // through invalid bytes, so a caret moving left and right stays on character boundaries.
  const std::string texts[] = {kGreeting,
                               kMixed,
                               "a\x80\x80z",
                               "\xE4\xB8\xAD\x80",
                               "\xF0\xE4\xB8\xAD",
                               "\xE4\xB8z\xF0\x9F\x98",
                               "\x80\x80\x80\x80\x80"};
  for (const std::string& text : texts) {
    std::vector<std::size_t> forward;
    // Ends only because decoding before the end reports a length of at least 1, even for an
    // invalid byte.
    for (std::size_t at = 0; at < text.size(); at += Utf8::DecodeNext(text, at).length) forward.push_back(at);
    std::vector<std::size_t> backward;
    for (std::size_t at = text.size(); at > 0;) {
      // Needs a result below `at` to make progress. For E4 B8 AD 80 the step back from 4 must land
      // on 3, not 0, because the last byte is a stray and no part of the character before it.
      at = Utf8::PreviousOffset(text, at);
      backward.insert(backward.begin(), at);
    }
    EXPECT_EQ(backward, forward) << testing::PrintToString(text);
  }
  EXPECT_EQ(Utf8::PreviousOffset(kGreeting, 0), 0u);
  // The text is 15 bytes long, so 1000 becomes 15 and the last three-byte character starts at 12.
  EXPECT_EQ(Utf8::PreviousOffset(kGreeting, 1000), 12u) << "clamped to the end";
}

}  // namespace
}  // namespace PX::Platform
