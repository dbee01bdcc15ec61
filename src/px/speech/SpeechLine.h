#pragma once
// One row of the speech manager's lines table: a text in the designers' language, its translations and
// the voice files that go with it.

#include <string>
#include <vector>

#include "px/core/Framework.h"
#include "px/core/RecordKinds.h"
#include "px/speech/PX_TextType.h"

namespace PX {

struct SpeechLine {
  bool isPlayer = false;
  int lineID = -1;
  std::string label;  // a name other records may give instead of lineID ("lineID": "DoorLocked")
  std::string scene;
  std::string owner;  // the speaker or the owning object's name
  std::string text;   // language 0
  std::string description;
  PX_TextType textType = PX_TextType::Speech;
  std::vector<std::string> translationText;  // entry k: language k + 1
  // Voice and lip-sync files by path under the data folder, for when files are not named automatically.
  std::string customAudioClip;
  std::string customLipsyncFile;
  std::vector<std::string> customTranslationAudioClips;
  std::vector<std::string> customTranslationLipsyncFiles;
  int tagID = -1;
  bool onlyPlaySpeechOnce = false;
  bool gotCommentFromDescription = false;

  // The line's text in that language: language 0 (or below) is the original; an extra language without
  // an entry gives nothing.
  const std::string* TextIn(int language) const {
    if (language <= 0) return &text;
    std::size_t index = static_cast<std::size_t>(language - 1);
    return index < translationText.size() ? &translationText[index] : nullptr;
  }

  void VisitFields(FieldVisitor& v) {
    PX_FIELDS(v, isPlayer, lineID, label, scene, owner, text, description, textType, translationText,
              customAudioClip, customLipsyncFile, customTranslationAudioClips, customTranslationLipsyncFiles,
              onlyPlaySpeechOnce, gotCommentFromDescription);
    v.RecordID("tagID", tagID, RecordKinds::kSpeechTag);
  }
};

}  // namespace PX
