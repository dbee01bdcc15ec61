#pragma once
// Runs a program as a person at a terminal would, for the tests that drive the real binaries: its exit
// status and everything it printed (standard output and error together).

#include <string>

namespace PX::Test {

struct CommandResult {
  int status = -1;  // -1: it could not be run or did not exit normally
  std::string output;
};

CommandResult RunCommand(const std::string& command);

// A path quoted for the shell.
std::string Quoted(const std::string& path);

}  // namespace PX::Test
