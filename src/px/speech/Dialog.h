#pragma once
// The lines being spoken in the scene: starts them, updates them each frame (skip input first, display
// after all frame updates), and ends them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "px/core/Framework.h"
#include "px/speech/Speech.h"
#include "px/speech/SpeechMenuLimit.h"

namespace PX {

class Char;
class Dialog;

// A live line by number: reads as none once the line has ended and left the list.
class SpeechHandle {
 public:
  SpeechHandle() = default;
  explicit SpeechHandle(const Speech* speech) : id_(speech ? speech->ID() : 0) {}
  Speech* Get() const;
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() { id_ = 0; }

 private:
  std::uint64_t id_ = 0;
};

class Dialog : public Component {
  PX_TYPE(Dialog, Component)

  std::vector<std::unique_ptr<Speech>> speechList;  // oldest first
  float conversationDelay = 0.3f;
  std::vector<std::string> richTextTags = {"b", "i", "size=", "color="};
  // Keys K of "[K:value]" speech tokens that game code answers (OnRequestSpeechTokenReplacement).
  std::vector<std::string> speechEventTokenKeys;
  Platform::AudioSource narratorAudioSource;

  // Scene start-up, called by the scene's start-up driver.
  virtual void OnAwake() {}

  // Starts a line; none when the line may not be spoken again (once-only) or there is no speech manager.
  Speech* StartDialog(Char* speaker, const std::string& text, bool isBackground = false, int lineID = -1,
                      bool noAnimation = false, bool preventSkipping = false);
  // The line of the table with that ID, in the current language.
  Speech* StartDialog(Char* speaker, int lineID, bool isBackground = false, bool noAnimation = false);

  // Ends every live line that meets the conditions.
  void KillDialog(bool stopCharacter = true, bool forceMenusOff = true,
                  SpeechMenuLimit speechMenuLimit = SpeechMenuLimit::All,
                  SpeechMenuType speechMenuType = SpeechMenuType::All,
                  const std::string& limitToCharacters = {});
  void KillDialog(Speech* speech);
  void EndSpeechByCharacter(const Char* character);

  // --- Queries ---
  Speech* GetLatestSpeech() const;
  Speech* GetLiveSpeechWithID(int lineID) const;
  Speech* GetSpeech(std::uint64_t id) const;
  bool IsAnySpeechPlaying(bool ignoreBackgroundSpeech = false) const;
  bool CharacterIsSpeaking(const Char* character) const;
  // The speaker of the latest foreground line that has one; null when none.
  Char* GetSpeakingCharacter() const;
  // The latest line's speaker name in that language.
  std::string GetSpeaker(int language) const;
  bool FoundAudio() const;
  bool AudioIsPlaying() const;
  Platform::AudioSource* GetNarratorAudioSource() { return &narratorAudioSource; }

  // --- Stand-ins until lip-sync, ducking and conversations are there ---
  virtual void PlayScrollAudio(Char* /*speaker*/) {}
  virtual void GenerateLipSyncShapes() {}

  // Frame-loop calls: skip input, then after all frame updates the display and the removal of ended lines.
  virtual void _Update();
  virtual void _LateUpdate();
  // The same with the frame given (tests, tools).
  void UpdateLines(bool skipPressed, const SpeechContext& context);
  void UpdateDisplays(float deltaTime, const SpeechContext& context);

  // This frame's skip press: a click or tap with canSkipWithMouseClicks, else the "SkipSpeech" key.
  virtual bool SkipPressed() const;
  SpeechContext CurrentContext() const;

  void Destroyed() override;
  void VisitFields(FieldVisitor& v) override;

 private:
  Speech* StartLine(Char* speaker, const std::string& text, bool isBackground, int lineID, bool noAnimation,
                    bool preventSkipping);
  // Ends the line; it leaves the list at once unless the list is being walked (then at the walk's end).
  void EndSpeech(std::size_t index, bool stopCharacter);
  void RemoveEndedLines();

  std::uint64_t nextSpeechID_ = 0;
  int walking_ = 0;
};

}  // namespace PX
