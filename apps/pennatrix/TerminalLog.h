#pragma once
// How the player prints the log: one line a message, stamped with the frame and the game time, on standard
// output with the progress lines (one ordered stream); in full with `--log full`. With `--strict` the first
// warning or error asks the engine to stop, and the run ends with exit status 1.

#include <cstdint>

namespace PX::Platform {
class Engine;
}

namespace PX {

class TerminalLog {
 public:
  struct Setup {
    bool full = false;
    bool strict = false;
  };

  // Takes over the console for the rest of the run.
  static void Install(Setup setup);
  // The engine whose clock stamps the lines (none yet: frame 0, 0.00 s).
  static void Attach(Platform::Engine* engine);
  // Whether a strict run met a warning or an error.
  static bool StrictFailed();
};

}  // namespace PX
