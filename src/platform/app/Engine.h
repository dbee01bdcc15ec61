#pragma once
// The engine: owns the world, the clock, the scheduler, the random generator, the designers' data, the
// renderer and the input source, and runs one frame in a fixed order, the same in a window and headless:
//   1. the input source fills this frame's InputFrame
//   2. the clock advances
//   3. fixed steps while the accumulator holds one: FixedTick hooks, trigger contacts, NextFixedStep waiters
//   4. finished scene loads are started; pending Started hooks run
//   5. Tick hooks, then due waiters (NextFrame, GameSeconds, RealSeconds, Until)
//   6. LateTick hooks; drawing (sprites per camera, then the Draw hooks' immediate pass); FrameEnd waiters;
//      screen capture
//   7. deferred destroys; present

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/OperatingSystem.h"
#include "platform/app/StateHasher.h"
#include "platform/input/InputFrame.h"
#include "platform/input/InputMap.h"
#include "platform/render/PixelSize.h"
#include "platform/time/Clock.h"
#include "platform/time/Rng.h"
#include "platform/time/Scheduler.h"
#include "platform/world/World.h"

namespace PX::Platform {

class DataLoader;
class GameData;
class ImmediatePass;
class TextRenderer;
class InputSource;
class RenderBackend;
class Renderer2D;
class SceneLoader;

enum class RenderMode {
  Window,     // an SDL window on the display
  Software,   // headless, with pixels for screenshots
  Recording,  // headless, keeping only the draw list (tests)
};

struct EngineConfig {
  std::string dataRoot = "data/demo";
  RenderMode render = RenderMode::Recording;
  PixelSize screen{1280, 720};
  std::string title = "Pennatrix";
  std::uint64_t seed = 1;
  // What the game is told it runs on; headless runs are the build's desktop unless told otherwise.
  OperatingSystem operatingSystem = BuildOperatingSystem();
};

class Engine {
 public:
  // Ticks of one headless frame (60 Hz).
  static constexpr Ticks kHeadlessFrameTicks = 5;

  explicit Engine(EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Opens the render back end; false (logged) when a window cannot be opened.
  bool Open();
  bool IsHeadless() const { return config_.render != RenderMode::Window; }
  const EngineConfig& Config() const { return config_; }

  World& GetWorld() { return world_; }
  Clock& GetClock() { return clock_; }
  Scheduler& GetScheduler() { return scheduler_; }
  Rng& GetRng() { return rng_; }
  GameData& Data() { return *data_; }
  DataLoader& Loader() { return *loader_; }
  SceneLoader& Scenes() { return *scenes_; }
  // The back end and the sprite renderer exist once Open has succeeded: null before (or after a failed
  // Open), so a caller that may run before it checks.
  RenderBackend* Backend() { return backend_.get(); }
  Renderer2D* Renderer() { return renderer_.get(); }
  // What components' Draw hooks draw with (screen pixels from the top left), and the text behind it.
  // There from the start: before Open it collects draws and shows nothing.
  ImmediatePass& Immediate() { return *immediate_; }
  TextRenderer& Text() { return *text_; }
  const InputFrame& Input() const { return input_; }
  // The named buttons and axes of the game's input.json, read each frame after the input source.
  const InputMap& NamedInputs() const { return namedInputs_; }
  PixelSize ScreenSize() const;

  // Replaces the input source (tests and replays script their input).
  void SetInputSource(std::unique_ptr<InputSource> source);
  // What the game asks of the input device: text input (and a phone's on-screen keyboard), the cursor
  // lock, the system cursor. Headless, scripted and replayed input ignore them.
  void SetTextInput(bool on);
  bool IsScreenKeyboardShown() const;
  void SetCursorLocked(bool locked);
  void SetSystemCursorVisible(bool visible);

  // Called as each frame starts, once its input is read and its clock advanced (a session recorder
  // writes the frame down); one listener, an empty function removes it.
  using FrameListener = std::function<void(const InputFrame&, const Clock&)>;
  void SetFrameListener(FrameListener listener) { frameListener_ = std::move(listener); }

  // One frame of `ticks` unscaled ticks (headless), or of a measured duration (window).
  void RunFrame(Ticks ticks);
  void RunFrameSeconds(double seconds);

  // Runs frames until quit (window close, RequestQuit) or, when maxFrames >= 0, that many frames.
  // Headless frames are a fixed 60 Hz step; window frames follow the wall clock.
  int Run(std::int64_t maxFrames = -1);
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  // --- State hash (replays and tours compare it) ---
  // The engine hashes the frame count, ticks, time scale, random generator, the scenes and every object in
  // find order (name, active flag, layer, transform bits); each layer above adds its own part, hashed after
  // those in the order added. Adding a part of a name already added replaces it.
  using StateHashPart = std::function<void(StateHasher&)>;
  void AddStateHashPart(std::string name, StateHashPart part);
  std::uint64_t StateHash();

  // Writes this frame's picture as PNG when it is drawn (software and window modes).
  void RequestScreenshot(std::string path) { screenshotPath_ = std::move(path); }
  bool SaveScreenshotNow(const std::string& path);

 private:
  void StartFrame();
  void RunSteps();
  void LoadNamedInputs();
  void Draw();

  EngineConfig config_;
  World world_;
  Clock clock_;
  Scheduler scheduler_;
  Rng rng_;
  std::unique_ptr<GameData> data_;
  std::unique_ptr<DataLoader> loader_;
  std::unique_ptr<SceneLoader> scenes_;
  std::unique_ptr<RenderBackend> backend_;
  std::unique_ptr<Renderer2D> renderer_;
  std::unique_ptr<TextRenderer> text_;
  std::unique_ptr<ImmediatePass> immediate_;
  std::unique_ptr<InputSource> inputSource_;
  InputFrame input_;
  InputMap namedInputs_;
  FrameListener frameListener_;
  std::string screenshotPath_;
  std::vector<std::pair<std::string, StateHashPart>> stateHashParts_;
  bool quitRequested_ = false;
};

}  // namespace PX::Platform
