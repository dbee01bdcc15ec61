/*
 * Builds a small speech setup inside a scripting world and steps its dialog by hand. The
 * constructor fills the manager, registers it with KickStarter, starts a cutscene, adds three
 * lines and ends with Restart, which starts languages and options from them. A test can then add
 * lines, call Restart again and advance time through Frames.
 */
#include "SpeechWorld.h"

#include "px/characters/Char.h"
#include "px/core/KickStarter.h"
#include "px/core/StateHandler.h"
#include "px/events/EventManager.h"
#include "px/persistence/Options.h"
#include "px/speech/Dialog.h"
#include "px/speech/RuntimeLanguages.h"

namespace PX::Test {

SpeechWorld::SpeechWorld()
    : languages(*KickStarter::runtimeLanguages()),
      options(*KickStarter::options()),
      dialog(*scripting.hub.GetObject().AddComponent<Dialog>()) {
  manager.languages = {"EN", "CH"};
  manager.languageCodes = {"en", "zh-Hans"};
  manager.SyncLanguageData();
  KickStarter::SetSpeechManager(&manager);
  // Lines are foreground lines only while something blocks gameplay: the tests play in a cutscene.
  KickStarter::stateHandler()->StartCutscene();
  AddLine(1, "Someone's been in here.", {"有人来过。"}, "Detective");
  AddLine(2, "Hm…[wait:1] not a burglar, then.", {"嗯……[wait:1]看来不是小偷干的。"});
  AddLine(3, "Untranslated", {});
  Restart();
}

SpeechWorld::~SpeechWorld() {
  // The manager is a member and dies with this object, so KickStarter has to let go of its pointer
  // here.
  KickStarter::SetSpeechManager(nullptr);
}

SpeechLine& SpeechWorld::AddLine(int id, std::string text, std::vector<std::string> translations,
                                 std::string owner) {
  SpeechLine& line = manager.lines.emplace_back();
  line.lineID = id;
  line.text = std::move(text);
  line.translationText = std::move(translations);
  line.owner = std::move(owner);
  return line;
}

Char& SpeechWorld::AddCharacter(const std::string& name) {
  return *scripting.world.CreateObject(name, &scripting.scene).AddComponent<Char>();
}

// Skip is passed on the first frame only: Frames(3, true) gives it once and moves now on by 3/60,
// or 0.05 s.
void SpeechWorld::Frames(int frames, bool skip, bool inCutscene) {
  for (int i = 0; i < frames; ++i) {
    SpeechContext context;
    context.inCutscene = inCutscene;
    context.inGameplay = !inCutscene;
    dialog.UpdateLines(skip && i == 0, context);
    now += 1.0 / 60.0;
    context.now = now;
    dialog.UpdateDisplays(1.f / 60.f, context);
  }
}

void SpeechWorld::Restart() {
  // Emptied first so that entries from an earlier start do not linger into the new one.
  languages.speechLinesDictionary.clear();
  languages.OnAwake();
  options.optionsData.reset();
  options.OnStart();
}

}  // namespace PX::Test
