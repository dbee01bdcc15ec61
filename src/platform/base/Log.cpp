/*
 * Sends each entry to the innermost live capture, to the console, or to both. Captures form a
 * stack through g_capture and each one's outer_; entries are not passed outward, so an outer
 * capture misses what an inner one receives. The console level and sink affect printing only.
 */
#include "platform/base/Log.h"

#include <cstdio>

namespace PX::Platform {

namespace {
LogCapture* g_capture = nullptr;
LogLevel g_consoleLevel = LogLevel::Info;
Log::ConsoleSink g_consoleSink;

void PrintToConsole(LogLevel level, std::string_view text) {
  // Relies on LogLevel being declared in rising severity; the filter runs before a custom sink
  // too.
  if (level < g_consoleLevel) return;
  if (g_consoleSink) {
    g_consoleSink(level, text);
    return;
  }
  // A string_view need not end in a null character, so its length goes in as the precision.
  std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
}
}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
  if (g_capture) {
    g_capture->entries_.push_back({level, std::string(text)});
    if (!g_capture->echo_) return;
  }
  PrintToConsole(level, text);
}

void Log::SetConsoleLevel(LogLevel level) {
  g_consoleLevel = level;
}

void Log::SetConsoleSink(ConsoleSink sink) {
  g_consoleSink = std::move(sink);
}

LogCapture::LogCapture(bool echo) : outer_(g_capture), echo_(echo) {
  g_capture = this;
}

// Captures must go in reverse order of construction, because this puts back whichever was current
// when this one was made.
LogCapture::~LogCapture() {
  g_capture = outer_;
}

bool LogCapture::Contains(std::string_view text) const {
  for (const auto& e : entries_)
    if (e.text.find(text) != std::string::npos) return true;
  return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  for (const auto& e : entries_)
    if (e.level == level && e.text.find(text) != std::string::npos) return true;
  return false;
}

int LogCapture::Count(LogLevel level) const {
  int n = 0;
  for (const auto& e : entries_) n += e.level == level;
  return n;
}

std::string LogCapture::Joined() const {
  std::string out;
  for (const auto& e : entries_) {
    out += LogLevelName(e.level);
    out += ": ";
    out += e.text;
    out += '\n';
  }
  return out;
}

}  // namespace PX::Platform
