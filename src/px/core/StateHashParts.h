#pragma once
// The framework's parts of the state hash (see Engine::StateHash): the game state and the switches that
// scripts turn off, the global variables, and the running action lists. Each later subsystem adds its own
// part here (live speech lines, characters' paths, carried items), after these.

namespace PX::Platform {
class Engine;
}

namespace PX {

void RegisterStateHashParts(Platform::Engine& engine);

}  // namespace PX
