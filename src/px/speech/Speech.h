#pragma once
// One line being spoken. Its text is cleaned of tokens and rich-text tags once, when it starts; then it
// scrolls in code point by code point (or shows up to its next gap), pauses at gaps, waits for its voice
// clip, counts down its display time and ends, unless a skip press ends it sooner.
//
// Every count is in code points of the shown text: scrolling, currentCharIndex, gap and continue indices.
// Right-to-left text stays in logical order (the text layout reorders it for display), so it is revealed
// from its logical start and its gaps are reached in ascending order, like any other text.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/base/Color.h"
#include "px/characters/Char.h"
#include "px/core/Framework.h"
#include "px/speech/SpeechGap.h"
#include "px/speech/SpeechLog.h"
#include "px/speech/SpeechMenuLimit.h"

namespace PX {

class SpeechManager;

// A rich-text tag taken out of the shown text, and where it stood (in code points).
struct RichTextTagInstance {
  int characterIndex = 0;
  std::string tag;  // "<b>", "</color>", ...
  bool closing = false;
  std::string name;  // "b", "color", ...
};

// What a line needs of the game around it while it updates.
struct SpeechContext {
  double now = 0.0;         // game time, for the voice clip
  bool inCutscene = false;  // the game state is Cutscene
  bool inGameplay = false;  // the game state is Normal and gameplay is not blocked
};

class Speech {
 public:
  Speech(Ref<Char> speaker, const std::string& text, int lineID, bool isBackground, bool noAnimation,
         bool preventSkipping, const SpeechManager& settings, std::vector<std::string> richTextTags,
         std::vector<std::string> eventTokenKeys, bool isRTL, std::uint64_t id);

  // A unique number for handles (ActionSpeech keeps the line by it).
  std::uint64_t ID() const { return id_; }

  SpeechLog log;
  std::string displayText;
  bool isBackground = false;
  bool isAlive = true;
  bool hasAudio = false;
  bool continueFromSpeech = false;
  int gapIndex = -1;
  int continueIndex = -1;
  std::vector<SpeechGap> speechGaps;
  float endTime = 0.f;
  float continueTime = 0.f;
  float minSkipTime = 0.f;
  bool preventSkipping = false;
  bool usingRichText = false;
  Ref<Char> speaker;  // none: the narrator
  bool isSkippable = true;
  bool pauseGap = false;
  bool holdForever = false;
  float scrollAmount = 0.f;
  float pauseEndTime = 0.f;
  bool pauseIsIndefinite = false;
  Platform::AudioSource audioSource;
  bool isRTL = false;
  std::vector<RichTextTagInstance> richTextTagInstances;
  int currentCharIndex = 0;
  float minDisplayTime = 0.f;
  std::string realName;
  bool noAnimation = false;

  // Prepares the text: gaps, tags, display time. Called when the line starts, and when its text is
  // replaced.
  void InitSpeech(const std::string& text, bool resetScrollAmount);
  // Starts the voice clip (the line then times itself by it).
  void PlayAudio(const Platform::AudioClip& clip, double now, float volume);

  // Reads a skip press; `skipPressed` is this frame's press (click, tap or "SkipSpeech").
  void UpdateInput(bool skipPressed, const SpeechContext& context);
  // Advances scrolling, pauses and the display time by a frame.
  void UpdateDisplay(float deltaTime, const SpeechContext& context);
  // Ends the line (a holding line only lets its action go on). Unforced, a line with gaps left moves to
  // its next gap and stays.
  void EndMessage(bool forceOff);
  void EndSpeechAudio();

  // --- Queries ---
  bool CanScroll() const;
  bool IsPaused() const { return pauseGap; }
  bool IsScrolling() const { return CanScroll() && !scrollingDone_; }
  const std::string& SpeakerName() const { return log.speakerName; }
  int LineID() const { return log.lineID; }
  const std::string& FullText() const { return log.fullText; }
  // The speaker's name in that language: the character's display name, "" for the narrator.
  std::string GetSpeaker(int language) const;
  Color GetColour() const;
  // The speaker's portrait, a still picture until portraits animate; none for the narrator or a speaker
  // without one.
  const CursorIconBase* GetPortrait() const;
  const Platform::Texture* GetPortraitSprite() const;
  bool IsAnimating() const { return false; }
  bool HasConditions(SpeechMenuLimit speechMenuLimit, SpeechMenuType speechMenuType,
                     const std::string& limitToCharacters,
                     SpeechProximityLimit proximityLimit = SpeechProximityLimit::NoLimit,
                     float proximityDistance = 0.f) const;
  // Shows another text from now on (a menu's live edit); the scroll starts again when asked.
  void ReplaceDisplayText(const std::string& text, bool resetScrollAmount);
  // The number of code points of the shown text.
  int Length() const { return static_cast<int>(offsets_.size()) - 1; }
  // How many code points of the full text are shown now (for a display that lays the whole text out once).
  int VisibleCodePoints() const { return shownCount_ < 0 ? 0 : shownCount_; }

  // How long a text is for its display time: code points, with the token openings not counted and a
  // wide (East Asian Wide or Fullwidth) code point counting twice.
  static float WeightedLength(std::string_view text);
  static bool IsWideCodePoint(char32_t codePoint);

 private:
  void DetermineGaps(const std::string& text);
  void SetDisplayTime(const std::string& text);
  void EndPause();
  void AdvanceGap();
  void StopScrolling();
  // Skipping a line shown forever: every remaining gap's token fires and the text is complete.
  void CompleteScrolling();
  // Skipping with endScrollBeforeSkip: on to the next expression or indefinite gap, else to the end.
  void SkipToNextStop();
  // The first `count` code points become the shown text (with their rich-text tags, balanced).
  void ShowCharacters(int count);
  // Scrolled to `count`: the shown text, the scroll sound, the continue point.
  void Reveal(int count);
  void PlayScrollAudio();
  void ReachGap(const SpeechGap& gap);
  void UpdateScrolling(float deltaTime);
  void UpdateUnscrolled(float deltaTime);
  bool ShownForever() const;
  void RaiseToken(const SpeechGap& gap);
  void RaiseScroll(int which);

  const SpeechManager& settings_;
  std::vector<std::string> richTextTags_;
  std::vector<std::string> eventTokenKeys_;
  std::vector<std::size_t> offsets_;   // byte offset of each code point of fullText, and its end
  std::vector<std::size_t> openTags_;  // while the shown text is built: tags opened and not yet closed
  bool hasSpeaker_ = false;            // spoken by a character (who may since have gone)
  bool scrollingDone_ = false;
  double scrollProgress_ = 0.0;  // scrollAmount, summed without float drift
  int shownCount_ = -1;          // code points in displayText; -1: to be rebuilt
  std::uint64_t id_ = 0;

 public:
  // How often the scroll sound was asked for (it plays once there is audio output).
  int scrollSoundCount = 0;
};

}  // namespace PX
