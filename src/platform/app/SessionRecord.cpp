/*
 * Turns a played session into text and back. SessionRecorder::Open writes the header, then
 * RecordFrame appends one line per frame, and a failed write sets a flag that stops all later
 * writing. ReadSessionFile loads the text; ReadSessionRecord cuts it into lines, checks the first
 * and passes the others to Reader, as header lines until `frames` and as frame lines after it.
 * Messages gather in the SessionReading, and the record is handed over only when none of them is
 * an error.
 */
#include "platform/app/SessionRecord.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "platform/app/StateHasher.h"
#include "platform/base/Log.h"
#include "platform/base/NumberText.h"

namespace PX::Platform {

namespace {

constexpr std::string_view kMagic = "pennatrix-session";

struct OsName {
  OperatingSystem os;
  const char* name;
};
// Both name lookups below use this table, so a name written to a header reads back as the same
// system. A new OperatingSystem value needs a row here and a larger array size; without the row it
// would be written as Linux.
constexpr std::array<OsName, 5> kOsNames{{{OperatingSystem::Windows, "Windows"},
                                          {OperatingSystem::MacOS, "MacOS"},
                                          {OperatingSystem::Linux, "Linux"},
                                          {OperatingSystem::Android, "Android"},
                                          {OperatingSystem::IOS, "IOS"}}};

// The views point into the line's own text, which must outlive them. A carriage return counts as a
// blank, so CRLF files give the same words.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// The rest of a line after its first word.
std::string Rest(std::string_view line, std::string_view first) {
  // Inner spaces survive, unlike with Words: "program Pennatrix 0.1" gives "Pennatrix 0.1".
  std::size_t at = line.find(first) + first.size();
  while (at < line.size() && line[at] == ' ') ++at;
  std::string rest(line.substr(at));
  while (!rest.empty() && (rest.back() == '\r' || rest.back() == ' ')) rest.pop_back();
  return rest;
}

// Holds references to the file name and the SessionReading, so both must outlive it.
class Reader {
 public:
  Reader(const std::string& fileName, SessionReading& out) : fileName_(fileName), out_(out) {}

  void Error(int line, const std::string& reason) { out_.errors.push_back(Where(line) + reason); }
  void Warning(int line, const std::string& reason) { out_.warnings.push_back(Where(line) + reason); }

  // False when the line is an error.
  bool HeaderLine(int line, std::string_view text, SessionRecord& r) {
    std::vector<std::string_view> w = Words(text);
    if (w.empty()) return true;
    const std::string_view key = w[0];
    auto wrong = [&](const char* what) {
      Error(line, "'" + std::string(key) + "' needs " + what);
      return false;
    };
    // A repeated key overwrites the earlier value, and an absent one leaves the SessionRecord
    // default, such as seed 1.
    if (key == "program" || key == "date" || key == "language") {
      (key == "program" ? r.program : key == "date" ? r.date : r.language) = Rest(text, key);
    } else if (key == "data") {
      if (w.size() != 2 || w[1].size() != 16) return wrong("16 hex digits");
      r.dataFingerprint = std::string(w[1]);
    } else if (key == "seed") {
      std::int64_t seed = 0;
      if (w.size() != 2 || !ParseInt64(w[1], seed) || seed < 0) return wrong("a whole number from 0 up");
      r.seed = static_cast<std::uint64_t>(seed);
    } else if (key == "screen") {
      // The numbers go straight into the record, so a bad height can leave a new width behind.
      // That does no harm, because an error keeps the whole record from being returned.
      if (w.size() != 3 || !ParseInt(w[1], r.screen.width) || !ParseInt(w[2], r.screen.height) ||
          r.screen.IsEmpty())
        return wrong("a width and a height in pixels");
    } else if (key == "os") {
      std::optional<OperatingSystem> os = w.size() == 2 ? OperatingSystemFromName(w[1]) : std::nullopt;
      if (!os) return wrong("one of Windows, MacOS, Linux, Android, IOS");
      r.operatingSystem = *os;
    } else {
      Warning(line, "'" + std::string(key) + "' is not part of a session header; ignored");
    }
    return true;
  }

  bool FrameLine(int line, std::string_view text, RecordedFrame& frame) {
    std::vector<std::string_view> w = Words(text);
    std::int64_t ticks = 0;
    if (w.size() < 2 || !ParseInt64(w[0], ticks) || ticks < 0 || ticks > kMaxTicks ||
        !ParseDouble(w[1], frame.realTime) || !std::isfinite(frame.realTime)) {
      Error(line, "a frame line starts with its ticks and its real time");
      return false;
    }
    frame.ticks = ticks;
    std::string why;
    // The loop has no step of its own: ParseInputEvent must move `at` past the words it used, or
    // this would never end. In "5 0.0166667 mousemove 640 360 mousedown Left" the events start at
    // words 2 and 5.
    for (std::size_t at = 2; at < w.size();) {
      std::optional<InputEvent> e = ParseInputEvent(w, at, why);
      if (!e) {
        Error(line, why);
        return false;
      }
      frame.events.push_back(std::move(*e));
    }
    return true;
  }

 private:
  std::string Where(int line) const { return fileName_ + ":" + std::to_string(line) + ": "; }
  const std::string& fileName_;
  SessionReading& out_;
};

}  // namespace

const char* OperatingSystemName(OperatingSystem os) {
  for (const OsName& n : kOsNames)
    if (n.os == os) return n.name;
  return "Linux";
}

// The match is exact, case included: "linux" gives nothing.
std::optional<OperatingSystem> OperatingSystemFromName(std::string_view name) {
  for (const OsName& n : kOsNames)
    if (name == n.name) return n.os;
  return std::nullopt;
}

SessionReading ReadSessionRecord(const std::string& text, const std::string& fileName) {
  SessionReading out;
  Reader reader(fileName, out);
  SessionRecord record;
  std::vector<std::string_view> lines;
  int cutOffLine = 0;
  // Three full lines and a fragment set cutOffLine to 4 and drop the fragment. A text that is a
  // single unended line is kept, so its first words are still checked below.
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      // Every line is written with its end, so one without it was cut off as it was written.
      if (!lines.empty())
        cutOffLine = static_cast<int>(lines.size()) + 1;
      else
        lines.push_back(std::string_view(text).substr(start));
      break;
    }
    lines.push_back(std::string_view(text).substr(start, end - start));
    start = end + 1;
  }
  std::vector<std::string_view> first = lines.empty() ? std::vector<std::string_view>{} : Words(lines[0]);
  if (first.size() != 2 || first[0] != kMagic) {
    reader.Error(1, "not a recorded session (it starts with \"pennatrix-session 1\")");
    return out;
  }
  int version = 0;
  if (!ParseInt(first[1], version) || version != SessionRecord::kVersion) {
    reader.Error(1, "unknown session version '" + std::string(first[1]) + "' (this program plays version " +
                        std::to_string(SessionRecord::kVersion) + ")");
    return out;
  }
  bool inFrames = false;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    if (!inFrames) {
      // The marker must stand alone: "frames 2" goes to HeaderLine instead, which warns about an
      // unknown key.
      if (Words(lines[i]) == std::vector<std::string_view>{"frames"}) {
        inFrames = true;
        continue;
      }
      // The result is ignored on purpose of the loop: reading goes on after a bad line, so one
      // pass reports the errors of every line.
      reader.HeaderLine(number, lines[i], record);
      continue;
    }
    // Blank lines are skipped but still counted, which keeps the line numbers in messages true to
    // the file.
    if (Words(lines[i]).empty()) continue;
    RecordedFrame frame;
    if (reader.FrameLine(number, lines[i], frame)) record.frames.push_back(std::move(frame));
  }
  // A recording cut off inside its header ends up here, so it is an error as well as the warning
  // below.
  if (!inFrames) reader.Error(static_cast<int>(lines.size()), "no 'frames' line: the header never ended");
  if (cutOffLine > 0)
    reader.Warning(cutOffLine, "the last line is cut off (the recording stopped while writing it); left out");
  if (out.errors.empty()) out.record = std::move(record);
  return out;
}

SessionReading ReadSessionFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    SessionReading out;
    out.errors.push_back(path + ":0: cannot be read (missing or not readable)");
    return out;
  }
  std::stringstream text;
  text << in.rdbuf();
  return ReadSessionRecord(text.str(), path);
}

std::string DataFingerprint(const std::string& dataRoot) {
  namespace fs = std::filesystem;
  // Paths are gathered and sorted before hashing because directory iteration has no fixed order.
  // They are relative and use forward slashes, so the folder's location and the system's separator
  // don't change the result. A folder that cannot be opened yields no files, and so the hash of
  // nothing.
  std::vector<std::string> files;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(dataRoot, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file(ec)) files.push_back(fs::relative(it->path(), dataRoot, ec).generic_string());
  std::sort(files.begin(), files.end());
  StateHasher h;
  std::vector<char> bytes;
  for (const std::string& rel : files) {
    h.Add(rel);
    std::ifstream in(fs::path(dataRoot) / rel, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // The size goes in before the bytes, so the end of one file cannot be taken for the start of
    // the next path.
    h.Add(static_cast<std::uint64_t>(bytes.size()));
    h.Bytes(bytes.data(), bytes.size());
  }
  return StateHasher::Hex(h.Value());
}

std::unique_ptr<SessionRecorder> SessionRecorder::Open(const std::string& path, const SessionRecord& header,
                                                       std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    error = "cannot write the session record " + path;
    return nullptr;
  }
  // From here the recorder owns the file, and its destructor closes it on the failure path too.
  // The constructor is private, which rules out make_unique.
  std::unique_ptr<SessionRecorder> recorder(new SessionRecorder(file, path));
  std::string text(kMagic);
  text += ' ';
  text += std::to_string(SessionRecord::kVersion);
  text += '\n';
  text += "program " + header.program + "\n";
  text += "data " + header.dataFingerprint + "\n";
  text += "seed " + std::to_string(header.seed) + "\n";
  text += "screen " + std::to_string(header.screen.width) + " " + std::to_string(header.screen.height) + "\n";
  text += std::string("os ") + OperatingSystemName(header.operatingSystem) + "\n";
  if (!header.language.empty()) text += "language " + header.language + "\n";
  if (!header.date.empty()) text += "date " + header.date + "\n";
  text += "frames\n";
  recorder->Write(text);
  // A short write may get no further than stdio's buffer; flushing shows whether the file really
  // takes it before Open reports success.
  recorder->Flush();
  if (recorder->failed_) {
    error = "cannot write the session record " + path;
    return nullptr;
  }
  return recorder;
}

// Flushes first so that a failure at the very end is still logged.
SessionRecorder::~SessionRecorder() {
  Flush();
  std::fclose(file_);
}

// A failure is final. A line added after a half-written one would run into it and read back as
// malformed, so later calls do nothing and the message is logged once.
void SessionRecorder::Write(const std::string& text) {
  if (failed_) return;
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) {
    failed_ = true;
    Log::Error("Writing the session record " + path_ + " failed; the rest of the session is not recorded.");
  }
}

void SessionRecorder::Flush() {
  if (!failed_ && std::fflush(file_) != 0) {
    failed_ = true;
    Log::Error("Writing the session record " + path_ + " failed; the rest of the session is not recorded.");
  }
  ticksSinceFlush_ = 0;
}

// Builds the line in a member so its storage can be reused from frame to frame, and writes it
// whole with its line end, which the reader needs to accept the last frame.
void SessionRecorder::RecordFrame(Ticks ticks, double realTime, const std::vector<InputEvent>& events) {
  line_ = std::to_string(ticks);
  line_ += ' ';
  line_ += FormatDouble(realTime);
  for (const InputEvent& e : events) AppendInputEventText(e, line_);
  line_ += '\n';
  Write(line_);
  ticksSinceFlush_ += ticks;
  if (ticksSinceFlush_ >= kTicksPerSecond) Flush();
}

}  // namespace PX::Platform
