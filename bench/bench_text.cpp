// Text through the immediate pass: a cached outlined DrawText on the recording back end (and 50 of them a
// frame, which must allocate nothing), a cold layout of a 200-code-point Chinese paragraph at 600 pixels,
// and 10,000 distinct labels, one each, which must leave both caches within their bounds (memory printed).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/render/ImmediatePass.h"
#include "platform/render/RecordingBackend.h"
#include "platform/render/SoftwareBackend.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextRenderer.h"
#include "support/HeapCounter.h"

namespace {

using namespace PX::Platform;
using PX::Bench::AllocationCount;

// Three of the benchmarks below draw with this one style, so a change to its size or outline moves
// all their figures together.
TextStyle OutlinedStyle() {
  TextStyle style;
  style.size = 24;
  style.effects = TextEffects::Outline;
  style.outlineSize = 2;
  return style;
}

// Walks the sentence by index modulo its length, so the text repeats until it has exactly
// codePoints characters. The sentence has 51, so 200 gives three full passes and the first 47
// characters of a fourth. Zero or a negative count gives an empty string.
std::string ChineseParagraph(int codePoints) {
  const std::u32string source =
      U"侦探推开书房的门，桌上的台灯还亮着。窗外下着小雨，他注意到地毯上有一串湿漉漉的脚印，一直通向书架后面"
      U"。";
  std::string out;
  for (int i = 0; i < codePoints; ++i) {
    char32_t c = source[static_cast<std::size_t>(i) % source.size()];
    std::string bytes;
    // Only the two- and three-byte UTF-8 forms are written here, so the sentence must keep to code
    // points from U+0080 to U+FFFF. ASCII letters or characters beyond U+FFFF would need branches
    // of their own.
    if (c < 0x800) {
      bytes = {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
    } else {
      // The top 4 bits go in the lead byte, then 6 bits in each continuation byte: the full stop
      // U+3002 becomes E3 80 82.
      bytes = {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
               static_cast<char>(0x80 | (c & 0x3F))};
    }
    out += bytes;
  }
  return out;
}

void BM_CachedOutlinedDrawText(benchmark::State& state) {
  RecordingBackend backend;
  TextRenderer text;
  ImmediatePass pass(&backend, text);
  const TextStyle style = OutlinedStyle();
  // Warm: the layout is cached, the entry slot holds its strings.
  for (int i = 0; i < 2; ++i) {
    backend.BeginFrame(Color::Black());
    pass.Begin();
    pass.DrawText({100, 100, 400, 60}, "Examine the bookcase", style);
    pass.End();
  }
  // The starting count is taken here, after the two warm draws, so what they allocate to fill the
  // cache stays out of the result.
  AllocationCount allocations(state, "allocations/iteration", AllocationCount::Per::Iteration);
  for (auto _ : state) {
    backend.BeginFrame(Color::Black());
    pass.Begin();
    pass.DrawText({100, 100, 400, 60}, "Examine the bookcase", style);
    pass.End();
    benchmark::DoNotOptimize(backend.DrawList().data());
  }
}
BENCHMARK(BM_CachedOutlinedDrawText);

void BM_FiftyCachedLabelsAFrame(benchmark::State& state) {
  RecordingBackend backend;
  TextRenderer text;
  ImmediatePass pass(&backend, text);
  const TextStyle style = OutlinedStyle();
  std::vector<std::string> labels;
  // The strings are built before any frame runs; joining them inside the lambda would add its own
  // allocations to the count.
  for (int i = 0; i < 50; ++i) labels.push_back("Use the key on drawer " + std::to_string(i));
  // Warm-up and measurement share this lambda, so the measured frames repeat exactly the labels,
  // rectangles and style that the first two have drawn.
  auto frame = [&] {
    backend.BeginFrame(Color::Black());
    pass.Begin();
    for (int i = 0; i < 50; ++i)
      pass.DrawText({10.f, 12.f * static_cast<float>(i), 500, 24}, labels[static_cast<std::size_t>(i)],
                    style);
    pass.End();
    backend.EndFrame();
    text.EndFrame(&backend);
  };
  frame();
  frame();
  AllocationCount allocations(state, "allocations/frame", AllocationCount::Per::Iteration);
  for (auto _ : state) frame();
}
BENCHMARK(BM_FiftyCachedLabelsAFrame);

void BM_ColdChineseParagraphLayout(benchmark::State& state) {
  // Room for one layout, while the loop alternates between two widths: each request is for the
  // width that was not laid out last.
  TextRenderer text(TextCacheLimits{.layouts = 1});
  TextStyle style;
  style.language = "zh";
  const std::string paragraph = ChineseParagraph(200);
  // Opens the fonts once; every timed layout then misses the cache (a new width each time).
  text.Layout(paragraph, style, 600.f);
  float width = 600.f;
  for (auto _ : state) {
    // The first timed width is 600.25, since 600 was used for the warm-up. Both values are exact
    // in a float, so the equality test is dependable.
    width = width == 600.f ? 600.25f : 600.f;
    const TextLayout& layout = text.Layout(paragraph, style, width);
    benchmark::DoNotOptimize(layout.lines.size());
    // The renderer's end-of-frame work runs between layouts with the clock stopped, so the time
    // reported is for layout alone. The layout reference is read before this point and not after
    // it.
    state.PauseTiming();
    text.EndFrame(nullptr);
    state.ResumeTiming();
  }
  state.counters["lines"] = static_cast<double>(text.Layout(paragraph, style, 600.f).lines.size());
}
BENCHMARK(BM_ColdChineseParagraphLayout)->Unit(benchmark::kMicrosecond);

// Pixels: glyph runs are made, so their cache is exercised too.
void BM_TenThousandDistinctLabels(benchmark::State& state) {
  // Back end, renderer and pass are made inside the iteration, so the caches start empty and the
  // time includes setting them up.
  for (auto _ : state) {
    SoftwareBackend backend({1280, 720});
    TextRenderer text;
    ImmediatePass pass(&backend, text);
    const TextStyle style = OutlinedStyle();
    std::size_t peakLayouts = 0;
    std::size_t peakRuns = 0;
    std::size_t peakMemory = 0;
    for (int frame = 0; frame < 200; ++frame) {
      backend.BeginFrame(Color::Black());
      pass.Begin();
      // Numbers run on from frame to frame, so no label repeats: frame 3, i 7 gives 157, and the
      // last is 199 * 50 + 49 = 9999.
      for (int i = 0; i < 50; ++i)
        pass.DrawText({10, 10, 600, 40}, "Clue number " + std::to_string(frame * 50 + i), style);
      pass.End();
      backend.EndFrame();
      text.EndFrame(&backend);
      // Sampled after EndFrame, so the peaks show what is held from one frame to the next, not how
      // far a cache grows while a frame is being drawn.
      peakLayouts = std::max(peakLayouts, text.LayoutCount());
      peakRuns = std::max(peakRuns, text.GlyphRunCount());
      peakMemory = std::max(peakMemory, text.ApproximateMemory());
    }
    state.counters["layouts(max)"] = static_cast<double>(peakLayouts);
    state.counters["layoutLimit"] = static_cast<double>(text.Limits().layouts);
    state.counters["glyphRuns(max)"] = static_cast<double>(peakRuns);
    state.counters["glyphRunLimit"] = static_cast<double>(text.Limits().glyphRuns);
    state.counters["cacheMiB(max)"] = static_cast<double>(peakMemory) / (1024.0 * 1024.0);
    // Reaching a limit exactly is allowed; only going over it fails. The limits are read from this
    // renderer, so the check has to come before it goes out of scope.
    if (peakLayouts > text.Limits().layouts || peakRuns > text.Limits().glyphRuns)
      state.SkipWithError("a cache outgrew its bound");
  }
}
BENCHMARK(BM_TenThousandDistinctLabels)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
