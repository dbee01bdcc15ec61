// Number and UTF-8 text helpers that run every frame (labels, formula results, caret movement).
// FormatFloat is measured against snprintf("%.9g"), the usual locale-dependent stand-in that still
// writes exponents, so the ratio shows what the plain-decimal layout costs.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/base/NumberText.h"
#include "platform/base/Utf8.h"

namespace {

using namespace PX::Platform;

const std::vector<float> kValues = {0.1f, 1.f / 3.f, 123456.78f, -2.5f, 1e-7f, 42.f, 3.4e38f, 0.001953125f};

void BM_FormatFloat(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    std::string text = FormatFloat(kValues[i++ % kValues.size()]);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_FormatFloat);

void BM_SnprintfReference(benchmark::State& state) {
  std::size_t i = 0;
  char buffer[64];
  for (auto _ : state) {
    int n = std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(kValues[i++ % kValues.size()]));
    std::string text(buffer, static_cast<std::size_t>(n));
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_SnprintfReference);

void BM_ParseFloat(benchmark::State& state) {
  std::vector<std::string> texts;
  for (float v : kValues) texts.push_back(FormatFloat(v));
  std::size_t i = 0;
  for (auto _ : state) {
    float out = 0.f;
    benchmark::DoNotOptimize(ParseFloat(texts[i++ % texts.size()], out));
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_ParseFloat);

void BM_Utf8CountCodePoints(benchmark::State& state) {
  std::string text;
  while (text.size() < 4096) text += "The detective said: 你好，世界! ";
  for (auto _ : state) benchmark::DoNotOptimize(Utf8::CountCodePoints(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_Utf8CountCodePoints);

}  // namespace

BENCHMARK_MAIN();
