#pragma once
// The process-wide log sink. Everything the engine and the framework report goes through Log::Write;
// the default sink prints to standard error, and a LogCapture (tests, pxtool) collects entries instead.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace PX::Platform {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

struct LogEntry {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Write(LogLevel level, std::string_view text);
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }

  // Messages below this level are dropped by the default (standard error) sink; captures see everything.
  static void SetConsoleLevel(LogLevel level);
  // Replaces how the console prints an entry (an app's own line format and stream); an empty function
  // gives back the default "[level] text" on standard error.
  using ConsoleSink = std::function<void(LogLevel level, std::string_view text)>;
  static void SetConsoleSink(ConsoleSink sink);
};

// While alive, collects every entry (and, unless echo is set, keeps them off standard error).
// Captures nest: the innermost one receives entries.
class LogCapture {
 public:
  explicit LogCapture(bool echo = false);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& Entries() const { return entries_; }
  void Clear() { entries_.clear(); }
  // True when some entry of that level contains the text.
  bool Contains(std::string_view text) const;
  bool Contains(LogLevel level, std::string_view text) const;
  int Count(LogLevel level) const;
  std::string Joined() const;

 private:
  friend class Log;
  std::vector<LogEntry> entries_;
  LogCapture* outer_;
  bool echo_;
};

}  // namespace PX::Platform
