/*
 * Lays text out with a TextRenderer and checks the result in two ways: by reading the layout's
 * lines and pieces, and by drawing it into QuadSpy and reading the quads. Lines and pieces refer
 * to ranges of code points in layout.text, while LineTexts gives UTF-8, so sizes taken from the
 * two differ. Layouts are held by reference while the same renderer lays out more text, so a
 * returned layout has to stay valid across later calls. Warnings and errors are counted by a
 * LogCapture that must exist before the text is laid out.
 */
#include "platform/render/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/GlyphRunCache.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/TextStyle.h"

namespace PX::Platform {
namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  TextRenderer text;

  // The pixel widths in the tests rest on the default size of 24. A width of 0 turns wrapping off,
  // leaving only hard line breaks.
  const TextLayout& Lay(std::string_view utf8, float width, std::string language = "", int size = 24) {
    TextStyle style;
    style.size = size;
    style.language = std::move(language);
    return text.Layout(utf8, style, width);
  }
  // A piece holds the code points from first up to but not including End(). An index in no piece
  // gives an empty path, which then fails EndsWith.
  std::string FacePathOf(const TextLayout& layout, int codePoint) {
    for (const TextPiece& p : layout.pieces)
      if (codePoint >= p.first && codePoint < p.End()) return text.Fonts().FacePath(p.face);
    return {};
  }
};

// The length is compared first: without that, the unsigned subtraction would wrap around for a
// short string and compare would throw.
bool EndsWith(const std::string& s, std::string_view end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

TEST_F(TextLayoutTest, ChineseBreaksBetweenIdeographsButNotAroundPunctuation) {
  // Narrow enough that each line holds a few ideographs (but every unbreakable stretch, such as "么？」",
  // fits); every line start and end is then checked against the punctuation that may not start (，。」？) or
  // end (「“) a line.
  const std::string paragraph =
      "他说：「这是什么？」我答：“一张旧照片，背面写着地址。”侦探点了点头，把照片收进口袋。";
  for (float width : {75.f, 100.f, 130.f, 170.f}) {
    const TextLayout& layout = Lay(paragraph, width, "zh");
    ASSERT_GT(layout.lines.size(), 2u) << width;
    std::string joined;
    for (const TextLine& line : layout.lines) {
      char32_t firstChar = layout.text[line.first];
      char32_t lastChar = layout.text[line.first + layout.VisibleCount(line) - 1];
      EXPECT_EQ(std::u32string(U"，。」？：”").find(firstChar), std::u32string::npos)
          << "line may not start with that, width " << width;
      EXPECT_EQ(std::u32string(U"「“").find(lastChar), std::u32string::npos) << "width " << width;
      EXPECT_LE(line.width, width + 0.5f);
    }
    // This works because the paragraph has no spaces; a space at a break is left out of the line's
    // text, as the English test shows.
    for (const std::string& line : layout.LineTexts()) joined += line;
    EXPECT_EQ(joined, paragraph) << "nothing lost or reordered";
  }
  // Between ideographs: a line of plain ideographs breaks anywhere.
  const TextLayout& plain = Lay("一二三四五六七八九十", 60.f, "zh");
  // LineTexts is UTF-8, with 3 bytes to each of these ideographs. Two take 48 pixels and a third
  // would need 72.
  EXPECT_EQ(plain.LineTexts().front().size(), 2u * 3u) << "two 24-pixel ideographs fit in 60 pixels";
}

TEST_F(TextLayoutTest, EnglishBreaksAtSpacesAndAfterHyphens) {
  const TextLayout& layout = Lay("A well-known detective", 130.f);
  EXPECT_EQ(layout.LineTexts(), (std::vector<std::string>{"A well-", "known", "detective"}));
  // A line feed, a carriage return with line feed, and U+2028 each make one break. The literal is
  // split because the f of "four" would otherwise be read as part of the hex escape.
  const TextLayout& hard =
      Lay("one\ntwo\r\nthree\xE2\x80\xA8"
          "four",
          0.f);
  EXPECT_EQ(hard.LineTexts(), (std::vector<std::string>{"one", "two", "three", "four"}));
  const TextLayout& unwrapped = Lay("never wrapped at all", -5.f);
  EXPECT_EQ(unwrapped.lines.size(), 1u) << "a width of 0 or less does not wrap";
}

TEST_F(TextLayoutTest, LongWordsBreakBetweenCodePointsNeverBeforeAMark) {
  // "e" + combining acute, repeated: no line may start with U+0301.
  std::string word;
  for (int i = 0; i < 12; ++i) word += "e\xCC\x81";
  const TextLayout& layout = Lay(word, 40.f);
  ASSERT_GT(layout.lines.size(), 1u);
  for (const TextLine& line : layout.lines) EXPECT_NE(layout.text[line.first], U'\u0301');
  // No letter fits in 1 pixel, so each of the 9 takes a line of its own; leaving a line empty
  // instead would never get through the word.
  const TextLayout& narrow = Lay("Magnifier", 1.f);
  EXPECT_EQ(narrow.lines.size(), 9u) << "at least one code point a line";
}

TEST_F(TextLayoutTest, HebrewKeepsLogicalOrderAndIsDrawnRightToLeft) {
  const std::string label = "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D 42";  // "shalom 42"
  const TextLayout& layout = Lay(label, 0.f);
  EXPECT_EQ(layout.utf8, label) << "the text stays in logical order";
  ASSERT_EQ(layout.lines.size(), 1u);
  EXPECT_TRUE(layout.lines[0].rightToLeft);
  // The Hebrew word is the rightmost piece; the number sits left of it.
  const TextLine& line = layout.lines[0];
  const TextPiece* hebrew = nullptr;
  const TextPiece* number = nullptr;
  for (int i = line.pieceBegin; i < line.pieceEnd; ++i) {
    const TextPiece& p = layout.pieces[i];
    if (p.first == 0) hebrew = &p;
    if (layout.text[p.first] == U'4') number = &p;
  }
  ASSERT_NE(hebrew, nullptr);
  ASSERT_NE(number, nullptr);
  EXPECT_TRUE(hebrew->RightToLeft());
  EXPECT_GT(hebrew->x, number->x);
}

TEST_F(TextLayoutTest, ArabicIsJoinedNarrowerThanItsLettersApart) {
  const std::string word = "\xD8\xA7\xD9\x84\xD9\x85\xD8\xAD\xD9\x82\xD9\x82";  // "al-muhaqqiq"
  float joined = Lay(word, 0.f).width;
  float apart = 0.f;
  // Each letter here takes 2 bytes of UTF-8, so steps of 2 lay out the 6 letters one by one in
  // their unjoined forms.
  for (std::size_t i = 0; i < word.size(); i += 2) apart += Lay(word.substr(i, 2), 0.f).width;
  EXPECT_GT(joined, 0.f);
  EXPECT_LT(joined, apart * 0.95f);
}

TEST_F(TextLayoutTest, EachCodePointTakesTheFirstFaceThatHasIt) {
  const TextLayout& english = Lay("\xE4\xBB\xB7\xE6\xA0\xBC 100 \xE5\x85\x83", 0.f, "en");  // 价格 100 元
  // Code points 0 and 1 are ideographs, 3 to 5 the digits and 7 the last ideograph. The language
  // changes which face is tried first.
  EXPECT_TRUE(EndsWith(FacePathOf(english, 0), "wqy-microhei.ttc"));
  EXPECT_TRUE(EndsWith(FacePathOf(english, 3), "DejaVuSans.ttf")) << "digits from DejaVu";
  EXPECT_TRUE(EndsWith(FacePathOf(english, 7), "wqy-microhei.ttc"));
  const TextLayout& chinese = Lay("\xE4\xBB\xB7\xE6\xA0\xBC 100 \xE5\x85\x83", 0.f, "zh");
  EXPECT_TRUE(EndsWith(FacePathOf(chinese, 3), "wqy-microhei.ttc")) << "Chinese text: WenQuanYi first";
}

// Keeps the glyph quads drawn, as a back end with pixels receives them.
class QuadSpy final : public RenderBackend {
 public:
  std::vector<TexturedQuad> quads;
  // Owned through pointers so that a texture's address stays the same when the vector grows; the
  // quads keep those addresses.
  std::vector<std::unique_ptr<Texture>> textures;
  void BeginFrame(Color) override { quads.clear(); }
  void EndFrame() override {}
  PixelSize ScreenSize() const override { return {640, 360}; }
  void DrawQuad(const TexturedQuad& quad) override { quads.push_back(quad); }
  void FillRect(const Rect&, Color) override {}
  void SetClipRect(const Rect&) override {}
  void ClearClipRect() override {}
  const Texture* CreateTexture(std::string name, int width, int height,
                               std::span<const std::uint8_t>) override {
    textures.push_back(std::make_unique<Texture>(Texture{std::move(name), width, height}));
    return textures.back().get();
  }
  const Texture* LoadTexture(const std::string&, std::string) override { return nullptr; }
  Image ReadPixels() override { return {}; }
};

TEST_F(TextLayoutTest, ARevealedPrefixSitsWhereTheFullLayoutPutsIt) {
  struct Case {
    std::string text;
    int visible;
    bool rightToLeft;
  };
  const Case cases[] = {
      {"The study smelled of pipe smoke", 9, false},
      {"\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D", 3, true},  // "shalom olam"
  };
  for (const Case& c : cases) {
    QuadSpy spy;
    TextStyle style;
    const Rect rect{20, 10, 400, 100};
    const TextLayout& layout = text.Layout(c.text, style, rect.width);
    text.Draw(spy, layout, rect, c.text, style, 1.f);
    ASSERT_EQ(spy.quads.size(), 1u);
    // A copy, because BeginFrame below clears the vector this quad lives in.
    TexturedQuad whole = spy.quads[0];
    style.visibleCodePoints = c.visible;
    // The same address means the same layout object: visibleCodePoints matters to Draw, not to the
    // layout.
    EXPECT_EQ(&text.Layout(c.text, style, rect.width), &layout) << "revealing does not lay out again";
    spy.BeginFrame(Color::Black());
    text.Draw(spy, layout, rect, c.text, style, 1.f);
    ASSERT_EQ(spy.quads.size(), 1u);
    const TexturedQuad& part = spy.quads[0];
    EXPECT_LT(part.dest.width, whole.dest.width);
    EXPECT_FLOAT_EQ(part.dest.y, whole.dest.y);
    // The first code points of a right-to-left line are at its right end, so revealing moves the
    // left edge and keeps the right one.
    if (c.rightToLeft) {
      EXPECT_NEAR(part.dest.Right(), whole.dest.Right(), 1.5f)
          << "a right-to-left line is revealed from its right";
    } else {
      EXPECT_FLOAT_EQ(part.dest.x, whole.dest.x);
    }
  }
}

TEST_F(TextLayoutTest, BadInputIsShownSafely) {
  struct Case {
    std::string bytes;
    std::u32string shown;
  };
  // A sequence that is valid as far as it goes becomes one U+FFFD, so E4 BB gives one; bytes that
  // can start or continue nothing valid give one each, so ED A0 80 gives three.
  const Case cases[] = {
      {"a\xE4\xBB", U"a\uFFFD"},                  // truncated
      {"\xC0\xAF", U"\uFFFD\uFFFD"},              // overlong
      {"\xED\xA0\x80z", U"\uFFFD\uFFFD\uFFFDz"},  // surrogate
      {"\xF5\xFF", U"\uFFFD\uFFFD"},              // F5-FF
      {"\x80x", U"\uFFFDx"},                      // stray continuation
  };
  for (const Case& c : cases) {
    LogCapture log;
    const TextLayout& layout = Lay(c.bytes, 0.f);
    EXPECT_EQ(layout.text, c.shown);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << log.Joined();
    Lay(c.bytes, 0.f);
    // A new width means a new layout, yet the warning belongs to the text and is not repeated.
    Lay(c.bytes, 100.f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "once per text";
  }
  LogCapture log;
  TextStyle rich;
  rich.richText = true;
  // The size tag is the innermost open one when the bold close arrives, so that close stays in the
  // text; the bold and size openings are still taken out.
  EXPECT_EQ(text.Layout("<b>bold <x>odd</x> <size=99999>big</b>", rich, 0.f).text, U"bold <x>odd</x> big</b>")
      << "unknown tags, and a close that is not the innermost open tag, show as text";
  EXPECT_EQ(text.Layout("a </i>b <i>c", rich, 0.f).text, U"a </i>b c")
      << "an unmatched close shows; opens close";
  const TextLayout& sized = text.Layout("<size=0>s</size><size=9999>S</size>", rich, 0.f);
  EXPECT_EQ(sized.pieces.front().size, TextStyle::kMinSize);
  EXPECT_EQ(sized.pieces.back().size, TextStyle::kMaxSize);
  Lay("\xF0\x9F\x80\x80 \xF0\x9F\x80\x80", 0.f);  // a mahjong tile, in no face
  // The capture has run since before the rich text above, so the count also shows that odd tags
  // and clamped sizes warn about nothing.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "a missing glyph warns once per code point";
}

TEST_F(TextLayoutTest, OutlineAndShadowAreDrawnBehindTheTintedLetters) {
  TextStyle style;
  style.effects = TextEffects::OutlineAndShadow;
  style.outlineSize = 3;
  style.shadowOffset = {4, 5};
  style.color = {1, 1, 0, 1};
  style.effectColor = {0, 0, 0, 0.5f};
  style.richText = true;
  const std::string words = "Look <b>here</b> <color=#FF000080>now</color>";
  const TextLayout& layout = text.Layout(words, style, 0.f);
  ASSERT_EQ(layout.pieces.size(), 4u) << "plain, bold, the plain space, coloured";
  EXPECT_TRUE(layout.pieces[1].bold);
  EXPECT_EQ(layout.pieces[3].color, (Color{1, 0, 0, 128 / 255.f}));
  QuadSpy spy;
  text.Draw(spy, layout, {0, 0, 400, 50}, words, style, 0.5f);
  // Each piece adds three quads, back to front, so quads 0 to 2 belong to the first piece and quad
  // 11 is the fill of the last.
  ASSERT_EQ(spy.quads.size(), 12u) << "shadow, outline and fill for each piece";
  const TexturedQuad& shadow = spy.quads[0];
  const TexturedQuad& outline = spy.quads[1];
  const TexturedQuad& fill = spy.quads[2];
  EXPECT_FLOAT_EQ(shadow.dest.x - fill.dest.x, 4.f);
  EXPECT_FLOAT_EQ(shadow.dest.y - fill.dest.y, 5.f);
  EXPECT_EQ(shadow.tint, (Color{0, 0, 0, 0.25f})) << "the effect colour with the group's opacity";
  EXPECT_FLOAT_EQ(fill.dest.x - outline.dest.x, 3.f);
  EXPECT_EQ(fill.texture, shadow.texture) << "the shadow is the fill drawn offset";
  EXPECT_NE(outline.texture, fill.texture);
  EXPECT_EQ(fill.tint, (Color{1, 1, 0, 0.5f}));
  // Tag (1, 0, 0, 128/255) times style (1, 1, 0, 1) is (1, 0, 0, 128/255), and the opacity of 0.5
  // then halves the alpha.
  EXPECT_EQ(spy.quads[11].tint, (Color{1, 0, 0, 0.5f * 128 / 255.f})) << "a tag's colour times the style's";
}

TEST_F(TextLayoutTest, ARunWiderThanTheLargestTextureIsSplit) {
  // About 60 code points at 512 pixels: some 15,000 pixels of one run.
  const std::string line(60, 'W');
  TextStyle style;
  style.size = 9999;  // clamped to 512
  style.wrap = false;
  const TextLayout& layout = text.Layout(line, style, 0.f);
  ASSERT_EQ(layout.pieces.size(), 1u);
  EXPECT_GT(layout.pieces[0].width, 3.f * GlyphRunCache::kMaxTextureWidth);
  QuadSpy spy;
  text.Draw(spy, layout, {0, 0, 100, 100}, line, style, 1.f);
  // The run is wider than three textures of the largest size, so it takes at least four quads.
  ASSERT_GT(spy.quads.size(), 3u);
  float covered = 0.f;
  for (const TexturedQuad& q : spy.quads) {
    EXPECT_LE(q.texture->width, GlyphRunCache::kMaxTextureWidth);
    covered += q.dest.width;
  }
  EXPECT_NEAR(covered, layout.pieces[0].width, 0.02f * layout.pieces[0].width) << "the parts cover the run";
}

TEST_F(TextLayoutTest, AMissingFontFileIsOneErrorAndTheNextFaceServes) {
  FontSets sets;
  sets.fontSets.push_back(
      FontSet{"Default", {FontFace{"NoSuchFont.ttf", "", 0, {}}, FontFace{"DejaVuSans.ttf", "", 0, {}}}});
  LogCapture log;
  // The capture is already in place, so the error is counted whether it comes when the sets are
  // given or at the first layout.
  text.Fonts().SetFontSets(sets);
  const TextLayout& layout = Lay("Clue", 0.f);
  Lay("Another clue", 0.f);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "NoSuchFont.ttf"));
  EXPECT_TRUE(EndsWith(FacePathOf(layout, 0), "DejaVuSans.ttf"));
  EXPECT_EQ(FontLibrary::MissingFiles(sets, ""), std::vector<std::string>{"NoSuchFont.ttf"});
}

}  // namespace
}  // namespace PX::Platform
