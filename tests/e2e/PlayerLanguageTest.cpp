// The player started in a language as a player starts it: `pennatrix --headless --language X`, its log read
// from its output.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "support/TempDir.h"

namespace {

struct RunResult {
  int status = -1;
  std::string output;
};

RunResult RunPlayer(const std::string& command) {
  RunResult result;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe)) result.output += buffer.data();
  const int raw = pclose(pipe);
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return result;
}

std::string Quoted(const std::string& path) {
  return "'" + path + "'";
}

TEST(PlayerLanguage, TheOpeningIsSpokenInTheLanguageAskedForAndAnUnknownOneIsRefused) {
  struct Case {
    const char* language;
    int status;
    const char* seen;
  };
  for (const Case& c : {
           Case{"zh", 0, "Speech: Narrator (line 1): 书房还是侦探离开时的样子：台灯、书架，还有窗外的雨。"},
           Case{"ZH-HANS", 0, "Speech: Narrator (line 1): 书房还是侦探离开时的样子"},
           Case{"en", 0, "Speech: Narrator (line 1): The study is as the detective left it"},
           Case{"Klingon", 2, "the game has no language 'Klingon'; its languages are:"},
       }) {
    PX::Test::TempDir dir;
    const RunResult run = RunPlayer(Quoted(PX_BINARY_DIR "/pennatrix") + " --headless --frames 60 --data " +
                                    Quoted(PX_SOURCE_DIR "/data/demo") + " --language " + c.language +
                                    " --screenshot " + Quoted(dir.Path() + "/last.png"));
    EXPECT_EQ(run.status, c.status) << c.language << "\n" << run.output;
    EXPECT_NE(run.output.find(c.seen), std::string::npos) << c.language << "\n" << run.output;
  }
}

}  // namespace
