/*
 * Feeds the framework's live state to the engine's state hasher in six named parts, one function
 * for each. A part looks up its component through KickStarter every time it runs and keeps nothing
 * between runs. It starts with a presence flag or a count, so a missing component still adds a
 * value, then adds its fields in a fixed order.
 */
#include "px/core/StateHashParts.h"

#include "platform/app/Engine.h"
#include "px/characters/Char.h"
#include "px/characters/NPC.h"
#include "px/characters/Paths.h"
#include "px/core/KickStarter.h"
#include "px/core/MainData.h"
#include "px/core/StateHandler.h"
#include "px/inventory/RuntimeInventory.h"
#include "px/scripting/ActionList.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/ActionListManager.h"
#include "px/scripting/GVar.h"
#include "px/scripting/GlobalVariables.h"
#include "px/speech/Dialog.h"
#include "px/speech/RuntimeLanguages.h"

namespace PX {
namespace {

using Platform::StateHasher;

void HashGameState(StateHasher& h) {
  StateHandler* handler = KickStarter::stateHandler();
  h.Add(handler != nullptr);
  if (!handler) return;
  h.Add(static_cast<int>(handler->GetGameState()));
  // The handler has no getter for several of its switches, so they are read from a save record
  // filled from a blank one. Of that record only the eight switches are hashed; music, ambience
  // and objectives stay out.
  MainData switches = handler->SaveMainData(MainData{});
  for (bool off : {switches.cursorIsOff, switches.inputIsOff, switches.interactionIsOff, switches.menuIsOff,
                   switches.movementIsOff, switches.cameraIsOff, switches.triggerIsOff, switches.playerIsOff})
    h.Add(off);
}

void HashVariables(StateHasher& h) {
  const std::vector<GVar>* vars = GlobalVariables::GetAllVars();
  // A missing list and an empty one both add 0.
  h.Add(static_cast<std::uint64_t>(vars ? vars->size() : 0));
  if (!vars) return;
  // Every value field goes in whatever the variable's type, so no case per type is needed here.
  for (const GVar& v : *vars) {
    h.Add(v.id);
    h.Add(static_cast<int>(v.type));
    h.Add(v.val);
    h.Add(v.floatVal);
    h.Add(v.textVal);
    h.Add(v.vector3Val.x), h.Add(v.vector3Val.y), h.Add(v.vector3Val.z);
  }
}

void HashRunningLists(StateHasher& h) {
  ActionListManager* manager = KickStarter::actionListManager();
  h.Add(manager != nullptr);
  if (!manager) return;
  for (const ActiveList& entry : manager->activeLists) {
    // Entries that no longer run can still be in the list; they must not count as running.
    if (!entry.IsRunning()) continue;
    // An entry without a live scene list adds three values instead of four, starting with the
    // asset name.
    if (const ActionList* list = entry.actionList.Get()) h.Add(list->GetObject().Name());
    h.Add(entry.actionListAsset ? std::string_view(entry.actionListAsset->name) : std::string_view());
    h.Add(entry.startIndex);
    h.Add(entry.inSkipQueue);
  }
}

// Every character's state, path and node, speed and facing, in the state handler's order.
void HashCharacters(StateHasher& h) {
  StateHandler* handler = KickStarter::stateHandler();
  h.Add(handler != nullptr);
  if (!handler) return;
  // This is registration order, so the same characters registered in another order add their
  // values in another order.
  for (Ref<Char>& entry : handler->Characters().Walk()) {
    Char* live = entry.Get();
    // A Ref can come back null during the walk.
    if (!live) continue;
    Char& character = *live;
    h.Add(character.GetObject().Name());
    h.Add(static_cast<int>(character.charState));
    const Paths* path = character.GetPath();
    h.Add(path ? std::string_view(path->GetObject().Name()) : std::string_view());
    h.Add(static_cast<std::uint64_t>(path ? path->nodes.size() : 0));
    // Only x and y are added; moving a node along z alone leaves this part as it was.
    if (path)
      for (const Vector3& node : path->nodes) h.Add(node.x), h.Add(node.y);
    h.Add(character.GetTargetNode());
    h.Add(character.GetPreviousNode());
    h.Add(character.isRunning);
    h.Add(character.moveSpeed);
    h.Add(character.FacingAngle());
    if (const auto* npc = dynamic_cast<const NPC*>(&character)) npc->HashFollowState(h);
  }
}

// Every live line, oldest first: who says it, which line, its text and how far it has scrolled; then the
// once-only lines already spoken, which decide whether they can be heard again.
void HashSpeech(StateHasher& h) {
  Dialog* dialog = KickStarter::dialog();
  h.Add(static_cast<std::uint64_t>(dialog ? dialog->speechList.size() : 0));
  if (dialog)
    for (const std::unique_ptr<Speech>& speech : dialog->speechList) {
      const Char* speaker = speech->speaker.Get();
      h.Add(speaker ? std::string_view(speaker->GetObject().Name()) : std::string_view());
      h.Add(speech->LineID());
      h.Add(speech->isBackground);
      h.Add(speech->displayText);
      h.Add(speech->currentCharIndex);
      h.Add(speech->isAlive);
    }
  const RuntimeLanguages* languages = KickStarter::runtimeLanguages();
  h.Add(static_cast<std::uint64_t>(languages ? languages->spokenOnceSpeechLineIDs.size() : 0));
  if (languages)
    for (int lineID : languages->spokenOnceSpeechLineIDs) h.Add(lineID);
}

// The carried list in slot order (an empty slot as ID -1), then the item in hand and how it is held: a
// selection decides what the next tap on a hotspot does. The mode left over with nothing in hand does not.
void HashInventory(StateHasher& h) {
  const RuntimeInventory* inventory = KickStarter::runtimeInventory();
  h.Add(static_cast<std::uint64_t>(inventory ? inventory->localItems.size() : 0));
  // A missing inventory adds just 0, while an empty one adds 0 and then -1 for the empty hand.
  if (!inventory) return;
  for (const std::shared_ptr<InvItem>& item : inventory->localItems) {
    // Each slot adds two values. Item 4 with count 2, then an empty slot and nothing in hand,
    // gives 2, 4, 2, -1, 0, -1.
    h.Add(item ? item->id : -1);
    h.Add(item ? item->count : 0);
  }
  const InvItem* selected = inventory->SelectedItem();
  h.Add(selected ? selected->id : -1);
  if (selected) h.Add(static_cast<int>(inventory->SelectedItemMode()));
}

}  // namespace

// Hands over the functions, not values. They are local to this source file, so a new part has to
// be added here to be reached.
void RegisterStateHashParts(Platform::Engine& engine) {
  engine.AddStateHashPart("game state", HashGameState);
  engine.AddStateHashPart("variables", HashVariables);
  engine.AddStateHashPart("running lists", HashRunningLists);
  engine.AddStateHashPart("characters", HashCharacters);
  engine.AddStateHashPart("speech", HashSpeech);
  engine.AddStateHashPart("inventory", HashInventory);
}

}  // namespace PX
