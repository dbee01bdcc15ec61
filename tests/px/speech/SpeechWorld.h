#pragma once
// The scripting world with a speech manager of two languages ("EN" and "CH", tags "en" and "zh-Hans")
// and a few lines, the run-time languages started from it and the options at their defaults.

#include "px/scripting/ScriptingWorld.h"
#include "px/speech/SpeechManager.h"

namespace PX {
class Options;
class RuntimeLanguages;
}  // namespace PX

namespace PX::Test {

class SpeechWorld {
 public:
  SpeechWorld();
  ~SpeechWorld();

  SpeechLine& AddLine(int id, std::string text, std::vector<std::string> translations = {},
                      std::string owner = {});
  // Starts the languages and options again from the manager as it now stands.
  void Restart();

  SpeechManager manager;
  ScriptingWorld scripting;
  RuntimeLanguages& languages;
  Options& options;
};

}  // namespace PX::Test
