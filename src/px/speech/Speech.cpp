/*
 * Runs one spoken or narrated line from its raw text to its end. InitSpeech parses the text into
 * shown characters, gaps and rich-text tags and sets the timers; UpdateDisplay then moves the line
 * on each frame, scrolling or not, and UpdateInput applies skip presses. Both paths walk the gaps
 * through gapIndex, which is -1 once none are left, and positions count code points of
 * log.fullText, not bytes. The display time runs down only when the text is complete, no gap is
 * pausing it and the voice has stopped. A clip has to be started with PlayAudio before InitSpeech
 * for the timing to follow the voice.
 */
#include "px/speech/Speech.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/base/Utf8.h"
#include "platform/render/Camera.h"
#include "px/characters/Player.h"
#include "px/core/KickStarter.h"
#include "px/core/PXDebug.h"
#include "px/core/SettingsManager.h"
#include "px/events/EventManager.h"
#include "px/speech/SpeechManager.h"

namespace PX {

namespace {

// Unscoped so that the values convert to the int that RaiseScroll takes.
enum ScrollEvent { kStartScroll, kEndScroll, kCompleteScroll };

// Countdowns summed frame by frame in floats drift by a little; within this they have run out, so a wait
// of t seconds ends in the frame at which t seconds have passed.
constexpr float kTimeTolerance = 1e-4f;

// The prefixes of tokens whose opening does not count towards a line's display time.
constexpr std::string_view kUncountedOpenings[] = {
    "[var:", "[localvar:", "[wait:", "[continue:", "[expression:", "[paramlabel:", "[param:"};

// The whole text must be a finite number of at least 0, or the wait is 0: "2.5" gives 2.5, while
// "2s", " 2" and "-1" give 0.
float ParseWait(std::string_view text) {
  float value = 0.f;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0.f)
    return 0.f;
  return value;
}

// substr stops at the end of the text, so a text shorter than the prefix compares unequal instead
// of reading past its end.
bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

// Stores the raw text and works out the names; tokens stay unread until InitSpeech. hasSpeaker_ is
// fixed here, so a line whose character goes away later still counts as spoken, not as narration.
Speech::Speech(Ref<Char> newSpeaker, const std::string& text, int lineID, bool background,
               bool withoutAnimation, bool skipPrevented, const SpeechManager& settings,
               std::vector<std::string> richTextTags, std::vector<std::string> eventTokenKeys,
               bool rightToLeft, std::uint64_t id)
    : isBackground(background),
      preventSkipping(skipPrevented),
      speaker(newSpeaker),
      isRTL(rightToLeft),
      noAnimation(withoutAnimation),
      settings_(settings),
      richTextTags_(std::move(richTextTags)),
      eventTokenKeys_(std::move(eventTokenKeys)),
      hasSpeaker_(newSpeaker.Get() != nullptr),
      id_(id) {
  log.lineID = lineID;
  log.fullText = text;
  Char* character = speaker.Get();
  if (!character) {
    log.speakerName = realName = "Narrator";
  } else {
    log.speakerName = realName = character->GetObject().Name();
    const SettingsManager* game = KickStarter::settingsManager();
    bool realPlayerName =
        game && game->playerSwitching == PlayerSwitching::DoNotAllow && settings.usePlayerRealName;
    // The generic name replaces the object's name in the log unless player switching is off and
    // the real name is asked for; realName keeps the object's name either way.
    if (character == KickStarter::player() && !realPlayerName) log.speakerName = "Player";
  }
  if ((hasSpeaker_ ? settings.scrollSubtitles : settings.scrollNarration) && settings.textScrollSpeed <= 0.f)
    PXDebug::LogWarning("Text Scroll Speed must be greater than zero - please amend your Speech Manager");
}

// --- Preparing the text ---------------------------------------------------------------------------------

void Speech::InitSpeech(const std::string& text, bool resetScrollAmount) {
  // Everything the last parse left is cleared first, because ReplaceDisplayText runs this again on
  // a line that may be half shown.
  speechGaps.clear();
  richTextTagInstances.clear();
  gapIndex = -1;
  continueIndex = -1;
  holdForever = false;
  pauseGap = false;
  pauseIsIndefinite = false;
  pauseEndTime = 0.f;
  continueFromSpeech = false;
  usingRichText = false;
  scrollingDone_ = !CanScroll();
  if (resetScrollAmount) {
    scrollAmount = 0.f;
    scrollProgress_ = 0.0;
    currentCharIndex = 0;
  }
  // Invalid bytes become U+FFFD first, so every count below agrees with what the text renderer shows.
  if (Platform::Utf8::IsValid(text))
    DetermineGaps(text);
  else
    DetermineGaps(Platform::Utf8::ReplaceInvalid(text));
  // The gaps come out of DetermineGaps in order of position, so index 0 is the first one the text
  // reaches.
  gapIndex = speechGaps.empty() ? -1 : 0;
  // Has to follow DetermineGaps, since it subtracts the waits found there.
  SetDisplayTime(text);
  // Forces the next ShowCharacters to rebuild the text: the same count as before would otherwise
  // return early and leave the old text on show.
  shownCount_ = -1;
  if (!CanScroll()) {
    // An unscrolled line has no moving position to reach the continue mark, so the mark becomes a
    // delay: index 30 at a scroll speed of 20 gives 1.5 seconds.
    continueTime = continueIndex >= 0 && settings_.textScrollSpeed > 0.f
                       ? static_cast<float>(continueIndex) / settings_.textScrollSpeed
                       : 0.f;
    ShowCharacters(gapIndex >= 0 ? speechGaps[0].characterIndex : Length());
  } else {
    // The new text may be shorter than the part of the old one already shown.
    currentCharIndex = std::min(currentCharIndex, Length());
    ShowCharacters(resetScrollAmount ? 0 : currentCharIndex);
  }
  isAlive = true;
  isSkippable = true;
  minSkipTime = settings_.skipThresholdTime;
  minDisplayTime = std::max(0.f, settings_.minimumDisplayTime);
  // The display time only counts once the voice has stopped, so these values end the line about
  // 0.1 seconds after the clip does.
  if (hasAudio && settings_.syncSubtitlesToAudio && !ShownForever()) {
    minDisplayTime = 0.f;
    endTime = 0.1f;
  }
}

// One pass over the text: tokens become gaps and marks, rich-text tags are taken out and remembered, and
// the rest is the shown text. A token is always removed once read; a replacement is never read again for
// tokens; a "[" or "<" without its closing bracket is plain text.
void Speech::DetermineGaps(const std::string& source) {
  // The shown text is built in the log's own buffers (they keep their capacity from line to line).
  const std::string copied =
      &source == &log.fullText || &source == &log.textWithRichTextTags ? source : std::string();
  // The copy is needed because the source may be one of the two buffers cleared below. An empty
  // copy falls back to the source, which is then either a separate string or already empty.
  const std::string& text = copied.empty() ? source : copied;
  std::string& withTags = log.textWithRichTextTags;
  std::string& shown = log.fullText;
  withTags.clear();
  shown.clear();
  withTags.reserve(text.size());
  shown.reserve(text.size());
  int count = 0;
  auto appendShown = [&](std::string_view part) {
    withTags += part;
    shown += part;
    // Counts code points by leaving out UTF-8 continuation bytes (binary 10xxxxxx), so a two-byte
    // "é" adds one.
    for (char byte : part) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  };
  // The gap sits after the characters shown so far. The returned pointer holds only until the next
  // gap is added, as the vector may then move its elements.
  auto addGap = [&](float waitTime, bool indefinite) {
    SpeechGap& gap = speechGaps.emplace_back();
    gap.characterIndex = count;
    gap.waitTime = waitTime;
    gap.pauseIsIndefinite = indefinite;
    return &gap;
  };

  std::size_t at = 0;
  while (at < text.size()) {
    std::string_view rest = std::string_view(text).substr(at);
    if (rest.front() == '[') {
      std::size_t close = rest.find(']');
      if (close != std::string_view::npos) {
        std::string_view token = rest.substr(0, close + 1);
        std::string_view inner = token.substr(1, token.size() - 2);
        bool matched = true;
        if (token == "[continue]") {
          // A later "[continue]" replaces an earlier one, whereas "[hold]" keeps a mark that is
          // already set.
          continueIndex = count;
        } else if (token == "[hold]") {
          if (continueIndex < 0) continueIndex = count;
          holdForever = true;
        } else if (StartsWith(token, "[expression:")) {
          // In narration no gap is added, but the token still counts as matched and so is taken
          // out of the text.
          if (hasSpeaker_) addGap(-1.f, false)->expressionID = -1;  // expressions come with characters' faces
        } else if (token == "[wait]") {
          // The wait of -1 keeps this gap out of the sum of waits in SetDisplayTime, which adds
          // only positive ones.
          addGap(-1.f, true);
        } else if (StartsWith(token, "[wait:")) {
          // Drops "wait:" from the inner text, so "[wait:2]" passes "2". An unreadable number
          // still makes a gap, of 0 seconds.
          addGap(ParseWait(inner.substr(5)), false);
        } else {
          matched = false;
          for (const std::string& key : eventTokenKeys_) {
            // The key must be followed directly by a colon: with key "shake", "[shake:3]" yields
            // the value "3", while "[shake]" and "[shaker:3]" do not match it.
            if (key.empty() || !StartsWith(inner, key) || inner.size() <= key.size() ||
                inner[key.size()] != ':')
              continue;
            SpeechGap* gap = addGap(0.f, false);
            gap->tokenKey = key;
            gap->tokenValue = std::string(inner.substr(key.size() + 1));
            std::string replacement;
            if (EventManager* hub = KickStarter::eventManager())
              replacement = hub->Call_OnRequestSpeechTokenReplacement(this, gap->tokenKey, gap->tokenValue);
            // Added after the gap was placed, so the line stops at the gap before the replacement
            // text is revealed.
            appendShown(replacement);
            matched = true;
            break;
          }
        }
        if (matched) {
          at += token.size();
          continue;
        }
      }
    } else if (rest.front() == '<') {
      std::size_t close = rest.find('>');
      if (close != std::string_view::npos) {
        std::string_view tag = rest.substr(0, close + 1);
        std::string_view inner = tag.substr(1, tag.size() - 2);
        bool closing = !inner.empty() && inner.front() == '/';
        std::string_view name = closing ? inner.substr(1) : inner;
        bool tagged = false;
        for (const std::string& known : richTextTags_) {
          // A known tag ending in "=" takes a value: "size=" matches "<size=20>" on opening and
          // "</size>" on closing.
          bool takesValue = !known.empty() && known.back() == '=';
          std::string_view bare = takesValue ? std::string_view(known).substr(0, known.size() - 1) : known;
          bool match = closing ? name == bare : (takesValue ? StartsWith(name, known) : name == bare);
          if (!match || bare.empty()) continue;
          RichTextTagInstance& instance = richTextTagInstances.emplace_back();
          instance.characterIndex = count;
          instance.tag = std::string(tag);
          instance.closing = closing;
          instance.name = std::string(bare);
          // The tag goes only into the tagged text and leaves the count alone, so gap and tag
          // positions refer to visible characters.
          withTags += tag;
          usingRichText = true;
          tagged = true;
          break;
        }
        if (tagged) {
          at += tag.size();
          continue;
        }
      }
    }
    // Plain text up to the next possible token or tag, in one piece ("[" and "<" are ASCII, so the run
    // never ends inside a code point).
    std::size_t end = text.find_first_of("[<", at + 1);
    // The search began one byte past the current place, so a bracket that matched nothing is taken
    // as text and the loop always moves on.
    if (end == std::string::npos) end = text.size();
    appendShown(std::string_view(text).substr(at, end - at));
    at = end;
  }
  // Gaps are reached in the order of the shown text, right-to-left text too: it is kept in logical order.
  std::stable_sort(speechGaps.begin(), speechGaps.end(), [](const SpeechGap& a, const SpeechGap& b) {
    return a.characterIndex < b.characterIndex;
  });
  // Byte offset of each code point, plus the end of the text: "aé" gives 0, 1, 3. ShowCharacters
  // relies on that last entry to cut the text at its full length.
  offsets_.clear();
  for (std::size_t byte = 0; byte < log.fullText.size();) {
    offsets_.push_back(byte);
    byte += Platform::Utf8::DecodeNext(log.fullText, byte).length;
  }
  offsets_.push_back(log.fullText.size());
}

// These code points, largely CJK, Hangul, full-width forms and emoji, count as two characters in
// WeightedLength, so such text stays on screen longer.
bool Speech::IsWideCodePoint(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
         (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F) ||
         (c >= 0x20000 && c <= 0x2FFFD) || (c >= 0x30000 && c <= 0x3FFFD);
}

// Only the opening of a listed token is left out; its value and closing bracket still count.
// "[wait:2]ab" therefore measures 4: "2", "]", "a" and "b". Other tokens and rich-text tags count
// in full.
float Speech::WeightedLength(std::string_view text) {
  float length = 0.f;
  std::size_t at = 0;
  while (at < text.size()) {
    bool skipped = false;
    if (text[at] == '[')
      for (std::string_view opening : kUncountedOpenings)
        if (StartsWith(text.substr(at), opening)) {
          at += opening.size();
          skipped = true;
          break;
        }
    if (skipped) continue;
    Platform::Utf8::DecodedCodePoint next = Platform::Utf8::DecodeNext(text, at);
    length += IsWideCodePoint(next.codePoint) ? 2.f : 1.f;
    at += next.length;
  }
  return length;
}

void Speech::SetDisplayTime(const std::string& text) {
  // This fixed base stays for a voiced line, and for a scrolling one whose length is not to affect
  // its time. With a screenTimeFactor of 0.1 it gives 0.5 seconds.
  float base = 5.f;
  if (!hasAudio && !(CanScroll() && !settings_.scrollingTextFactorsLength)) {
    float waits = 0.f;
    for (const SpeechGap& gap : speechGaps)
      if (gap.waitTime > 0.f) waits += gap.waitTime;
    // Timed waits already keep the line up, so they are taken off: "[wait:2]ab" measures 4, less 2
    // leaves 2. A negative result becomes 0.1 before the factor is applied.
    base = WeightedLength(text) - waits;
    if (base < 0.f) base = 0.1f;
  }
  endTime = std::max(base * settings_.screenTimeFactor, 0.1f);
}

// hasAudio stays set after the clip ends: it also chooses the display time and silences the scroll
// sound.
void Speech::PlayAudio(const Platform::AudioClip& clip, double now, float volume) {
  audioSource.loop = false;
  audioSource.Play(clip, now, volume);
  hasAudio = true;
}

// --- Showing the text ------------------------------------------------------------------------------------

bool Speech::CanScroll() const {
  if (settings_.textScrollSpeed <= 0.f) return false;  // shown whole instead of scrolling forever
  return hasSpeaker_ ? settings_.scrollSubtitles : settings_.scrollNarration;
}

bool Speech::ShownForever() const {
  return settings_.displayForever || (!hasSpeaker_ && settings_.displayNarrationForever);
}

void Speech::ShowCharacters(int count) {
  count = std::clamp(count, 0, Length());
  if (count == shownCount_) return;
  shownCount_ = count;
  if (!usingRichText) {
    // The offset is the start of a code point or the end of the text, so the cut never splits a
    // character.
    displayText.assign(log.fullText, 0, offsets_[static_cast<std::size_t>(count)]);
    return;
  }
  // The shown part with the tags that open in it, each still-open tag closed at its end.
  displayText.clear();
  openTags_.clear();
  std::size_t tag = 0;
  // Writes the tags placed at that character. The tag cursor only moves forward, which works
  // because the tags were stored in text order.
  auto emitTagsAt = [&](int index) {
    for (; tag < richTextTagInstances.size() && richTextTagInstances[tag].characterIndex == index; ++tag) {
      const RichTextTagInstance& instance = richTextTagInstances[tag];
      if (instance.closing) {
        auto open = std::find_if(openTags_.rbegin(), openTags_.rend(), [&](std::size_t i) {
          return richTextTagInstances[i].name == instance.name;
        });
        // A closing tag with no open partner is dropped, to keep the markup balanced.
        if (open == openTags_.rend()) continue;
        // std::next(open).base() is the forward iterator to the element that the reverse iterator
        // points at.
        openTags_.erase(std::next(open).base());
      } else {
        openTags_.push_back(tag);
      }
      displayText += instance.tag;
    }
  };
  for (int i = 0; i < count; ++i) {
    emitTagsAt(i);
    std::size_t from = offsets_[static_cast<std::size_t>(i)];
    displayText.append(log.fullText, from, offsets_[static_cast<std::size_t>(i) + 1] - from);
  }
  // Closing tags at the cut are written now. When an opening tag comes first there, it waits until
  // the character after it is shown, which avoids an empty pair.
  for (; tag < richTextTagInstances.size() && richTextTagInstances[tag].characterIndex == count &&
         richTextTagInstances[tag].closing;) {
    std::size_t before = tag;
    emitTagsAt(count);
    if (tag == before) break;
  }
  // Closes what is still open, innermost first: "<b>Hi</b>" cut after one character becomes
  // "<b>H</b>".
  for (auto open = openTags_.rbegin(); open != openTags_.rend(); ++open) {
    displayText += "</";
    displayText += richTextTagInstances[*open].name;
    displayText += '>';
  }
}

// Besides the text, this restarts the skip, minimum and display times and marks the line alive.
// Without a reset, scrolling keeps the fraction it had reached.
void Speech::ReplaceDisplayText(const std::string& text, bool resetScrollAmount) {
  InitSpeech(text, resetScrollAmount);
}

// --- Every frame -----------------------------------------------------------------------------------------

void Speech::UpdateDisplay(float deltaTime, const SpeechContext& context) {
  if (!isAlive) return;
  // These count down during a pause too, so time spent in a gap counts towards the skip threshold
  // and the minimum display time.
  if (minSkipTime > 0.f) minSkipTime -= deltaTime;
  if (minDisplayTime > 0.f) minDisplayTime -= deltaTime;
  if (pauseEndTime > 0.f) pauseEndTime -= deltaTime;

  if (pauseGap) {
    // Time never ends an indefinite pause here; a skip press does, through UpdateInput. A gap of 0
    // seconds lasts until the next update.
    if (pauseIsIndefinite || pauseEndTime > kTimeTolerance) return;
    EndPause();
  }
  if (CanScroll())
    UpdateScrolling(deltaTime);
  else
    UpdateUnscrolled(deltaTime);
  // A gap reached in this frame holds back the display time as well.
  if (pauseGap) return;
  // The display time runs once the text is complete and the voice has finished.
  bool audioPlaying = hasAudio && audioSource.IsPlaying(context.now);
  if (audioPlaying || IsScrolling()) return;
  endTime -= deltaTime;

  if (endTime <= kTimeTolerance && minDisplayTime <= kTimeTolerance) {
    // With displayForever only background lines run out. Without it, narration still stays when
    // displayNarrationForever is set.
    if (!settings_.displayForever) {
      if (hasSpeaker_ || !settings_.displayNarrationForever) EndMessage(false);
    } else if (isBackground) {
      EndMessage(false);
    }
  }
}

// Shows the text up to each gap in turn. An expression gap is passed within the loop; any other
// sets pauseGap, which stops the loop until a later frame ends the pause.
void Speech::UpdateUnscrolled(float deltaTime) {
  while (gapIndex >= 0 && !pauseGap) {
    const SpeechGap& gap = speechGaps[static_cast<std::size_t>(gapIndex)];
    ShowCharacters(gap.characterIndex);
    currentCharIndex = gap.characterIndex;
    ReachGap(gap);
  }
  if (gapIndex < 0) {
    ShowCharacters(Length());
    currentCharIndex = Length();
  }
  // UpdateDisplay returns before this while a pause lasts, so the countdown stands still then.
  // Clearing the index makes the mark fire once.
  if (continueIndex >= 0) {
    continueTime -= deltaTime;
    if (continueTime <= kTimeTolerance) {
      continueFromSpeech = true;
      continueIndex = -1;
    }
  }
}

void Speech::UpdateScrolling(float deltaTime) {
  if (scrollingDone_) return;
  int length = Length();
  if (length == 0) {
    // Nothing to show but gaps ("[wait:2]" alone): each is passed at 0 in turn, then the line is complete.
    if (gapIndex >= 0)
      ReachGap(speechGaps[static_cast<std::size_t>(gapIndex)]);
    else
      StopScrolling();
    return;
  }
  // Progress is a fraction of the text, moved at half of textScrollSpeed in characters per second.
  // Speed 40, a 0.1 second frame and 20 characters add 0.1, so 2 characters show; the small term
  // below keeps rounding from making that 1.
  double next = scrollProgress_ + static_cast<double>(settings_.textScrollSpeed) * deltaTime * 0.5 / length;
  int target = std::min(length, static_cast<int>(std::floor(next * length + 1e-9)));
  if (gapIndex >= 0 && speechGaps[static_cast<std::size_t>(gapIndex)].characterIndex <= target) {
    const SpeechGap& gap = speechGaps[static_cast<std::size_t>(gapIndex)];
    int at = std::clamp(gap.characterIndex, 0, length);
    // Progress is pulled back to the gap, so no character after it shows early and scrolling
    // resumes from there: with a target of 5 and a gap at 3, 3 characters show.
    scrollProgress_ = static_cast<double>(at) / length;
    scrollAmount = static_cast<float>(scrollProgress_);
    Reveal(at);
    ReachGap(gap);
    return;
  }
  scrollProgress_ = next;
  scrollAmount = static_cast<float>(std::min(1.0, next));
  // A gap at the very end of the text is met by the branch above before the line can complete.
  if (next >= 1.0 - 1e-9) {
    StopScrolling();
    return;
  }
  Reveal(target);
}

// Redraws, and sounds when there is no voice, only if the count has changed. The continue mark is
// checked either way, so one at 0 fires although nothing new appears.
void Speech::Reveal(int count) {
  if (count != currentCharIndex) {
    currentCharIndex = count;
    ShowCharacters(count);
    if (!hasAudio) PlayScrollAudio();
  }
  if (continueIndex >= 0 && count >= continueIndex) {
    continueIndex = -1;
    continueFromSpeech = true;
  }
}

void Speech::PlayScrollAudio() {
  ++scrollSoundCount;  // the scroll sound itself plays once there is audio output
}

// An expression gap is passed at once; any other pauses the line and leaves gapIndex on it until
// EndPause moves on. The scroll-end event is kept for gaps that really hold the text, not for
// waits of 0.
void Speech::ReachGap(const SpeechGap& gap) {
  if (gap.IsExpression()) {
    AdvanceGap();
    return;
  }
  pauseGap = true;
  if (gap.pauseIsIndefinite) {
    pauseIsIndefinite = true;
  } else {
    pauseEndTime = gap.waitTime;
    RaiseToken(gap);
  }
  if (CanScroll() && (gap.pauseIsIndefinite || gap.waitTime > 0.f)) RaiseScroll(kEndScroll);
}

void Speech::AdvanceGap() {
  if (gapIndex < 0) return;
  ++gapIndex;
  if (gapIndex >= static_cast<int>(speechGaps.size())) gapIndex = -1;
}

void Speech::EndPause() {
  pauseGap = false;
  pauseIsIndefinite = false;
  pauseEndTime = 0.f;
  AdvanceGap();
  if (CanScroll()) RaiseScroll(kStartScroll);
}

void Speech::StopScrolling() {
  scrollingDone_ = true;
  scrollProgress_ = 1.0;
  scrollAmount = 1.f;
  currentCharIndex = Length();
  ShowCharacters(Length());
  // A held line lets the action list go on at this point even if its continue mark was already
  // used up.
  if (holdForever || continueIndex >= 0) {
    continueFromSpeech = true;
    continueIndex = -1;
  }
  RaiseScroll(kEndScroll);
  RaiseScroll(kCompleteScroll);
}

// Passes every remaining gap, "[wait]" included, but still raises the event tokens so that game
// code misses none of them.
void Speech::CompleteScrolling() {
  for (; gapIndex >= 0; AdvanceGap()) {
    const SpeechGap& gap = speechGaps[static_cast<std::size_t>(gapIndex)];
    if (!gap.tokenKey.empty()) RaiseToken(gap);
  }
  pauseGap = false;
  pauseIsIndefinite = false;
  StopScrolling();
}

// Unlike CompleteScrolling, this stops at the next expression or indefinite wait. Timed waits
// before it are skipped, with their tokens raised on the way.
void Speech::SkipToNextStop() {
  int length = Length();
  for (; gapIndex >= 0; AdvanceGap()) {
    const SpeechGap& gap = speechGaps[static_cast<std::size_t>(gapIndex)];
    if (gap.IsExpression() || gap.pauseIsIndefinite) {
      int at = std::clamp(gap.characterIndex, 0, length);
      scrollProgress_ = length > 0 ? static_cast<double>(at) / length : 1.0;
      scrollAmount = static_cast<float>(scrollProgress_);
      Reveal(at);
      ReachGap(gap);
      return;
    }
    RaiseToken(gap);
  }
  // Such a line has only the fixed display time, so skipping ahead grants time for the unread
  // part: 40 characters, a quarter shown, factor 0.1 gives 0.75 * 0.1 * 40 = 3 seconds. It must
  // precede StopScrolling, which sets scrollAmount to 1.
  if (!settings_.scrollingTextFactorsLength && !hasAudio)
    endTime =
        std::max(endTime, (1.f - scrollAmount) * settings_.screenTimeFactor * static_cast<float>(length));
  StopScrolling();
}

// --- Skipping and ending ---------------------------------------------------------------------------------

void Speech::UpdateInput(bool skipPressed, const SpeechContext& context) {
  if (!isSkippable || !skipPressed || !isAlive) return;
  if (minSkipTime > kTimeTolerance || preventSkipping) return;

  // In a pause, a press on a foreground line can only end the pause, never the line. An indefinite
  // wait gives way even when speech skipping is off; a timed one does not.
  if (pauseGap && !isBackground) {
    if (pauseIsIndefinite || settings_.allowSpeechSkipping) EndPause();
    return;
  }
  if (!isBackground && ShownForever()) {
    // The finished text of a "[hold]" line ignores skip presses.
    if (holdForever && !IsScrolling()) return;
    if (!context.inCutscene) {
      PXDebug::LogWarning(
          "Cannot skip the line " + log.fullText +
          " because it is not background speech but the gameState is not a Cutscene! Either mark "
          "it as background speech, or initiate a scripted cutscene with "
          "PX.KickStarter.stateHandler.StartCutscene ();");
      return;
    }
    if (settings_.endScrollBeforeSkip && IsScrolling())
      CompleteScrolling();
    else
      EndMessage(true);
    return;
  }
  // Background lines need the gameplay setting as well, even in a cutscene; being shown forever
  // can stand in for allowSpeechSkipping.
  bool allowed = isBackground ? settings_.allowGameplaySpeechSkipping &&
                                    (settings_.allowSpeechSkipping || ShownForever())
                              : settings_.allowSpeechSkipping;
  if (!allowed) return;
  if (!context.inCutscene && !(settings_.allowGameplaySpeechSkipping && context.inGameplay)) return;
  // With endScrollBeforeSkip, a press during scrolling only advances the text, and a later one
  // ends the line.
  if (settings_.endScrollBeforeSkip && IsScrolling())
    SkipToNextStop();
  else
    EndMessage(true);
}

// A held line is never ended here, not even by force: it only lets the action list continue.
// Otherwise, unless forced, a line with gaps left moves past the current gap and stays alive.
void Speech::EndMessage(bool forceOff) {
  if (holdForever) {
    continueFromSpeech = true;
    return;
  }
  endTime = 0.f;
  isSkippable = false;
  EndSpeechAudio();
  if (!forceOff && gapIndex >= 0) {
    pauseGap = false;
    AdvanceGap();
    return;
  }
  isAlive = false;
}

void Speech::EndSpeechAudio() {
  audioSource.Stop();
}

// --- Queries ---------------------------------------------------------------------------------------------

const CursorIconBase* Speech::GetPortrait() const {
  const Char* character = speaker.Get();
  return character && character->portraitIcon.texture.IsSet() ? &character->portraitIcon : nullptr;
}

const Platform::Texture* Speech::GetPortraitSprite() const {
  const CursorIconBase* portrait = GetPortrait();
  return portrait ? portrait->texture.Get() : nullptr;
}

std::string Speech::GetSpeaker(int language) const {
  Char* character = speaker.Get();
  // Narration has no name to show; a line whose character is gone falls back to the object name
  // kept at the start.
  if (!character) return hasSpeaker_ ? realName : std::string();
  return character->GetName(language);
}

Color Speech::GetColour() const {
  return Color{1.f, 1.f, 1.f, 1.f};
}

bool Speech::HasConditions(SpeechMenuLimit speechMenuLimit, SpeechMenuType speechMenuType,
                           const std::string& limitToCharacters, SpeechProximityLimit proximityLimit,
                           float proximityDistance) const {
  Char* character = speaker.Get();
  // Distance is tested only when both the speaker and the player or camera exist; otherwise the
  // limit is passed over. A speaker exactly at the limit still qualifies.
  if (proximityLimit != SpeechProximityLimit::NoLimit && character) {
    Vector3 from = character->GetObject().GetTransform().Position();
    Object* other = nullptr;
    if (proximityLimit == SpeechProximityLimit::LimitByDistanceToPlayer) {
      if (Player* player = KickStarter::player()) other = &player->GetObject();
    } else if (Platform::Camera* camera = KickStarter::CameraMain()) {
      other = &camera->GetObject();
    }
    if (other && Vector3::Distance(from, other->GetTransform().Position()) > proximityDistance) return false;
  }
  if (speechMenuLimit == SpeechMenuLimit::BlockingOnly && isBackground) return false;
  if (speechMenuLimit == SpeechMenuLimit::BackgroundOnly && !isBackground) return false;

  auto listed = [&] {
    if (!hasSpeaker_) return false;
    // Semicolons at both ends make whole names match: "Anna;Bob" becomes ";Anna;Bob;", in which
    // ";Ann;" is not found.
    std::string list = limitToCharacters;
    if (list.empty() || list.front() != ';') list.insert(list.begin(), ';');
    if (list.back() != ';') list += ';';
    if (list.find(";" + log.speakerName + ";") != std::string::npos) return true;
    // The player also answers to "Player" when the log holds the real name.
    bool isPlayer = character && character == KickStarter::player();
    return isPlayer && list.find(";Player;") != std::string::npos;
  };
  switch (speechMenuType) {
    case SpeechMenuType::All:
      return true;
    case SpeechMenuType::CharactersOnly:
      return hasSpeaker_;
    case SpeechMenuType::NarrationOnly:
      return !hasSpeaker_;
    case SpeechMenuType::SpecificCharactersOnly:
      return listed();
    case SpeechMenuType::AllExceptSpecificCharacters:
      // Narration never counts as listed, so it passes this filter.
      return !listed();
  }
  return true;
}

// --- Events ----------------------------------------------------------------------------------------------

void Speech::RaiseToken(const SpeechGap& gap) {
  // Plain waits carry no key and raise nothing.
  if (gap.tokenKey.empty()) return;
  if (EventManager* hub = KickStarter::eventManager())
    hub->Call_OnSpeechToken(this, gap.tokenKey, gap.tokenValue);
}

// The character handed to the events is null for narration.
void Speech::RaiseScroll(int which) {
  EventManager* hub = KickStarter::eventManager();
  if (!hub) return;
  Char* character = speaker.Get();
  if (which == kStartScroll) hub->Call_OnStartSpeechScroll(this, character, log.fullText, log.lineID);
  if (which == kEndScroll) hub->Call_OnEndSpeechScroll(this, character, log.fullText, log.lineID);
  if (which == kCompleteScroll) hub->Call_OnCompleteSpeechScroll(this, character, log.fullText, log.lineID);
}

}  // namespace PX
