#pragma once
// The objectives and their states during play.

#include "px/core/Framework.h"

namespace PX {

struct MainData;

class RuntimeObjectives : public Component {
  PX_TYPE(RuntimeObjectives, Component)

  // The global objectives, kept in the main save record.
  virtual void SaveMainData(MainData& /*mainData*/) {}
  virtual void LoadMainData(const MainData& /*mainData*/) {}

  // Clears the objectives that belong to one player.
  virtual void ClearUniqueToPlayer() {}
};

}  // namespace PX
