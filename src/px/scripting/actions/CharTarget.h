#pragma once
// The character a Character kind acts on: the current player, a link, a constant ID (found in the loaded
// scenes) or a SceneObject parameter, resolved when the action is prepared.

#include <type_traits>

#include "px/characters/Char.h"
#include "px/characters/Player.h"
#include "px/core/KickStarter.h"
#include "px/scripting/Action.h"
#include "px/scripting/ParameterBinding.h"

namespace PX {

template <class T = Char>
struct CharTargetOf {
  bool isPlayer = false;  // the current player instead of the link
  Ref<T> charToMove;
  int charToMoveID = 0;
  int charToMoveParameterID = -1;

  // A parameter of the wrong type is reported by the action and the link is kept.
  T* Resolve(const Action& action, Action::Parameters parameters) const {
    if (isPlayer) {
      if constexpr (std::is_convertible_v<Player*, T*>)
        return KickStarter::player();
      else
        return nullptr;  // the player is not a character of this kind
    }
    if (!action.CheckParameterType(parameters, charToMoveParameterID, {ParameterType::SceneObject},
                                   "charToMove"))
      return charToMove.Get();
    return ParameterBinding::AssignFile<T>(parameters, charToMoveParameterID, charToMoveID, charToMove.Get());
  }

  void VisitFields(FieldVisitor& v) {
    PX_FIELDS(v, isPlayer, charToMove, charToMoveID, charToMoveParameterID);
  }
};

using CharTarget = CharTargetOf<Char>;

}  // namespace PX
