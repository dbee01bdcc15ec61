// Plays a game's data: in a window when there is a display, otherwise headless. Headless, it plays the
// data's own tour (tours/<first scene>.tour), printing a line per step and writing a picture after each
// into out/tour/; with --frames, or for data without a tour, it runs that many frames without input,
// printing its progress and writing screenshots (the first frame, one each minute of play, and the last).
// --record writes the session down frame by frame; --replay plays such a record again headless.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "TerminalLog.h"
#include "game/GameTypes.h"
#include "platform/app/Engine.h"
#include "platform/app/SessionRecord.h"
#include "platform/base/Log.h"
#include "platform/base/NumberText.h"
#include "platform/base/Runtime.h"
#include "platform/data/GameData.h"
#include "platform/data/SceneLoader.h"
#include "platform/input/ReplayInputSource.h"
#include "platform/time/ScriptedRealTimeSource.h"
#include "px/core/KickStarter.h"
#include "px/core/SettingsManager.h"
#include "px/core/StateHashParts.h"
#include "px/core/TourPlayer.h"
#include "px/scenes/LiveReload.h"
#include "px/scripting/ActionTrace.h"
#include "px/speech/SpeechManager.h"

namespace {

using namespace PX::Platform;

struct Options {
  std::string data;
  bool headless = false;
  std::int64_t frames = -1;
  std::string screenshot;
  std::uint64_t seed = 1;
  std::string language;  // name, tag or index; empty: the game's default
  bool fullLog = false;
  bool trace = false;
  bool strict = false;
  bool watch = false;          // reload the scene in play when a data file changes
  bool hash = false;           // print the state hash last
  std::int64_t hashEvery = 0;  // and every N frames
  std::string tour;            // a tour to play headless
  bool updateHashes = false;   // rewrite the tour's expected hashes
  std::string record;          // write the session here
  std::string replay;          // play this recorded session headless
};

constexpr std::int64_t kDefaultHeadlessFrames = 300;  // five seconds at 60 Hz
constexpr const char* kDefaultScreenshot = "out/pennatrix-headless.png";
constexpr const char* kTourScreenshots = "out/tour";
constexpr std::int64_t kFramesPerProgressLine = 60;
constexpr std::int64_t kFramesPerScreenshot = 3600;
constexpr double kWatchSeconds = 0.25;  // how often --watch looks at the data files

// Where the autoplay's intermediate pictures go: beside the last frame's, numbered by frame.
std::string StepScreenshot(const std::string& last, std::int64_t frame) {
  std::filesystem::path path(last);
  std::string stem = path.stem().string() + "-" + std::to_string(frame);
  return (path.parent_path() / (stem + path.extension().string())).string();
}

void PrintHelp() {
  std::fputs(
      "usage: pennatrix [--data DIR] [--headless] [--frames N] [--screenshot FILE] [--seed S]\n"
      "                 [--log line|full] [--trace] [--strict] [--watch] [--hash] [--hash-every N]\n"
      "                 [--tour FILE [--update-hashes]] [--record FILE | --replay FILE] [--language X]\n"
      "  --data DIR         the game's data folder (default: the demo chapter, data/demo)\n"
      "  --headless         no window: a fixed 60 Hz step, no devices (the default without a display)\n"
      "  --frames N         stop after N frames; headless, play N frames without input instead of the\n"
      "                     data's tour (tours/<first scene>.tour; without one, 300 frames)\n"
      "  --screenshot FILE  write the last frame as a PNG (headless default: out/pennatrix-headless.png)\n"
      "  --seed S           seed of the random generator (default 1)\n"
      "  --language X       the text language: a name, a language tag or an index, in any case (\"zh\" finds "
      "\"zh-Hans\")\n"
      "  --log line|full    each log message on one line with frame and time (default), or in full\n"
      "  --trace            log each action as it starts and the ending it takes\n"
      "  --strict           stop with exit status 1 at the first data error or warning\n"
      "  --watch            when a data file changes, reload the scene in play from its start\n"
      "  --hash             print the state hash last (\"state hash: <16 hex>\")\n"
      "  --hash-every N     print it every N frames as well (implies --hash)\n"
      "  --tour FILE        play a tour (steps a player takes, one a line) headless; exit 1 when it fails\n"
      "  --update-hashes    with --tour: write the hashes the run reaches into its 'expect hash' lines\n"
      "  --record FILE      write the session down (header, then each frame's time and input) to FILE\n"
      "  --replay FILE      play a recorded session headless, with its seed, screen, times and input\n"
      "  --help             this text\n",
      stdout);
}

std::string DefaultDataFolder() {
  if (std::filesystem::is_directory("data/demo")) return "data/demo";
  return std::string(PX_SOURCE_DIR) + "/data/demo";
}

// Returns nothing when the program should exit (help, or bad arguments: then exitCode says how).
std::optional<Options> ParseArguments(int argc, char** argv, int& exitCode) {
  Options o;
  o.data = DefaultDataFolder();
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&](const char* name) -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "pennatrix: %s needs a value\n", name);
        return nullptr;
      }
      return argv[++i];
    };
    if (arg == "--help" || arg == "-h") {
      PrintHelp();
      exitCode = 0;
      return std::nullopt;
    }
    if (arg == "--headless") {
      o.headless = true;
      continue;
    }
    if (arg == "--trace" || arg == "--strict" || arg == "--watch") {
      (arg == "--trace" ? o.trace : arg == "--strict" ? o.strict : o.watch) = true;
      continue;
    }
    const char* v = nullptr;
    if (arg == "--data" && (v = value("--data"))) {
      o.data = v;
    } else if (arg == "--screenshot" && (v = value("--screenshot"))) {
      o.screenshot = v;
    } else if (arg == "--frames" && (v = value("--frames"))) {
      std::int64_t n = 0;
      if (!ParseInt64(v, n) || n < 0) {
        std::fprintf(stderr, "pennatrix: --frames takes a whole number of frames, not '%s'\n", v);
        exitCode = 2;
        return std::nullopt;
      }
      o.frames = n;
    } else if (arg == "--language" && (v = value("--language"))) {
      o.language = v;
    } else if (arg == "--tour" && (v = value("--tour"))) {
      o.tour = v;
      o.headless = true;
    } else if (arg == "--record" && (v = value("--record"))) {
      o.record = v;
    } else if (arg == "--replay" && (v = value("--replay"))) {
      o.replay = v;
      o.headless = true;
    } else if (arg == "--update-hashes") {
      o.updateHashes = true;
    } else if (arg == "--log" && (v = value("--log"))) {
      if (std::strcmp(v, "full") != 0 && std::strcmp(v, "line") != 0) {
        std::fprintf(stderr, "pennatrix: --log takes 'line' or 'full', not '%s'\n", v);
        exitCode = 2;
        return std::nullopt;
      }
      o.fullLog = std::strcmp(v, "full") == 0;
    } else if (arg == "--hash") {
      o.hash = true;
    } else if (arg == "--hash-every" && (v = value("--hash-every"))) {
      char* end = nullptr;
      long long n = std::strtoll(v, &end, 10);
      if (!*v || *end || n < 1) {
        std::fprintf(stderr, "pennatrix: --hash-every takes a whole number of frames above 0, not '%s'\n", v);
        exitCode = 2;
        return std::nullopt;
      }
      o.hashEvery = n;
      o.hash = true;
    } else if (arg == "--seed" && (v = value("--seed"))) {
      std::int64_t n = 0;
      if (!ParseInt64(v, n) || n < 0) {
        std::fprintf(stderr, "pennatrix: --seed takes a whole number from 0 up, not '%s'\n", v);
        exitCode = 2;
        return std::nullopt;
      }
      o.seed = static_cast<std::uint64_t>(n);
    } else {
      if (!v) std::fprintf(stderr, "pennatrix: unknown option '%s' (see --help)\n", arg.c_str());
      exitCode = 2;
      return std::nullopt;
    }
  }
  if (!o.replay.empty() && (!o.record.empty() || !o.tour.empty())) {
    std::fprintf(stderr,
                 "pennatrix: --replay plays a record alone; it does not go with --record or --tour\n");
    exitCode = 2;
    return std::nullopt;
  }
  return o;
}

// Makes the named language the one the game starts in; false (with the languages listed) when the game
// has no such language.
bool ChooseStartLanguage(const std::string& wanted) {
  const PX::SpeechManager* speech = PX::KickStarter::speechManager();
  PX::SettingsManager* settings = PX::KickStarter::settingsManagerForRun();
  int index = speech ? speech->FindLanguage(wanted) : -1;
  if (index >= 0 && settings) {
    settings->defaultLanguage = index;
    return true;
  }
  std::fprintf(stderr, "pennatrix: the game has no language '%s'; its languages are:\n", wanted.c_str());
  if (speech)
    for (std::size_t i = 0; i < speech->languages.size(); ++i)
      std::fprintf(stderr, "  %zu  %s  %s\n", i, speech->languages[i].c_str(),
                   speech->LanguageCode(static_cast<int>(i)).c_str());
  return false;
}

// Reads the --replay file; nothing (every error printed) when it cannot be played.
std::optional<SessionRecord> ReadReplay(const Options& options) {
  SessionReading reading = ReadSessionFile(options.replay);
  for (const std::string& e : reading.errors) std::fprintf(stderr, "pennatrix: %s\n", e.c_str());
  for (const std::string& w : reading.warnings) Log::Warning(w);
  return std::move(reading.record);
}

// What a recording's header says: this program, the data, and how the run starts.
SessionRecord RecordHeader(const Options& options, const EngineConfig& config) {
  SessionRecord header;
  header.program = std::string("Pennatrix ") + PX_VERSION;
  header.dataFingerprint = DataFingerprint(options.data);
  header.seed = config.seed;
  header.screen = config.screen;
  header.operatingSystem = config.operatingSystem;
  header.language = options.language;
  char date[32] = {};
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%SZ", &utc);
  header.date = date;
  return header;
}

bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

void PrintEveryHash(Engine& engine, const Options& options, std::int64_t frame) {
  if (options.hashEvery > 0 && frame % options.hashEvery == 0)
    std::printf("state hash at frame %lld: %s\n", static_cast<long long>(frame),
                StateHasher::Hex(engine.StateHash()).c_str());
}

// The last line of the run's output, so scripts can take it with `tail -1`.
void PrintFinalHash(Engine& engine, const Options& options) {
  if (!options.hash) return;
  std::printf("state hash: %s\n", StateHasher::Hex(engine.StateHash()).c_str());
  std::fflush(stdout);
}

// Plays the tour and reports each step; a failed step is named and ends the run with status 1.
int RunTour(Engine& engine, const Options& options, const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "pennatrix: cannot read the tour %s\n", file.c_str());
    return 2;
  }
  std::stringstream text;
  text << in.rdbuf();
  PX::TourPlayer tour(file, text.str());
  // Headless with pixels, each step leaves its picture.
  if (engine.Config().render == RenderMode::Software) tour.SetScreenshotFolder(kTourScreenshots);
  PX::TourResult result = tour.Play(engine, options.updateHashes,
                                    [](const std::string& line) { std::printf("%s\n", line.c_str()); });
  if (PX::TerminalLog::StrictFailed()) {
    // The strict stop was the run's last word: no hashes are written back and the tour has not passed.
    PrintFinalHash(engine, options);
    return 1;
  }
  if (!result.ok) {
    std::fprintf(stderr, "pennatrix: tour failed: %s\n", result.failure.c_str());
    PrintFinalHash(engine, options);
    return 1;
  }
  if (options.updateHashes) {
    std::string temp = file + ".tmp";
    {
      std::ofstream out(temp, std::ios::binary | std::ios::trunc);
      for (const std::string& line : result.lines) out << line << "\n";
      if (!out) {
        std::fprintf(stderr, "pennatrix: cannot write %s\n", temp.c_str());
        return 2;
      }
    }
    std::filesystem::rename(temp, file);
    std::printf("pennatrix: expected hashes of %s updated\n", file.c_str());
  }
  std::printf("pennatrix: tour passed\n");
  PrintFinalHash(engine, options);
  return 0;
}

int RunHeadless(Engine& engine, const Options& options) {
  std::int64_t frames = options.frames >= 0 ? options.frames : kDefaultHeadlessFrames;
  std::string screenshot = options.screenshot.empty() ? kDefaultScreenshot : options.screenshot;
  std::printf("pennatrix: headless autoplay of %s, %lld frames\n", options.data.c_str(),
              static_cast<long long>(frames));
  for (std::int64_t frame = 1; frame <= frames && !engine.QuitRequested(); ++frame) {
    if (frame == frames)
      engine.RequestScreenshot(screenshot);
    else if (frame == 1 || frame % kFramesPerScreenshot == 0)
      engine.RequestScreenshot(StepScreenshot(screenshot, frame));
    engine.RunFrame(Engine::kHeadlessFrameTicks);
    PrintEveryHash(engine, options, frame);
    if (PX::TerminalLog::StrictFailed()) break;
    if (frame % kFramesPerProgressLine == 0 || frame == frames) {
      Scene* scene = engine.GetWorld().ActiveScene();
      std::printf("  frame %lld, %s s: scene '%s', %zu objects\n", static_cast<long long>(frame),
                  FormatDouble(std::round(engine.GetClock().Time() * 100.0) / 100.0).c_str(),
                  scene ? scene->Name().c_str() : "(none)", scene ? scene->ObjectCount() : 0u);
      std::fflush(stdout);
    }
  }
  if (PX::TerminalLog::StrictFailed()) {
    // The strict stop was the run's last word: no closing lines, and the last frame's picture is not it.
    PrintFinalHash(engine, options);
    return 1;
  }
  if (frames == 0)
    std::printf("pennatrix: done; no frame was played, so no picture was written\n");
  else
    std::printf("pennatrix: done; last frame in %s\n", screenshot.c_str());
  std::fflush(stdout);
  PrintFinalHash(engine, options);
  return 0;
}

// Plays a recorded session: each frame with its recorded ticks, real time and input.
int RunReplay(Engine& engine, const Options& options, const SessionRecord& record) {
  auto realTime = std::make_unique<ScriptedRealTimeSource>();
  ScriptedRealTimeSource& now = *realTime;
  engine.GetClock().SetRealTimeSource(std::move(realTime));
  std::vector<std::vector<InputEvent>> events;
  events.reserve(record.frames.size());
  for (const RecordedFrame& f : record.frames) events.push_back(f.events);
  engine.SetInputSource(std::make_unique<ReplayInputSource>(std::move(events)));
  std::printf("pennatrix: replaying %s, %zu frames\n", options.replay.c_str(), record.frames.size());
  std::int64_t frame = 0;
  for (const RecordedFrame& f : record.frames) {
    now.Set(f.realTime);
    engine.RunFrame(f.ticks);
    PrintEveryHash(engine, options, ++frame);
  }
  std::printf("pennatrix: replay done\n");
  PrintFinalHash(engine, options);
  return 0;
}

// The data's own tour, played by a headless run given no other work: tours/<first scene>.tour.
std::string DefaultTour(Engine& engine, const Options& options) {
  if (!options.tour.empty() || options.frames >= 0 || !engine.IsHeadless()) return {};
  const std::vector<std::string>& scenes = engine.Data().BuildList();
  if (scenes.empty()) return {};
  std::string relative = "tours/" + scenes.front() + ".tour";
  return engine.Data().Exists(relative) ? engine.Data().FullPath(relative) : std::string();
}

int Play(Engine& engine, const Options& options, const SessionRecord* replay) {
  if (replay) return RunReplay(engine, options, *replay);
  if (!options.tour.empty()) return RunTour(engine, options, options.tour);
  if (std::string tour = DefaultTour(engine, options); !tour.empty()) return RunTour(engine, options, tour);
  if (engine.IsHeadless()) return RunHeadless(engine, options);
  int status;
  if (options.screenshot.empty() || options.frames < 1) {
    status = engine.Run(options.frames);
  } else {
    // A window run with a screenshot: the picture of its last frame.
    engine.Run(options.frames - 1);
    engine.RequestScreenshot(options.screenshot);
    status = engine.Run(1);
  }
  return status;  // main prints the hash once the session record is closed
}

}  // namespace

int main(int argc, char** argv) {
  int exitCode = 0;
  auto options = ParseArguments(argc, argv, exitCode);
  if (!options) return exitCode;

  Runtime& runtime = Runtime::Current();
  RegisterAllGameTypes(runtime.Types());
  PX::TerminalLog::Install({options->fullLog, options->strict});
  PX::ActionTrace::SetEnabled(options->trace);

  EngineConfig config;
  config.dataRoot = options->data;
  config.seed = options->seed;
  config.render = options->headless || !HasDisplay() ? RenderMode::Software : RenderMode::Window;

  std::optional<SessionRecord> replay;
  if (!options->replay.empty()) {
    replay = ReadReplay(*options);
    if (!replay) return 2;
    config.seed = replay->seed;
    config.screen = replay->screen;
    config.operatingSystem = replay->operatingSystem;
    if (options->language.empty()) options->language = replay->language;
    // A record that names no data has nothing to compare.
    if (!replay->dataFingerprint.empty() && replay->dataFingerprint != DataFingerprint(options->data))
      Log::Warning("The data in " + options->data + " differs from the data " + options->replay +
                   " was recorded with; the replay may go another way.");
  }
  std::unique_ptr<SessionRecorder> recorder;
  if (!options->record.empty()) {
    std::string error;
    recorder = SessionRecorder::Open(options->record, RecordHeader(*options, config), error);
    if (!recorder) {
      std::fprintf(stderr, "pennatrix: %s\n", error.c_str());
      return 2;
    }
  }
  auto engine = std::make_unique<Engine>(config);
  PX::TerminalLog::Attach(engine.get());
  if (!engine->Open()) {
    Log::Warning("No window could be opened; playing headless instead.");
    config.render = RenderMode::Software;
    engine = std::make_unique<Engine>(config);
    PX::TerminalLog::Attach(engine.get());
    if (!engine->Open()) return 1;
  }
  if (recorder)
    engine->SetFrameListener([&recorder](const InputFrame& input, const Clock& clock) {
      recorder->RecordFrame(clock.FrameTicks(), clock.RealtimeSinceStartup(), input.Events());
    });
  if (!options->language.empty() && !ChooseStartLanguage(options->language)) return 2;
  PX::RegisterStateHashParts(*engine);
  if (!engine->Scenes().Load(0)) {
    Log::Error("The game has no first scene to play (" + options->data + "/scenes/build.json).");
    return 1;
  }
  if (PX::TerminalLog::StrictFailed()) return 1;  // stopped while the first scene was read
  std::optional<PX::LiveReload> watch;
  if (options->watch) watch.emplace(*engine, kWatchSeconds);
  const int status = Play(*engine, *options, replay ? &*replay : nullptr);
  watch.reset();
  engine->SetFrameListener({});
  recorder.reset();  // flushed and closed before the last line is printed
  if (!engine->IsHeadless()) PrintFinalHash(*engine, *options);
  PX::TerminalLog::Attach(nullptr);
  return PX::TerminalLog::StrictFailed() ? 1 : status;
}
