#pragma once
// The terminal's form of a log message: one line, stamped with the frame and the game time,
//   [frame 42, 0.70 s] [info] text (ActionList 'Opening', action 5)
// or, asked for in full, the message as the log record keeps it (several lines, ending " -> PX debug
// logger"), after the same stamp.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/Log.h"

namespace PX {

class LogLine {
 public:
  // The message on one line: the place it comes from in brackets after the text, the logger's closing
  // line left off, any other line breaks as " / ".
  static std::string OneLine(std::string_view text);
  // "[frame F, T s] [level] " and the text, on one line unless `full`.
  static std::string Format(std::int64_t frame, double seconds, Platform::LogLevel level,
                            std::string_view text, bool full);
};

}  // namespace PX
