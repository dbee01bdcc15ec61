/*
 * Speaks a text, whole or piece by piece, as a small state machine that Run moves on with each
 * call. AssignValues has to come first, since it fixes the speaker, text and parameters that
 * StartSpeech reads. StartSpeech translates the text, picks the piece at splitIndex, converts its
 * tokens and keeps the started line in speech, which later calls poll. The run state is set afresh
 * whenever Run is called with isRunning off.
 */
#include "px/scripting/actions/ActionSpeech.h"

#include "px/characters/Player.h"
#include "px/core/KickStarter.h"
#include "px/core/PXDebug.h"
#include "px/core/RecordKinds.h"
#include "px/core/StateHandler.h"
#include "px/persistence/Options.h"
#include "px/scripting/ActionList.h"
#include "px/scripting/ParameterBinding.h"
#include "px/scripting/TextTokens.h"
#include "px/speech/RuntimeLanguages.h"
#include "px/speech/SpeechManager.h"

namespace PX {

ActionSpeech::ActionSpeech() {
  DescribeKind("ActionSpeech");
}

std::unique_ptr<ActionSpeech> ActionSpeech::CreateNew(Char* character, std::string text, int lineID,
                                                      bool waitUntilFinish) {
  auto action = std::make_unique<ActionSpeech>();
  action->speaker = character;
  action->messageText = std::move(text);
  action->lineID = lineID;
  action->isBackground = !waitUntilFinish;
  return action;
}

void ActionSpeech::AssignValues(Parameters parameters) {
  // Copied because later pieces are spoken in later calls of Run, which are given no parameters.
  runtimeParameters_.assign(parameters.begin(), parameters.end());
  runtimeMessageText_ = messageText;
  if (CheckParameterType(parameters, messageParameterID, {ParameterType::String}, "messageText"))
    runtimeMessageText_ = ParameterBinding::AssignString(parameters, messageParameterID, messageText);

  if (isPlayer) {
    // The player wins over both speaker and its parameter, which are not looked at in this case.
    runtimeSpeaker_ = KickStarter::player();
    return;
  }
  runtimeSpeaker_ = speaker;
  if (CheckParameterType(parameters, parameterID, {ParameterType::SceneObject}, "speaker"))
    runtimeSpeaker_ = ParameterBinding::AssignFile<Char>(parameters, parameterID, constantID, speaker.Get());
}

std::vector<std::string> ActionSpeech::Pieces(const std::string& text) const {
  // A typed backslash-n is a line break.
  std::string whole;
  whole.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The bound check keeps a lone backslash at the end of the text as it is. The four characters
    // a, backslash, n, b become three: a, a line break, b.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      whole += '\n';
      ++i;
    } else {
      whole += text[i];
    }
  }
  const SpeechManager* manager = KickStarter::speechManager();
  if (!manager || !manager->separateLines) return {whole};
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t at = whole.find('\n'); at != std::string::npos; at = whole.find('\n', start)) {
    pieces.push_back(whole.substr(start, at - start));
    start = at + 1;
  }
  // The rest after the last break is added even when empty, so there is at least one piece and
  // front() is valid on the result. A text ending in a break gives an empty last piece.
  pieces.push_back(whole.substr(start));
  return pieces;
}

bool ActionSpeech::StartSpeech() {
  Dialog* dialog = KickStarter::dialog();
  if (!dialog) return false;
  int language = Options::GetLanguage();
  const RuntimeLanguages* languages = KickStarter::runtimeLanguages();
  auto translate = [&](const std::string& text, int id) {
    // Language 0 or below, or no language data, leaves the text as written.
    return languages && language > 0 ? languages->GetTranslation(text, id, language) : text;
  };
  std::vector<std::string> pieces = Pieces(translate(runtimeMessageText_, lineID));
  if (splitIndex < 0 || static_cast<std::size_t>(splitIndex) >= pieces.size()) return false;
  int pieceLineID = lineID;
  std::string text = pieces[static_cast<std::size_t>(splitIndex)];
  if (splitIndex > 0) {
    std::size_t extra = static_cast<std::size_t>(splitIndex - 1);
    // The list begins with the second piece: splitIndex 2 reads multiLineIDs[1]. A piece without
    // an entry gets -1.
    pieceLineID = extra < multiLineIDs.size() ? multiLineIDs[extra] : -1;
    // A later piece of a translated text is its own line; untranslated, it is the piece of the original.
    std::vector<std::string> original = Pieces(runtimeMessageText_);
    if (static_cast<std::size_t>(splitIndex) < original.size())
      text = Pieces(translate(original[static_cast<std::size_t>(splitIndex)], pieceLineID)).front();
  }
  if (text.empty()) return false;
  ActionList* list = ParentList();
  text = TextTokens::Convert(text, language, LocalVariablesOf(list), runtimeParameters_);
  // A list that runs in the background makes the line a background one for the dialog, but Run
  // still waits for it, as it tests only isBackground.
  bool background = isBackground || (list && list->actionListType == ActionListType::RunInBackground);
  Speech* started = dialog->StartDialog(runtimeSpeaker_.Get(), text, background, pieceLineID, noAnimation);
  speech = SpeechHandle(started);
  return started != nullptr;
}

float ActionSpeech::Run() {
  const SpeechManager* manager = KickStarter::speechManager();
  if (!manager) {
    PXDebug::Log("No Speech Manager present", LogPlace());
    return 0.f;
  }
  if (!KickStarter::dialog() || !KickStarter::stateHandler()) return 0.f;

  if (!isRunning) {
    stopAction = false;
    splitDelay = false;
    splitIndex = 0;
    isRunning = true;
    StartSpeech();
    if (isBackground) {
      // Only piece 0 has been started, and clearing isRunning below means that no later call moves
      // on to the others.
      std::vector<std::string> pieces = Pieces(runtimeMessageText_);
      if (manager->separateLines && pieces.size() > 1)
        PXDebug::LogWarning(
            "Cannot separate multiple speech lines when 'Is Background?' is checked - will only play '" +
                pieces.front() + "'",
            LogPlace());
      isRunning = false;
      return 0.f;
    }
    return defaultPauseTime;
  }
  // Reached on the call after waitTimeOffset has been returned, which ends the action.
  if (stopAction) {
    isRunning = false;
    return 0.f;
  }
  // The line is still showing (a continue mark or a hold lets the list go on earlier).
  if (Speech* live = speech.Get(); live && !live->continueFromSpeech) return defaultPauseTime;
  speech.Reset();
  if (manager->separateLines) {
    if (splitDelay) {
      splitDelay = false;
      // An empty piece starts nothing; speech was reset above, so the next call goes straight on
      // to the following piece.
      StartSpeech();
      return defaultPauseTime;
    }
    // With two pieces, the end of the first makes splitIndex 1 and returns the pause, and the next
    // call speaks the second. When that ends, splitIndex is 2, which is not below 2, so the code
    // goes on to the offset.
    ++splitIndex;
    if (static_cast<std::size_t>(splitIndex) < Pieces(runtimeMessageText_).size()) {
      splitDelay = true;
      return manager->separateLinePause;
    }
  }
  if (waitTimeOffset > 0.f) {
    // isRunning stays set, so the next call ends through stopAction instead of speaking the line
    // again.
    stopAction = true;
    return waitTimeOffset;
  }
  isRunning = false;
  return 0.f;
}

void ActionSpeech::Skip() {
  if (Dialog* dialog = KickStarter::dialog()) dialog->KillDialog(true, true);
  if (RuntimeLanguages* languages = KickStarter::runtimeLanguages()) languages->MarkLineAsSpoken(lineID);
  speech.Reset();
  // The other run state can stay as it is, because the next first call of Run resets it.
  isRunning = false;
}

void ActionSpeech::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, isPlayer, speaker, constantID, parameterID, messageText, messageParameterID);
  // Line IDs are visited as speech line records rather than as plain fields, here and for the
  // later pieces.
  v.RecordID("lineID", lineID, RecordKinds::kSpeechLine);
  Platform::RecordIDList(v, "multiLineIDs", multiLineIDs, RecordKinds::kSpeechLine);
  PX_FIELDS(v, isBackground, noAnimation, waitTimeOffset);
}

}  // namespace PX
