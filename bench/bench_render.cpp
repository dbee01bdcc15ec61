// One frame of world drawing: finding the cameras and sprites, placing and sorting the sprites, and
// handing the back end its quads. Each renderer figure has a reference that feeds the same back end the
// same number of ready-made quads, so the ratio shows what the renderer adds on top of the back end.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RecordingBackend.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/SoftwareBackend.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/world/Transform.h"
#include "platform/world/World.h"

namespace {

using namespace PX::Platform;

constexpr PixelSize kScreen{1280, 720};

// A 64x64 image in a folder of the benchmark's own.
class SpriteImage {
 public:
  SpriteImage()
      : folder_(std::filesystem::temp_directory_path() / ("px-bench-render-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(folder_);
    SoftwareBackend canvas({64, 64});
    canvas.BeginFrame({0.8f, 0.5f, 0.2f, 1.f});
    canvas.SavePng((folder_ / "sprite.png").string());
  }
  ~SpriteImage() { std::filesystem::remove_all(folder_); }
  std::string Folder() const { return folder_.string(); }

 private:
  std::filesystem::path folder_;
};

const SpriteImage& Image() {
  static const SpriteImage image;
  return image;
}

// `count` sprites spread over the view on three sorting layers with mixed orders.
void BuildScene(World& world, int count) {
  auto* camera = world.CreateObject("Camera").AddComponent<Camera>();
  camera->orthographicSize = 3.6f;
  const char* layers[] = {"Background", "Default", "Foreground"};
  for (int i = 0; i < count; ++i) {
    Object& o = world.CreateObject("Sprite" + std::to_string(i));
    o.GetTransform().SetPosition({static_cast<float>(i % 12) - 6.f, static_cast<float>(i % 7) - 3.f});
    auto* sprite = o.AddComponent<SpriteRenderer>();
    sprite->sprite = "sprite.png";
    sprite->sortingLayer = layers[i % 3];
    sprite->sortingOrder = (i * 7919) % 23;
  }
}

template <class Backend>
void DrawWorld(benchmark::State& state, Backend& backend) {
  World world;
  BuildScene(world, static_cast<int>(state.range(0)));
  Renderer2D renderer(backend);
  renderer.SetAssetRoot(Image().Folder());
  renderer.SetSortingLayers({"Background", "Default", "Foreground"});
  for (auto _ : state) {
    backend.BeginFrame(Color::Black());
    renderer.Draw(world);
    backend.EndFrame();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

template <class Backend>
void DrawBareQuads(benchmark::State& state, Backend& backend) {
  const Texture* texture = backend.LoadTexture(Image().Folder() + "/sprite.png", "sprite.png");
  auto count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    backend.BeginFrame(Color::Black());
    backend.FillRect({0, 0, 1280, 720}, Color::Black());
    for (int i = 0; i < count; ++i) {
      TexturedQuad quad;
      quad.texture = texture;
      quad.dest = {static_cast<float>(i % 12) * 100.f, static_cast<float>(i % 7) * 100.f, 64.f, 64.f};
      quad.label = "Sprite";
      backend.DrawQuad(quad);
    }
    backend.EndFrame();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Renderer2DRecording(benchmark::State& state) {
  RecordingBackend backend(kScreen);
  DrawWorld(state, backend);
}
BENCHMARK(BM_Renderer2DRecording)->Arg(100)->Arg(1000);

void BM_RecordingBareQuadsReference(benchmark::State& state) {
  RecordingBackend backend(kScreen);
  DrawBareQuads(state, backend);
}
BENCHMARK(BM_RecordingBareQuadsReference)->Arg(100)->Arg(1000);

void BM_Renderer2DSoftware(benchmark::State& state) {
  SoftwareBackend backend(kScreen);
  DrawWorld(state, backend);
}
BENCHMARK(BM_Renderer2DSoftware)->Arg(100)->Arg(1000);

void BM_SoftwareBareQuadsReference(benchmark::State& state) {
  SoftwareBackend backend(kScreen);
  DrawBareQuads(state, backend);
}
BENCHMARK(BM_SoftwareBareQuadsReference)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
