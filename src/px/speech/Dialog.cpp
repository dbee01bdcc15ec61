/*
 * Keeps the list of lines being spoken, starts and ends them, and moves them on every frame. Both
 * StartDialog forms lead to StartLine, which ends the speaker's earlier line and appends the new
 * one to speechList. _Update passes skip input to the live lines, and _LateUpdate updates their
 * displays. While walking_ is above zero, EndSpeech only marks a line as ended; RemoveEndedLines
 * takes it out and reports it after the display pass. The queries pass over lines marked this way.
 */
#include "px/speech/Dialog.h"

#include <algorithm>

#include "platform/app/Engine.h"
#include "platform/base/NumberText.h"
#include "platform/input/InputFrame.h"
#include "px/characters/Char.h"
#include "px/core/KickStarter.h"
#include "px/core/PXDebug.h"
#include "px/core/Resources.h"
#include "px/core/StateHandler.h"
#include "px/events/EventManager.h"
#include "px/persistence/Options.h"
#include "px/scripting/ActionListManager.h"
#include "px/scripting/RuntimeVariables.h"
#include "px/speech/RuntimeLanguages.h"
#include "px/speech/SpeechManager.h"

namespace PX {

// The handle keeps an ID, not a pointer, and looks the line up on each call, so a line that has
// ended gives null. An ID of 0 names no line.
Speech* SpeechHandle::Get() const {
  Dialog* dialog = id_ == 0 ? nullptr : KickStarter::dialog();
  return dialog ? dialog->GetSpeech(id_) : nullptr;
}

// --- Starting lines --------------------------------------------------------------------------------------

Speech* Dialog::StartDialog(Char* speaker, const std::string& text, bool isBackground, int lineID,
                            bool noAnimation, bool preventSkipping) {
  const SpeechManager* manager = KickStarter::speechManager();
  if (!manager) return nullptr;
  RuntimeLanguages* languages = KickStarter::runtimeLanguages();
  // A refusal from MarkLineAsSpoken means that the line is not started and the caller gets null.
  if (languages && !languages->MarkLineAsSpoken(lineID)) return nullptr;

  ActionListManager* lists = KickStarter::actionListManager();
  StateHandler* state = KickStarter::stateHandler();
  bool blocked = lists && lists->IsGameplayBlocked();
  bool scriptedCutscene = state && state->IsInScriptedCutscene();
  // Only blocked gameplay or a scripted cutscene lets a line stay in the foreground; otherwise it
  // becomes a background line, whatever the caller asked for.
  if (!blocked && !scriptedCutscene) isBackground = true;
  return StartLine(speaker, text, isBackground, lineID, noAnimation, preventSkipping);
}

Speech* Dialog::StartDialog(Char* speaker, int lineID, bool isBackground, bool noAnimation) {
  const SpeechManager* manager = KickStarter::speechManager();
  if (!manager) return nullptr;
  RuntimeLanguages* languages = KickStarter::runtimeLanguages();
  const SpeechLine* line = languages ? languages->GetLine(lineID) : manager->GetLine(lineID);
  // This test comes before MarkLineAsSpoken, so an ID that is not found is never marked as spoken.
  if (!line) {
    PXDebug::LogWarning("Cannot start dialog because the line ID " + Platform::FormatInt(lineID) +
                        " was not found in the Speech Manager.");
    return nullptr;
  }
  if (languages && !languages->MarkLineAsSpoken(lineID)) return nullptr;
  // The translation is for the current language; without runtime languages the line's own text is
  // used.
  std::string text =
      languages ? languages->GetTranslation(line->text, lineID, Options::GetLanguage()) : line->text;
  return StartLine(speaker, text, isBackground, lineID, noAnimation, false);
}

Speech* Dialog::StartLine(Char* speaker, const std::string& text, bool isBackground, int lineID,
                          bool noAnimation, bool preventSkipping) {
  // Dereferenced without a test because both StartDialog forms return early when there is no
  // speech manager.
  const SpeechManager& manager = *KickStarter::speechManager();
  RuntimeLanguages* languages = KickStarter::runtimeLanguages();
  // A character speaks one line at a time. A null speaker matches lines without a speaker, so a
  // new narration ends the one before it.
  EndSpeechByCharacter(speaker);

  bool isRTL = languages && languages->LanguageReadsRightToLeft(Options::GetLanguage());
  auto speech =
      std::make_unique<Speech>(Ref<Char>(speaker), text, lineID, isBackground, noAnimation, preventSkipping,
                               manager, richTextTags, speechEventTokenKeys, isRTL, ++nextSpeechID_);
  SpeechContext context = CurrentContext();
  // Audio needs a line ID, a named speaker and the manager's audio search switched on. A line
  // whose clip is not found starts without sound.
  if (lineID >= 0 && !speech->log.speakerName.empty() && manager.searchAudioFiles && languages)
    if (const Platform::AudioClip* clip = languages->GetSpeechAudioClip(lineID, speaker))
      speech->PlayAudio(*clip, context.now, Options::GetSpeechVolume());
  speech->InitSpeech(text, true);

  // Taken before the move, which empties the unique_ptr but leaves the Speech at the same address.
  Speech* started = speech.get();
  speechList.push_back(std::move(speech));
  if (RuntimeVariables* variables = KickStarter::runtimeVariables()) variables->AddToSpeechLog(started->log);
  // A new line with audio silences the background lines, but their text goes on. The new line is
  // left out of this, even if it is a background line itself.
  if (started->hasAudio && manager.relegateBackgroundSpeechAudio)
    for (const auto& other : speechList)
      if (other.get() != started && other->isBackground) other->EndSpeechAudio();

  if (EventManager* hub = KickStarter::eventManager()) {
    hub->Call_OnStartSpeech(started, speaker, started->log.fullText, lineID);
    if (started->CanScroll()) hub->Call_OnStartSpeechScroll(started, speaker, started->log.fullText, lineID);
  }
  return GetSpeech(started->ID());  // a listener may already have ended it
}

// --- Ending lines ----------------------------------------------------------------------------------------

void Dialog::KillDialog(bool stopCharacter, bool /*forceMenusOff*/, SpeechMenuLimit speechMenuLimit,
                        SpeechMenuType speechMenuType, const std::string& limitToCharacters) {
  // Goes backwards because EndSpeech erases the entry, which shifts only the lines behind it. The
  // stop event can lead listeners to end further lines, so the index is tested against the size
  // again.
  for (std::size_t i = speechList.size(); i-- > 0;) {
    if (i >= speechList.size()) continue;
    if (speechList[i]->HasConditions(speechMenuLimit, speechMenuType, limitToCharacters))
      EndSpeech(i, stopCharacter);
  }
}

// The pointer is only compared, so null or an unknown line does nothing. It returns at once
// because the erase has made the loop's position stale.
void Dialog::KillDialog(Speech* speech) {
  for (std::size_t i = 0; i < speechList.size(); ++i)
    if (speechList[i].get() == speech) return EndSpeech(i, true);
}

void Dialog::EndSpeechByCharacter(const Char* character) {
  for (std::size_t i = speechList.size(); i-- > 0;) {
    if (i >= speechList.size()) continue;
    if (speechList[i]->speaker.Get() == character && speechList[i]->isAlive) EndSpeech(i, true);
  }
}

// Ends the line at a valid index. During a walk the mark and the silenced audio take effect at
// once, while the removal and the stop event wait for RemoveEndedLines.
void Dialog::EndSpeech(std::size_t index, bool /*stopCharacter*/) {
  Speech& speech = *speechList[index];
  speech.isAlive = false;
  speech.EndSpeechAudio();
  // Lines leave the list only outside a walk over it; until then they read as ended.
  if (walking_ > 0) return;
  // The line leaves the list before the event, so listeners no longer find it there, while this
  // local owner keeps it alive until the call returns.
  std::unique_ptr<Speech> ended = std::move(speechList[index]);
  speechList.erase(speechList.begin() + static_cast<std::ptrdiff_t>(index));
  if (EventManager* hub = KickStarter::eventManager())
    hub->Call_OnStopSpeech(ended.get(), ended->speaker.Get());
}

// Must run with walking_ at 0: otherwise EndSpeech would return without erasing and this loop
// would never advance. After an erase the index stays, since the next line has moved into it.
void Dialog::RemoveEndedLines() {
  for (std::size_t i = 0; i < speechList.size();) {
    if (speechList[i]->isAlive) {
      ++i;
      continue;
    }
    EndSpeech(i, true);
  }
}

// --- Every frame -----------------------------------------------------------------------------------------

SpeechContext Dialog::CurrentContext() const {
  // The defaults stand for whatever cannot be read when there is no engine or state handler.
  SpeechContext context;
  if (Platform::Engine* engine = Resources::ActiveEngine()) context.now = engine->GetClock().Time();
  if (const StateHandler* state = KickStarter::stateHandler()) {
    context.inCutscene = state->IsInCutscene();
    context.inGameplay = state->IsInGameplay();
  }
  return context;
}

bool Dialog::SkipPressed() const {
  Platform::Engine* engine = Resources::ActiveEngine();
  const SpeechManager* manager = KickStarter::speechManager();
  if (!engine || !manager) return false;
  const Platform::InputFrame& input = engine->Input();
  if (manager->canSkipWithMouseClicks) {
    if (input.GetMouseButtonDown(Platform::MouseButton::Left) ||
        input.GetMouseButtonDown(Platform::MouseButton::Right))
      return true;
    for (const Platform::Touch& touch : input.Touches())
      if (touch.phase == Platform::TouchPhase::Began) return true;
    // With mouse skipping switched on, the keys below are not consulted.
    return false;
  }
  // "SkipSpeech" is the space or return key until named buttons come from the input settings.
  return input.GetKeyDown(Platform::Key::Space) || input.GetKeyDown(Platform::Key::Return);
}

void Dialog::_Update() {
  const StateHandler* state = KickStarter::stateHandler();
  if (RuntimeLanguages* languages = KickStarter::runtimeLanguages()) languages->_Update();
  // Languages are updated before this test, so they go on while the game is paused, but the lines
  // take no skip input. Without a state handler the game counts as not paused.
  if (state && state->GetGameState() == GameState::Paused) return;
  UpdateLines(SkipPressed(), CurrentContext());
}

void Dialog::_LateUpdate() {
  Platform::Engine* engine = Resources::ActiveEngine();
  // Without an engine no time passes for the displays.
  float deltaTime = engine ? static_cast<float>(engine->GetClock().DeltaTime()) : 0.f;
  UpdateDisplays(deltaTime, CurrentContext());
}

// The counter keeps entries in place while lines end during the loop. Going by index, with the
// size read each time, also copes with lines appended meanwhile, which could invalidate iterators.
// Lines that end here are removed after the next display pass.
void Dialog::UpdateLines(bool skipPressed, const SpeechContext& context) {
  ++walking_;
  for (std::size_t i = 0; i < speechList.size(); ++i)
    if (speechList[i]->isAlive) speechList[i]->UpdateInput(skipPressed, context);
  --walking_;
}

void Dialog::UpdateDisplays(float deltaTime, const SpeechContext& context) {
  ++walking_;
  for (std::size_t i = 0; i < speechList.size(); ++i)
    if (speechList[i]->isAlive) speechList[i]->UpdateDisplay(deltaTime, context);
  --walking_;
  // In a nested walk the outer loop still relies on its index, so the removal is left to the
  // outermost one.
  if (walking_ == 0) RemoveEndedLines();
}

// --- Queries ---------------------------------------------------------------------------------------------

Speech* Dialog::GetSpeech(std::uint64_t id) const {
  for (const auto& speech : speechList)
    if (speech->ID() == id && speech->isAlive) return speech.get();
  return nullptr;
}

// New lines are appended, so the search from the back finds the newest live one first.
Speech* Dialog::GetLatestSpeech() const {
  for (auto it = speechList.rbegin(); it != speechList.rend(); ++it)
    if ((*it)->isAlive) return it->get();
  return nullptr;
}

Speech* Dialog::GetLiveSpeechWithID(int lineID) const {
  for (const auto& speech : speechList)
    if (speech->isAlive && speech->LineID() == lineID) return speech.get();
  return nullptr;
}

bool Dialog::IsAnySpeechPlaying(bool ignoreBackgroundSpeech) const {
  return std::any_of(speechList.begin(), speechList.end(), [&](const auto& speech) {
    return speech->isAlive && !(ignoreBackgroundSpeech && speech->isBackground);
  });
}

bool Dialog::CharacterIsSpeaking(const Char* character) const {
  return std::any_of(speechList.begin(), speechList.end(), [&](const auto& speech) {
    return speech->isAlive && speech->speaker.Get() == character;
  });
}

// Looks for the newest live foreground line that has a speaker, passing over narration and
// background lines.
Char* Dialog::GetSpeakingCharacter() const {
  for (auto it = speechList.rbegin(); it != speechList.rend(); ++it)
    if ((*it)->isAlive && !(*it)->isBackground)
      if (Char* speaker = (*it)->speaker.Get()) return speaker;
  return nullptr;
}

std::string Dialog::GetSpeaker(int language) const {
  Speech* latest = GetLatestSpeech();
  return latest ? latest->GetSpeaker(language) : std::string();
}

// True for a live line that was given audio, even if the clip has finished; AudioIsPlaying also
// asks the source.
bool Dialog::FoundAudio() const {
  return std::any_of(speechList.begin(), speechList.end(),
                     [](const auto& speech) { return speech->isAlive && speech->hasAudio; });
}

bool Dialog::AudioIsPlaying() const {
  double now = CurrentContext().now;
  return std::any_of(speechList.begin(), speechList.end(), [&](const auto& speech) {
    return speech->isAlive && speech->hasAudio && speech->audioSource.IsPlaying(now);
  });
}

// Drops the lines directly, without going through EndSpeech, so no stop events are sent.
void Dialog::Destroyed() {
  speechList.clear();
  Super::Destroyed();
}

// Only the settings are visited; the lines being spoken are not among the fields.
void Dialog::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, conversationDelay, richTextTags, speechEventTokenKeys);
}

}  // namespace PX
