#pragma once
// How a scene-object parameter names its object: as a template, or as an object of the scene found again
// by its constant ID (which is how an action-list asset, living outside every scene, can name one).

#include "platform/world/EnumInfo.h"

namespace PX {

enum class SceneObjectReferences { ReferencePrefab = 0, ReferenceSceneInstance = 1 };
PX_ENUM_NAMES(SceneObjectReferences, ReferencePrefab, ReferenceSceneInstance)

}  // namespace PX
