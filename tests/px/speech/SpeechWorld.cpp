#include "SpeechWorld.h"

#include "px/core/KickStarter.h"
#include "px/persistence/Options.h"
#include "px/speech/RuntimeLanguages.h"

namespace PX::Test {

SpeechWorld::SpeechWorld() : languages(*KickStarter::runtimeLanguages()), options(*KickStarter::options()) {
  manager.languages = {"EN", "CH"};
  manager.languageCodes = {"en", "zh-Hans"};
  manager.SyncLanguageData();
  KickStarter::SetSpeechManager(&manager);
  AddLine(1, "Someone's been in here.", {"有人来过。"}, "Detective");
  AddLine(2, "Hm…[wait:1] not a burglar, then.", {"嗯……[wait:1]看来不是小偷干的。"});
  AddLine(3, "Untranslated", {});
  Restart();
}

SpeechWorld::~SpeechWorld() {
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

void SpeechWorld::Restart() {
  languages.speechLinesDictionary.clear();
  languages.OnAwake();
  options.optionsData.reset();
  options.OnStart();
}

}  // namespace PX::Test
