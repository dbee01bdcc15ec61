#pragma once
// The scripting world with a speech manager of two languages ("EN" and "CH", tags "en" and "zh-Hans")
// and a few lines, the run-time languages started from it, the options at their defaults, and a dialog
// in a scripted cutscene (so lines are foreground lines unless started as background ones).

#include "px/scripting/ScriptingWorld.h"
#include "px/speech/SpeechManager.h"

namespace PX {
class Char;
class Dialog;
class Options;
class RuntimeLanguages;
class Speech;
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
  // A character in the scene.
  Char& AddCharacter(const std::string& name);
  // Runs the dialog's frame: input with `skip`, then the display by `frames` of 1/60 s.
  void Frames(int frames, bool skip = false, bool inCutscene = true);
  double now = 0.0;

  SpeechManager manager;
  ScriptingWorld scripting;
  RuntimeLanguages& languages;
  Options& options;
  Dialog& dialog;
};

}  // namespace PX::Test
