#include "px/core/StateHashParts.h"

#include "platform/app/Engine.h"
#include "px/core/KickStarter.h"
#include "px/core/MainData.h"
#include "px/core/StateHandler.h"
#include "px/scripting/ActionList.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/ActionListManager.h"
#include "px/scripting/GVar.h"
#include "px/scripting/GlobalVariables.h"

namespace PX {
namespace {

using Platform::StateHasher;

void HashGameState(StateHasher& h) {
  StateHandler* handler = KickStarter::stateHandler();
  h.Add(handler != nullptr);
  if (!handler) return;
  h.Add(static_cast<int>(handler->GetGameState()));
  MainData switches = handler->SaveMainData(MainData{});
  for (bool off : {switches.cursorIsOff, switches.inputIsOff, switches.interactionIsOff, switches.menuIsOff,
                   switches.movementIsOff, switches.cameraIsOff, switches.triggerIsOff, switches.playerIsOff})
    h.Add(off);
}

void HashVariables(StateHasher& h) {
  const std::vector<GVar>* vars = GlobalVariables::GetAllVars();
  h.Add(static_cast<std::uint64_t>(vars ? vars->size() : 0));
  if (!vars) return;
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
    if (!entry.IsRunning()) continue;
    if (const ActionList* list = entry.actionList.Get()) h.Add(list->GetObject().Name());
    h.Add(entry.actionListAsset ? std::string_view(entry.actionListAsset->name) : std::string_view());
    h.Add(entry.startIndex);
    h.Add(entry.inSkipQueue);
  }
}

}  // namespace

void RegisterStateHashParts(Platform::Engine& engine) {
  engine.AddStateHashPart("game state", HashGameState);
  engine.AddStateHashPart("variables", HashVariables);
  engine.AddStateHashPart("running lists", HashRunningLists);
}

}  // namespace PX
