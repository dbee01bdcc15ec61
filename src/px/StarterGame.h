#pragma once
// The smallest game that runs, as `pxtool new DIR` writes it: References, the eight managers, the engine
// templates and one scene whose start list prints a line. It passes `pxtool check` and plays headless.

#include <map>
#include <string>

namespace PX {

class StarterGame {
 public:
  // The files of the game (path under the data folder -> text).
  static std::map<std::string, std::string> Files();
  // Writes the game into `dir`, which must not exist yet or be empty. The files go to a folder beside it
  // that is renamed to `dir` when all are written, so a failure leaves nothing half-written. False with
  // `error` set when it cannot.
  static bool Write(const std::string& dir, std::string& error);
};

}  // namespace PX
