#pragma once
// The music track player, on the "MusicEngine" object.

#include "px/core/Framework.h"

namespace PX {

struct MainData;

class Music : public Component {
  PX_TYPE(Music, Component)

  // The queue and the playing positions, kept in the main save record.
  virtual void SaveMainData(MainData& /*mainData*/) {}
  virtual void LoadMainData(const MainData& /*mainData*/) {}
};

}  // namespace PX
