#pragma once
// A played session written down frame by frame, so it can be played again exactly (`pennatrix --record`,
// `--replay`). Versioned text, one item a line:
//
//   pennatrix-session 1
//   program Pennatrix 0.1
//   data 0123456789abcdef          (fingerprint of the data folder's files)
//   seed 1
//   screen 1280 720
//   os Linux
//   language zh                    (only when one was chosen)
//   date 2026-12-24T07:40:00Z
//   frames
//   5 0.0166667 mousemove 640 360 mousedown Left
//   5 0.0333333 mouseup Left
//
// Each frame line holds the frame's unscaled ticks, its real time (read once as the frame started) and the
// input events of the frame (InputEvent.h). Replaying plays the frames headless with those ticks, times and
// events, after starting the game with the header's seed, screen, operating system and language.
//
// Reading: a missing file, an unknown version or a malformed line is an error ("FILE:LINE: reason") and
// nothing plays; a last line cut off (no line end: the run stopped while writing) is left out with a
// warning and the frames before it play; a header line of another kind, or data that differs from the
// recording's, is a warning.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/OperatingSystem.h"
#include "platform/input/InputEvent.h"
#include "platform/render/PixelSize.h"
#include "platform/time/Clock.h"

namespace PX::Platform {

class InputFrame;

struct RecordedFrame {
  Ticks ticks = 0;
  double realTime = 0.0;
  std::vector<InputEvent> events;
};

struct SessionRecord {
  static constexpr int kVersion = 1;

  std::string program;
  std::string dataFingerprint;  // 16 hex digits
  std::uint64_t seed = 1;
  PixelSize screen{1280, 720};
  OperatingSystem operatingSystem = BuildOperatingSystem();
  std::string language;  // empty: the game's default
  std::string date;      // UTC, ISO 8601
  std::vector<RecordedFrame> frames;
};

// What reading a session file found.
struct SessionReading {
  std::optional<SessionRecord> record;  // nothing when there were errors
  std::vector<std::string> errors;      // "FILE:LINE: reason"
  std::vector<std::string> warnings;
};

// Reads a session's text; `fileName` names it in messages.
SessionReading ReadSessionRecord(const std::string& text, const std::string& fileName);
// Reads the file (a missing or unreadable file is an error).
SessionReading ReadSessionFile(const std::string& path);

// The fingerprint of every file under a data folder: FNV-1a 64 over their paths and bytes, in path order.
std::string DataFingerprint(const std::string& dataRoot);

const char* OperatingSystemName(OperatingSystem os);
std::optional<OperatingSystem> OperatingSystemFromName(std::string_view name);

// Writes a session as it plays: the header at once, then a line per frame, flushed every second of
// unscaled time and when it closes.
class SessionRecorder {
 public:
  // Nothing (with `error` saying why) when the file cannot be written.
  static std::unique_ptr<SessionRecorder> Open(const std::string& path, const SessionRecord& header,
                                               std::string& error);
  ~SessionRecorder();
  SessionRecorder(const SessionRecorder&) = delete;
  SessionRecorder& operator=(const SessionRecorder&) = delete;

  // The frame that has just started: its ticks, its real time and the events its input was given.
  void RecordFrame(Ticks ticks, double realTime, const std::vector<InputEvent>& events);
  void Flush();

 private:
  SessionRecorder(std::FILE* file, std::string path) : file_(file), path_(std::move(path)) {}
  void Write(const std::string& text);

  std::FILE* file_;
  std::string path_;
  std::string line_;
  Ticks ticksSinceFlush_ = 0;
  bool failed_ = false;
};

}  // namespace PX::Platform
