/*
 * Builds the engine's parts, opens a back end for the chosen render mode and drives the frame
 * loop. Both frame functions poll input and advance the clock, then share StartFrame, RunSteps and
 * Draw, so window and headless runs differ only in where time and input come from. The constructor
 * leaves the engine without a back end; frames can still run then, but no sprites are drawn. Quit
 * requests are latched and end the loop between frames, never within one.
 */
#include "platform/app/Engine.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/base/Log.h"
#include "platform/base/Runtime.h"
#include "platform/data/DataLoader.h"
#include "platform/data/DataReport.h"
#include "platform/data/GameData.h"
#include "platform/data/SceneLoader.h"
#include "platform/input/InputSource.h"
#include "platform/input/SdlInputSource.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/FontSets.h"
#include "platform/render/ImmediatePass.h"
#include "platform/render/PngFile.h"
#include "platform/render/RecordingBackend.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/SoftwareBackend.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/WindowBackend.h"
#include "platform/time/SteadyRealTimeSource.h"

namespace PX::Platform {

namespace {
// A stalled frame (a debugger, a slow disk) counts as at most this long, so the fixed steps catch up
// without spiralling.
constexpr double kMaxFrameSeconds = 0.25;
constexpr double kWindowFrameSeconds = 1.0 / 60.0;

// Headless runs have no input of their own.
class NoInput final : public InputSource {
 protected:
  void Collect(InputFrame&) override {}
};
}  // namespace

// Members are initialised in the order the header declares them, and this list relies on it: the
// scheduler takes the clock, the loader takes the data, the scene loader takes the world and the
// loader, and the immediate pass takes the text renderer. Moving a declaration could hand out
// something not yet built.
Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      scheduler_(clock_),
      rng_(config_.seed),
      data_(std::make_unique<GameData>(config_.dataRoot)),
      loader_(std::make_unique<DataLoader>(*data_, Runtime::Current().Types())),
      scenes_(std::make_unique<SceneLoader>(world_, *loader_)),
      text_(std::make_unique<TextRenderer>()),
      immediate_(std::make_unique<ImmediatePass>(nullptr, *text_)),
      inputSource_(std::make_unique<NoInput>()) {
  text_->Fonts().SetDataRoot(config_.dataRoot);
  // The font sets file is optional, and sets that fail to load are dropped.
  if (data_->Exists(FontSets::kFile)) {
    FontSets sets;
    if (loader_->LoadRecord(FontSets::kFile, sets)) text_->Fonts().SetFontSets(std::move(sets));
  }
  world_.SetEngine(this);
  world_.SetObjectFactory(loader_.get());
  // Stops the routines of a destroyed owner, so that none is resumed after its owner has gone.
  world_.AddDestroyListener([this](RefBase owner) { scheduler_.StopAll(owner); });
  LoadNamedInputs();
}

void Engine::LoadNamedInputs() {
  constexpr const char* kFile = "input.json";
  if (!data_->Exists(kFile)) return;  // every name undefined
  std::optional<std::string> text = data_->ReadText(kFile);
  DataReport report(DataMode::Play);
  if (!text) {
    report.Error(kFile, "", "cannot be read; no named buttons or axes are defined");
    return;
  }
  namedInputs_ = InputMap::Parse(*text, kFile, report);
}

// Members go in reverse order: the scheduler's routines (which may hold scene objects) before the world.
Engine::~Engine() = default;

// The back end is made first because the sprite renderer is built on it. When the window fails to
// open, the function leaves before changing any member.
bool Engine::Open() {
  switch (config_.render) {
    case RenderMode::Window: {
      WindowOptions options;
      options.title = config_.title;
      options.size = config_.screen;
      auto window = WindowBackend::Open(options);
      if (!window) return false;
      backend_ = std::move(window);
      // Replaces any source set earlier, so a scripted source for a window run must be set after
      // Open. The other modes keep the source they have.
      inputSource_ = std::make_unique<SdlInputSource>(config_.screen);
      clock_.SetRealTimeSource(std::make_unique<SteadyRealTimeSource>());
      break;
    }
    case RenderMode::Software:
      backend_ = std::make_unique<SoftwareBackend>(config_.screen);
      break;
    case RenderMode::Recording:
      backend_ = std::make_unique<RecordingBackend>(config_.screen);
      break;
  }
  renderer_ = std::make_unique<Renderer2D>(*backend_);
  renderer_->SetAssetRoot(config_.dataRoot);
  text_->ReleaseGlyphs(nullptr);
  immediate_->SetBackend(backend_.get());
  return true;
}

PixelSize Engine::ScreenSize() const {
  return backend_ ? backend_->ScreenSize() : config_.screen;
}

void Engine::SetInputSource(std::unique_ptr<InputSource> source) {
  // Null becomes the empty source, so inputSource_ can be used everywhere without a check.
  inputSource_ = source ? std::move(source) : std::make_unique<NoInput>();
}

void Engine::SetTextInput(bool on) {
  inputSource_->SetTextInput(on);
}

bool Engine::IsScreenKeyboardShown() const {
  return inputSource_->IsScreenKeyboardShown();
}

void Engine::SetCursorLocked(bool locked) {
  inputSource_->SetCursorLocked(locked);
}

void Engine::SetSystemCursorVisible(bool visible) {
  inputSource_->SetSystemCursorVisible(visible);
}

void Engine::RunFrame(Ticks ticks) {
  inputSource_->Poll(input_);  // 1
  // Only ever set, not copied, so a later frame without a quit event does not cancel the request.
  if (input_.QuitRequested()) quitRequested_ = true;
  clock_.Advance(ticks);  // 2
  StartFrame();
}

void Engine::RunFrameSeconds(double seconds) {
  inputSource_->Poll(input_);
  if (input_.QuitRequested()) quitRequested_ = true;
  // A two-second stall advances the clock by 0.25 seconds, and a negative duration by nothing.
  clock_.AdvanceSeconds(std::clamp(seconds, 0.0, kMaxFrameSeconds));
  StartFrame();
}

void Engine::StartFrame() {
  // The frame time is stamped before the listener runs, so the listener sees complete input; the
  // named buttons are updated after it, from the same input.
  input_.SetFrameTime(clock_.UnscaledTime());
  if (frameListener_) frameListener_(input_, clock_);
  namedInputs_.Update(input_, clock_.UnscaledDeltaTime());
  RunSteps();
}

void Engine::RunSteps() {
  // A frame may run this loop several times or not at all, depending on how much time the clock
  // has gathered. Work that must happen once per frame belongs below it.
  while (clock_.ConsumeFixedStep()) {  // 3
    world_.RunFixedTicks();
    world_.Physics().Step();  // trigger Entered, Stayed and Exited
    scheduler_.ResumeFixedStep();
  }
  scenes_->ActivateFinishedLoads();  // 4
  // Comes after the finished loads are activated, so that hooks pending from those scenes can run
  // before this frame's ticks.
  world_.RunPendingStarts();
  world_.RunTicks();  // 5
  scheduler_.ResumeFrame();
  world_.RunLateTicks();  // 6
  Draw();
}

// Draw hooks, frame-end waiters and deferred destroys run even without a back end, so game logic
// placed there does not depend on Open.
void Engine::Draw() {
  if (backend_) {
    backend_->BeginFrame(Color::Black());
    renderer_->Draw(world_);
  }
  immediate_->Begin();
  world_.RunDraws();
  immediate_->End();
  scheduler_.ResumeFrameEnd();
  if (backend_ && !screenshotPath_.empty()) {
    // Taken after the immediate pass has ended and before the back end ends its frame, so the
    // picture includes what the Draw hooks drew. The path is then cleared, making each request
    // good for one attempt, whether or not it succeeds.
    SaveScreenshotNow(screenshotPath_);
    screenshotPath_.clear();
  }
  world_.FlushDestroys();  // 7
  if (backend_) backend_->EndFrame();
  text_->EndFrame(backend_.get());
}

void Engine::AddStateHashPart(std::string name, StateHashPart part) {
  // A part of the same name is replaced where it stands, which keeps the hashing order; appending
  // it anew would move it behind the others.
  for (auto& [existing, fn] : stateHashParts_)
    if (existing == name) {
      fn = std::move(part);
      return;
    }
  stateHashParts_.emplace_back(std::move(name), std::move(part));
}

namespace {

void HashObject(StateHasher& h, const Object& o) {
  h.Add(o.Name());
  h.Add(o.IsActiveSelf());
  h.Add(o.Layer());
  const Transform& t = o.GetTransform();
  const Vector3 p = t.LocalPosition(), s = t.LocalScale();
  const Quaternion r = t.LocalRotation();
  for (float f : {p.x, p.y, p.z, r.x, r.y, r.z, r.w, s.x, s.y, s.z}) h.Add(f);
}

void HashScene(StateHasher& h, Scene& scene) {
  h.Add(scene.Name());
  h.Add(scene.BuildIndex());
  for (Object* o : scene.Objects()) HashObject(h, *o);
}

}  // namespace

// Two runs can be compared only if both added the same parts in the same order. Each part's name
// is hashed ahead of its data.
std::uint64_t Engine::StateHash() {
  StateHasher h;
  h.Add(clock_.FrameCount());
  h.Add(static_cast<std::int64_t>(clock_.UnscaledTicks()));
  h.Add(static_cast<std::int64_t>(clock_.GameSubTicks()));
  h.Add(clock_.TimeScale());
  h.Add(rng_.State().state);
  h.Add(rng_.State().increment);
  Scene* active = world_.ActiveScene();
  h.Add(active ? active->Name() : std::string_view("(none)"));
  for (Scene* scene : world_.Scenes()) HashScene(h, *scene);
  HashScene(h, world_.PersistentSet());
  for (auto& [name, part] : stateHashParts_) {
    h.Add(name);
    part(h);
  }
  return h.Value();
}

bool Engine::SaveScreenshotNow(const std::string& path) {
  // Also taken before Open, when there is no back end to read from.
  if (!backend_ || config_.render == RenderMode::Recording) {
    Log::Warning("No screenshot: the recording back end keeps no pixels.");
    return false;
  }
  std::error_code ec;
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // A bare file name has no parent, so nothing is created for it. An error here is not reported by
  // itself; the result of SavePng decides what is returned.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  bool ok = SavePng(backend_->ReadPixels(), path);
  if (ok) Log::Info("Screenshot written to " + path);
  return ok;
}

int Engine::Run(std::int64_t maxFrames) {
  using clock = std::chrono::steady_clock;
  auto last = clock::now();
  // A negative limit means no limit, and 0 runs no frame at all.
  for (std::int64_t frame = 0; !quitRequested_ && (maxFrames < 0 || frame < maxFrames); ++frame) {
    if (IsHeadless()) {
      // Headless frames take a fixed number of ticks and never sleep, so they run as fast as the
      // machine allows while game time moves in equal steps.
      RunFrame(kHeadlessFrameTicks);
      continue;
    }
    auto now = clock::now();
    // Measured from the start of the previous frame, so it includes that frame's work and its
    // sleep. The first frame measures almost nothing.
    double seconds = std::chrono::duration<double>(now - last).count();
    last = now;
    RunFrameSeconds(seconds);
    // Vsync usually paces the loop; without it, do not spin faster than 60 Hz.
    auto spent = clock::now() - now;
    auto budget = std::chrono::duration<double>(kWindowFrameSeconds);
    // A frame that took 10 ms sleeps for about 6.7 ms of its 16.7 ms budget; one that took longer
    // does not sleep.
    if (spent < budget) std::this_thread::sleep_for(budget - spent);
  }
  return 0;
}

}  // namespace PX::Platform
