#pragma once
// One line being spoken: its record and its speaker. The scrolling, timing and display grow on this.

#include "px/characters/Char.h"
#include "px/core/Framework.h"
#include "px/speech/SpeechLog.h"

namespace PX {

class Speech {
 public:
  SpeechLog log;
  Ref<Char> speaker;  // none for the narrator

  int LineID() const { return log.lineID; }
};

}  // namespace PX
