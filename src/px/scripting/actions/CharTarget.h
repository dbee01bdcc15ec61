#pragma once
// The character a Character kind acts on: the current player, a link, a constant ID (found in the loaded
// scenes) or a SceneObject parameter, resolved when the action is prepared.

#include <string_view>
#include <type_traits>

#include "px/characters/Char.h"
#include "px/characters/Player.h"
#include "px/core/KickStarter.h"
#include "px/scripting/Action.h"
#include "px/scripting/ActionDataLinks.h"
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

  // A constant ID is what finds the character when neither the player, a link nor a parameter does.
  void CollectDataLinks(ActionDataLinks& links) const {
    if (!isPlayer && !charToMove.Get() && charToMoveParameterID < 0 && charToMoveID != 0)
      links.Object(charToMoveID, T::StaticType(), "charToMoveID");
  }

  void VisitFields(FieldVisitor& v) {
    PX_FIELDS(v, isPlayer, charToMove, charToMoveID, charToMoveParameterID);
  }
};

using CharTarget = CharTargetOf<Char>;

// Adds the object a kind finds by constant ID alone (no link, no parameter) to the links the checker
// verifies.
template <class T>
void CollectObjectLink(ActionDataLinks& links, const Ref<T>& link, int parameterID, int constantID,
                       std::string_view field) {
  if (!link.Get() && parameterID < 0 && constantID != 0) links.Object(constantID, T::StaticType(), field);
}

}  // namespace PX
