// Designers' text through the real layout and drawing (UTF-8 decoding, rich-text tags, bidi, scripts, line
// breaking, font fallback), then drawn into a small software canvas so the glyph runs are shaped and
// rasterised too. The first bytes pick the style: width, size, direction, language, tags and anchor.
//
// The renderer (its fonts loaded once) lives for the whole run; its caches are emptied after each input,
// so no layout is reused from an earlier one.

#include <array>
#include <memory>
#include <string>

#include "platform/render/SoftwareBackend.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/TextStyle.h"
#include "support/FuzzSupport.h"

namespace {

using namespace PX::Platform;

constexpr std::size_t kStyleBytes = 4;
constexpr PixelSize kCanvas{160, 90};

struct Fixture {
  LogCapture quiet;  // missing glyphs and bad UTF-8 are logged once per text: kept off standard error
  TextRenderer text{TextCacheLimits{0, 0, 0}};
  SoftwareBackend canvas{kCanvas};
};

Fixture& Shared() {
  static Fixture* fixture = new Fixture();  // never destroyed: fonts outlive every input
  return *fixture;
}

// Widths from "never wraps" through a few ideographs to a whole line, sizes from tiny to the clamp and
// beyond it.
TextStyle StyleFrom(const std::uint8_t* bytes, float& width) {
  static constexpr std::array<float, 8> kWidths{-1.f, 0.f, 1.f, 30.f, 75.f, 130.f, 400.f, 1e6f};
  static constexpr std::array<int, 8> kSizes{-3, 1, 8, 16, 24, 40, 120, 900};
  static constexpr std::array<const char*, 4> kLanguages{"en", "zh", "he", ""};
  TextStyle style;
  width = kWidths[bytes[0] % kWidths.size()];
  style.size = kSizes[(bytes[0] >> 3) % kSizes.size()];
  style.direction = static_cast<TextDirection>(bytes[1] % 3);
  style.language = kLanguages[(bytes[1] >> 2) % kLanguages.size()];
  style.richText = (bytes[1] & 0x10) == 0;
  style.wrap = (bytes[1] & 0x20) == 0;
  style.anchor = static_cast<TextAnchor>(bytes[2] % 9);
  style.effects = static_cast<TextEffects>((bytes[2] >> 4) % 4);
  style.outlineSize = 1 + (bytes[2] >> 6);
  style.visibleCodePoints = bytes[3] == 0xff ? TextStyle::kAllVisible : bytes[3];
  return style;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kStyleBytes) return 0;
  Fixture& f = Shared();
  float width = 0.f;
  const TextStyle style = StyleFrom(data, width);
  const std::string utf8(PX::Fuzz::AsText(data + kStyleBytes, size - kStyleBytes));
  const TextLayout& layout = f.text.Layout(utf8, style, width);
  (void)layout.LineTexts();
  f.canvas.BeginFrame(Color::Black());
  const float rectWidth = width > 0.f && width < 1e5f ? width : static_cast<float>(kCanvas.width);
  f.text.Draw(f.canvas, layout, Rect{4.f, 4.f, rectWidth, 80.f}, utf8, style, 1.f);
  f.canvas.EndFrame();
  f.text.EndFrame(&f.canvas);
  return 0;
}
