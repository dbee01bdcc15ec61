#pragma once
// "Dialogue: Play speech": a character (or the narrator) says a line, shown as scrolling subtitles; the list
// waits for the line to end unless it is spoken in the background. A text with line breaks can be played
// piece by piece when the speech manager separates lines.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "px/characters/Char.h"
#include "px/scripting/Action.h"
#include "px/scripting/ActionParameter.h"
#include "px/speech/Dialog.h"

namespace PX {

class Speech;

class ActionSpeech : public Action {
  PX_ACTION(ActionSpeech, Action)

  // The texts a line is split on when lines are separated: a line break, and backslash-n as typed.
  static constexpr std::string_view stringSeparators[] = {"\n", "\\n"};

  bool isPlayer = false;  // the current player speaks, not `speaker`
  Ref<Char> speaker;      // none: the narrator
  int constantID = 0;
  int parameterID = -1;  // a SceneObject parameter naming the speaker
  std::string messageText;
  int messageParameterID = -1;    // a String parameter that gives the text instead
  int lineID = -1;                // the translation line of the text (of its first piece when split)
  std::vector<int> multiLineIDs;  // the line IDs of the second and later pieces
  bool isBackground = false;      // the list goes on at once
  bool noAnimation = false;       // the speaker does not play a talking animation
  float waitTimeOffset = 0.f;     // seconds to keep waiting after the line ends

  // --- Run state ---
  bool stopAction = false;
  int splitIndex = 0;
  bool splitDelay = false;
  SpeechHandle speech;  // the live line, by handle: a line that has gone reads as ended

  ActionSpeech();
  // A line spoken by `character` (null: the narrator); without waitUntilFinish it plays in the background.
  static std::unique_ptr<ActionSpeech> CreateNew(Char* character, std::string text, int lineID = -1,
                                                 bool waitUntilFinish = true);

  void AssignValues(Parameters parameters) override;
  float Run() override;
  void Skip() override;

  // The speaker and text worked out for this run.
  Char* RuntimeSpeaker() const { return runtimeSpeaker_.Get(); }
  const std::string& RuntimeMessageText() const { return runtimeMessageText_; }

  void VisitFields(FieldVisitor& v) override;

 private:
  // Starts the piece splitIndex of the text; false when there was nothing to say.
  bool StartSpeech();
  // The text as spoken: each piece of a separated text, or the whole.
  std::vector<std::string> Pieces(const std::string& text) const;

  Ref<Char> runtimeSpeaker_;
  std::string runtimeMessageText_;
  std::vector<ActionParameter> runtimeParameters_;
};

}  // namespace PX
