/*
 * Prints log messages as lines on standard output and, in a strict run, turns the first warning or
 * error into a quit request. Install registers Print as the log's console sink. Print and Attach
 * share the globals below, so messages can be printed before an engine exists, and a strict
 * failure met that early is kept until Attach can pass it on.
 */
#include "TerminalLog.h"

#include <cstdio>
#include <string>

#include "platform/app/Engine.h"
#include "platform/base/Log.h"
#include "px/core/LogLine.h"

namespace PX {

namespace {

// The app's one console: these live as long as the process prints.
TerminalLog::Setup g_setup;
Platform::Engine* g_engine = nullptr;
bool g_strictFailed = false;

void Print(Platform::LogLevel level, std::string_view text) {
  const std::int64_t frame = g_engine ? g_engine->GetClock().FrameCount() : 0;
  const double seconds = g_engine ? g_engine->GetClock().Time() : 0.0;
  const std::string line = LogLine::Format(frame, seconds, level, text, g_setup.full);
  std::fprintf(stdout, "%s\n", line.c_str());
  std::fflush(stdout);
  // The flag latches: later warnings still print above, but the stop line and the quit request are
  // not repeated.
  if (g_setup.strict && level != Platform::LogLevel::Info && !g_strictFailed) {
    g_strictFailed = true;
    std::fprintf(stdout, "pennatrix: --strict: stopping at the first warning or error\n");
    std::fflush(stdout);
    if (g_engine) g_engine->RequestQuit();
  }
}

}  // namespace

void TerminalLog::Install(Setup setup) {
  g_setup = setup;
  Platform::Log::SetConsoleSink(Print);
}

void TerminalLog::Attach(Platform::Engine* engine) {
  g_engine = engine;
  if (g_engine && g_strictFailed) g_engine->RequestQuit();
}

bool TerminalLog::StrictFailed() {
  return g_strictFailed;
}

}  // namespace PX
