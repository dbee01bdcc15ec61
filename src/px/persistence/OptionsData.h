/*
 * A plain record whose member defaults are also what the getters of Options fall back on when no
 * record is current.
 */
#pragma once
// One profile's options: languages, subtitles, volumes, and the save-slot bookkeeping kept with them.

#include <string>

#include "platform/base/NumberText.h"
#include "px/core/Framework.h"

namespace PX {

struct OptionsData {
  int language = 0;
  int voiceLanguage = 0;
  bool showSubtitles = false;
  float sfxVolume = 0.9f;
  float musicVolume = 0.6f;
  float speechVolume = 1.f;
  std::string linkedVariables;
  std::string saveFileNames;
  int lastSaveID = -1;
  std::string label = "Profile 1";
  int ID = 0;

  // Equal to OptionsData(0): both give ID 0 and the label "Profile 1".
  OptionsData() = default;
  explicit OptionsData(int profileID) : label(DefaultLabel(profileID)), ID(profileID) {}

  // IDs count from 0 and labels from 1, so ID 2 gives "Profile 3".
  static std::string DefaultLabel(int profileID) { return "Profile " + Platform::FormatInt(profileID + 1); }

  void VisitFields(FieldVisitor& v) {
    // A field left out of this list is not shown to visitors.
    PX_FIELDS(v, language, voiceLanguage, showSubtitles, sfxVolume, musicVolume, speechVolume,
              linkedVariables, saveFileNames, lastSaveID, label, ID);
  }
};

}  // namespace PX
