#pragma once
// How speakers move their lips, and where the lip-sync frames go.

#include "platform/world/EnumInfo.h"

namespace PX {

enum class LipSyncMode {
  Off = 0,
  FromSpeechText = 1,
  ReadPamelaFile = 2,
  ReadSapiFile = 3,
  ReadPapagayoFile = 4,
  FaceFX = 5,
  Salsa2D = 6,
  RogoLipSync = 7
};
PX_ENUM_NAMES(LipSyncMode, Off, FromSpeechText, ReadPamelaFile, ReadSapiFile, ReadPapagayoFile, FaceFX,
              Salsa2D, RogoLipSync)

enum class LipSyncOutput { Portrait = 0, PortraitAndGameObject = 1, GameObjectTexture = 2 };
PX_ENUM_NAMES(LipSyncOutput, Portrait, PortraitAndGameObject, GameObjectTexture)

}  // namespace PX
