#pragma once
// How the current scene was reached: by an ordinary scene change, or by loading a save (into the same scene
// or a new one), or by switching the player character.

namespace PX {

enum class LoadingGame { No = 0, InSameScene = 1, InNewScene = 2, JustSwitchingPlayer = 3 };

}  // namespace PX
