/*
 * Runs a shell command through a pipe and collects its merged output and exit status.
 */
#include "support/CommandRun.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace PX::Test {

CommandResult RunCommand(const std::string& command) {
  CommandResult result;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe)) result.output += buffer.data();
  const int raw = pclose(pipe);
  // The exit code has meaning only after a normal exit; an end by signal gives -1.
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return result;
}

std::string Quoted(const std::string& path) {
  return "'" + path + "'";
}

}  // namespace PX::Test
