// Speech and translation: preparing a line's text, scrolling twenty lines in one frame, looking up a
// translation, and importing a large Legacy translation file. "allocs" counts heap allocations inside
// the measured loop (support/HeapCounter); the scrolling lines' target is 0 once their buffers have grown.
// Targets: InitSpeech under 20 us, the 20 lines under 20 us, GetTranslation under 100 ns, the import of
// 10,000 rows under 30 ms.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "px/speech/RuntimeLanguages.h"
#include "px/speech/Speech.h"
#include "px/speech/SpeechManager.h"
#include "support/HeapCounter.h"

namespace {

using PX::Bench::AllocationCount;

// 300 code points, mixed Chinese and English, with 10 tokens.
std::string LongLine() {
  std::string text;
  for (int i = 0; i < 10; ++i) {
    text += "放大镜一照，签名就露了馅——是照着描的。";  // 20 code points
    text += "Under glass.";                            // 12
    text += i % 2 ? "[wait:0.5]" : "[continue]";
  }
  return text;  // 320 code points shown, 10 tokens
}

void BM_InitSpeech300CodePoints10Tokens(benchmark::State& state) {
  PX::SpeechManager settings;
  std::string text = LongLine();
  PX::Speech speech({}, text, 1, false, true, false, settings, {"b", "i", "size=", "color="}, {}, false, 1);
  for (auto _ : state) {
    speech.InitSpeech(text, true);
    benchmark::DoNotOptimize(speech.displayText.data());
  }
}
BENCHMARK(BM_InitSpeech300CodePoints10Tokens);

void BM_Scroll20LinesOneFrame(benchmark::State& state) {
  PX::SpeechManager settings;
  settings.scrollNarration = true;
  settings.textScrollSpeed = 1e-3f;  // slow enough that no line finishes while measured
  std::string text = LongLine();
  std::vector<std::unique_ptr<PX::Speech>> lines;
  for (int i = 0; i < 20; ++i) {
    lines.push_back(std::make_unique<PX::Speech>(PX::Platform::Ref<PX::Char>(), text, i, false, true, false,
                                                 settings, std::vector<std::string>{"b", "i"},
                                                 std::vector<std::string>{}, false, i + 1));
    lines.back()->InitSpeech(text, true);
  }
  PX::SpeechContext context;
  for (auto& line : lines) line->UpdateDisplay(1.f / 60.f, context);  // buffers grow here
  AllocationCount allocations(state, "allocs", AllocationCount::Per::Iteration);
  for (auto _ : state) {
    for (auto& line : lines) line->UpdateDisplay(1.f / 60.f, context);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Scroll20LinesOneFrame);

void BM_GetTranslation(benchmark::State& state) {
  PX::RuntimeLanguages languages;
  for (int id = 0; id < 1000; ++id) {
    PX::SpeechLine& line = languages.speechLinesDictionary[id];
    line.lineID = id;
    line.text = "Someone's been in here.";
    line.translationText = {"有人来过。"};
  }
  const std::string original = "Someone's been in here.";
  int id = 0;
  for (auto _ : state) {
    std::string text = languages.GetTranslation(original, id, 1);
    benchmark::DoNotOptimize(text.data());
    id = (id + 7) % 1000;
  }
}
BENCHMARK(BM_GetTranslation);

void BM_Import10000LegacyRows(benchmark::State& state) {
  std::string file = "ID|Text|CH\n";
  for (int id = 0; id < 10000; ++id)
    file += std::to_string(id) + "|Someone's been in here, again.|有人来过。我走的时候，抽屉是关着的。\n";
  PX::RuntimeLanguages languages;
  languages.languages = {"EN", "CH"};
  languages.languageIsRightToLeft = {0, 0};
  for (int id = 0; id < 10000; ++id) languages.speechLinesDictionary[id].lineID = id;
  PX::Platform::LogCapture quiet;
  for (auto _ : state) {
    bool read = languages.ImportRuntimeTranslation(file, "zh.csv", "CH", 2, false, false);
    benchmark::DoNotOptimize(read);
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Import10000LegacyRows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
