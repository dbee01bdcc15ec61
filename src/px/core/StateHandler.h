#pragma once
// The framework's heartbeat: the game state, the system switches and the per-frame passes.

#include "px/core/Framework.h"
#include "px/core/GameState.h"

namespace PX {

class StateHandler : public Component {
  PX_TYPE(StateHandler, Component)

  // Called once when the persistent engine object is made.
  void OnAwake();
  void RegisterWithGameEngine() { hasGameEngine_ = true; }
  void UnregisterWithGameEngine() { hasGameEngine_ = false; }
  bool HasGameEngine() const { return hasGameEngine_; }
  void SetPXState(bool on) { isPXDisabled_ = !on; }
  bool IsPXEnabled() const { return !isPXDisabled_; }
  GameState GetGameState() const { return gameState_; }
  // Hands every collider of the loaded scenes to each walkable area, to apply its collision rules.
  void IgnoreNavMeshCollisions();
  // Lets every registered sound re-apply its maximum volume.
  void UpdateAllMaxVolumes();
  void SetGameState(GameState state) { gameState_ = state; }

 private:
  GameState gameState_ = GameState::Normal;
  bool hasGameEngine_ = false;
  bool isPXDisabled_ = false;
};

}  // namespace PX
