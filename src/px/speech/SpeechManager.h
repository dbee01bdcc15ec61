#pragma once
// The speech manager record: speech lines, subtitles and languages.

#include "px/core/Framework.h"

namespace PX {

class SpeechManager : public Reflected {
  PX_TYPE(SpeechManager, Reflected)
};

}  // namespace PX
