#pragma once
// The ambience track player, on the "AmbienceEngine" object.

#include "px/core/Framework.h"

namespace PX {

struct MainData;

class Ambience : public Component {
  PX_TYPE(Ambience, Component)

  // The queue and the playing positions, kept in the main save record.
  virtual void SaveMainData(MainData& /*mainData*/) {}
  virtual void LoadMainData(const MainData& /*mainData*/) {}
};

}  // namespace PX
