#pragma once
// What `pxtool check` says about a game's lines: repeated IDs, lines missing in a language, translations
// whose tokens differ from the original, tokens left open and tags not closed, code points no font of the
// game shows, and the lines that speech actions name.

#include <string>

namespace PX::Platform {
class GameData;
}

namespace PX {

class SpeechManager;

// The lines table of the speech manager read from `file`.
void CheckSpeechLines(Platform::GameData& data, const std::string& file, const SpeechManager& manager);
// Every speech action of the action-list assets and scenes: its line must be in the table, and its text
// the table's (else the translation shown is that of an older text).
void CheckSpeechActions(Platform::GameData& data, const SpeechManager& manager);

}  // namespace PX
