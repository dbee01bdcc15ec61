#pragma once
// One interaction of a hotspot: the script it runs and what the player does first.

#include <string>

#include "px/core/Framework.h"
#include "px/interaction/HotspotEnums.h"

namespace PX {

class ActionListAsset;
class Hotspot;
class Interaction;

struct Button {
  Ref<Interaction> interaction;         // with InScene
  AssetRef<ActionListAsset> assetFile;  // with AssetFile
  Ref<Object> customScriptObject;       // with CustomScript: the receiver
  std::string customScriptFunction;     // with CustomScript: the method called by name
  // The button exists but no choice rule picks it.
  bool isDisabled = false;
  int invID = 0;    // inventory buttons: the item
  int iconID = -1;  // use buttons: the cursor icon
  SelectItemMode selectItemMode = SelectItemMode::Use;
  PlayerAction playerAction = PlayerAction::DoNothing;
  // Walk only until within `proximity` scene units.
  bool setProximity = false;
  float proximity = 1.f;
  bool faceAfter = false;
  bool isBlocking = false;
  int parameterID = -1;     // the script's parameter that receives the hotspot
  int invParameterID = -1;  // the script's parameter that receives the item ID

  // True when any field differs from a fresh button's, selectItemMode aside: an old single use button
  // that the designer filled in.
  bool IsButtonModified() const;
  // Every field but selectItemMode.
  void CopyButton(const Button& other);

  // The label of this button on that hotspot: its interaction's words, then the hotspot's name. Empty
  // without a hotspot.
  std::string GetFullLabel(const Hotspot* hotspot, int language) const;

  void VisitFields(FieldVisitor& v);
};

}  // namespace PX
