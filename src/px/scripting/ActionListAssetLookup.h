#pragma once
// How lists find the assets they name while they are read, before anything runs: playing loads them
// through the engine (ActionListAsset::Resolve); pxtool check looks among the asset files it has read.
// Null when the path names no asset that reads.

#include <functional>

#include "px/core/Framework.h"

namespace PX {

class ActionListAsset;

using ActionListAssetLookup = std::function<const ActionListAsset*(const AssetRef<ActionListAsset>&)>;

}  // namespace PX
