#pragma once
// The codes of the framework's pxtool check warnings, as `pxtool check --no-warn CODE` takes them and the
// table of docs/data-format.md lists them, in one place for every check (the loaders' own codes are
// Platform::WarningCode).

namespace PX::CheckCode {

// Lists and what they name.
inline constexpr const char* kSkipOutside = "skip-outside";
inline constexpr const char* kNoList = "no-list";
inline constexpr const char* kUnreachable = "unreachable";
inline constexpr const char* kIgnoredField = "ignored-field";
inline constexpr const char* kToken = "token";
inline constexpr const char* kInstantLoop = "instant-loop";
inline constexpr const char* kInputName = "input-name";
inline constexpr const char* kNoSuchParameter = "no-such-parameter";
inline constexpr const char* kUnsetParameter = "unset-parameter";
inline constexpr const char* kNoEffectYet = "no-effect-yet";
// Walking.
inline constexpr const char* kOffWalkable = "off-walkable";
inline constexpr const char* kEndlessWait = "endless-wait";
// The game's records.
inline constexpr const char* kNoReferences = "no-references";
// Speech lines and the actions that speak them.
inline constexpr const char* kUntranslated = "untranslated";
inline constexpr const char* kSpeechMarks = "speech-marks";
inline constexpr const char* kTranslationTokens = "translation-tokens";
inline constexpr const char* kMissingGlyph = "missing-glyph";
inline constexpr const char* kNoLine = "no-line";
inline constexpr const char* kStaleLine = "stale-line";
// Hotspots.
inline constexpr const char* kHotspotCollider = "hotspot-collider";
inline constexpr const char* kCursorIcon = "cursor-icon";
inline constexpr const char* kIconHighlight = "icon-highlight";
inline constexpr const char* kOldUseButton = "old-use-button";

}  // namespace PX::CheckCode
