/*
 * Looks through the loaded scenes for hotspot data that would fail quietly in play, and reports
 * each finding against the scene's path. AddHotspotDataChecks registers one callback; when it
 * runs, CheckScenes walks the scenes object by object and hands hotspots, colliders and action
 * lists to the smaller checks. They share a small context holding the report, the path and the two
 * managers, either of which may be null. An action without a target is reported as an error, the
 * other findings as warnings.
 */
#include "px/interaction/HotspotDataCheck.h"

#include <string>

#include "platform/data/DataCheck.h"
#include "platform/data/GameData.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/world/Scene.h"
#include "platform/world/World.h"
#include "px/DataCheckCodes.h"
#include "px/characters/Char.h"
#include "px/core/KickStarter.h"
#include "px/core/SettingsManager.h"
#include "px/interaction/CursorManager.h"
#include "px/interaction/Highlight.h"
#include "px/interaction/Hotspot.h"
#include "px/scripting/ActionList.h"
#include "px/scripting/actions/ActionHighlight.h"
#include "px/scripting/actions/ActionHotspotEnable.h"
#include "px/scripting/actions/ActionInteraction.h"
#include "px/scripting/actions/ActionInteractionCheck.h"
#include "px/scripting/actions/ActionRename.h"

namespace PX {

namespace {

using CheckCode::kCursorIcon;
using CheckCode::kHotspotCollider;
using CheckCode::kIconHighlight;
using CheckCode::kOldUseButton;

// Built afresh for each scene and passed by reference. The report and path are references, so a
// context must not outlive the scene pass that made it. A null settings or cursor means that
// manager was not seen, and each check picks its own fallback.
struct HotspotCheckContext {
  Platform::DataReport& report;
  const std::string& file;
  const SettingsManager* settings;
  const CursorManager* cursor;
};

void CheckIcon(const HotspotCheckContext& c, const Hotspot& hotspot, const Button& button,
               const char* which) {
  // A negative iconID counts as no icon chosen, so it passes; 0 is looked up like other IDs.
  if (c.cursor == nullptr || button.iconID < 0) return;
  if (c.cursor->GetCursorIconFromID(button.iconID) == nullptr)
    c.report.Warning(c.file, "",
                     "Hotspot '" + hotspot.Name() + "': " + which + " names cursor icon " +
                         std::to_string(button.iconID) + ", which the cursor manager does not have",
                     kCursorIcon);
}

void CheckHotspot(const HotspotCheckContext& c, const Hotspot& hotspot) {
  const std::string name = "Hotspot '" + hotspot.Name() + "'";
  if (hotspot.GetComponent<Platform::Collider2D>() == nullptr)
    c.report.Warning(c.file, "", name + " has no 2D collider on its object, so the cursor never finds it",
                     kHotspotCollider);
  // The index in the message is the position in useButtons, counted from 0, so the second button
  // is reported as "use button 1".
  for (std::size_t i = 0; i < hotspot.useButtons.size(); ++i)
    CheckIcon(c, hotspot, hotspot.useButtons[i], ("use button " + std::to_string(i)).c_str());
  // An empty icon list is passed over here, so lookCursor_ID is only checked once there are icons
  // it could name.
  if (hotspot.provideLookInteraction && c.cursor && !c.cursor->cursorIcons.empty() &&
      c.cursor->GetCursorIconFromID(c.cursor->lookCursor_ID) == nullptr)
    c.report.Warning(c.file, "",
                     name + " can be examined, but the cursor manager's lookCursor_ID " +
                         std::to_string(c.cursor->lookCursor_ID) + " names no cursor icon",
                     kCursorIcon);
  // Without settings the display falls back to Never, which keeps the highlight warning below from
  // firing.
  const HotspotIconDisplay display = c.settings ? c.settings->hotspotIconDisplay : HotspotIconDisplay::Never;
  if ((display == HotspotIconDisplay::OnlyWhenHighlighting ||
       display == HotspotIconDisplay::OnlyWhenFlashing) &&
      hotspot.highlight.Get() == nullptr)
    c.report.Warning(c.file, "",
                     name + " has no highlight, but its icon shows only with one (hotspotIconDisplay)",
                     kIconHighlight);
  // Here the fallback is ContextSensitive, so a filled-in useButton is still reported when no
  // settings were seen.
  const PX_InteractionMethod method =
      c.settings ? c.settings->interactionMethod : PX_InteractionMethod::ContextSensitive;
  if (method == PX_InteractionMethod::ContextSensitive && hotspot.useButton.IsButtonModified())
    c.report.Warning(c.file, "",
                     name +
                         " fills in the old single useButton: it is moved into useButtons when the scene "
                         "starts; move it in the data",
                     kOldUseButton);
}

// A collider on the hotspot layer that is not a hotspot's catches the cursor first.
void CheckStrayCollider(const HotspotCheckContext& c, const Platform::World& world, const Object& object) {
  const auto* collider = object.GetComponent<Platform::Collider2D>();
  // Triggers, hotspots and characters are exempt.
  if (collider == nullptr || collider->isTrigger || object.GetComponent<Hotspot>() != nullptr ||
      object.GetComponent<Char>() != nullptr)
    return;
  // The two branches differ in kind, so the result is a temporary copy, kept alive by the const
  // reference until the function ends.
  const std::string& layer = c.settings ? c.settings->hotspotLayer : std::string("Default");
  if (world.LayerIndex(layer) != object.Layer()) return;
  c.report.Warning(c.file, "",
                   "object '" + object.Name() + "' has a collider on the hotspot layer '" + layer +
                       "' but no hotspot: it hides the hotspots beneath it",
                   kHotspotCollider);
}

// The kinds' target: a link, a constant ID or a parameter.
bool NamesNothing(const HotspotTarget& target) {
  // All three must be unset: a parameterID of 0 is a real parameter, while a constantID of 0 means
  // none.
  return target.hotspot.Get() == nullptr && target.constantID == 0 && target.parameterID < 0;
}

void CheckKinds(const HotspotCheckContext& c, const std::string& listName, const Action::Actions& actions) {
  for (std::size_t i = 0; i < actions.size(); ++i) {
    const Action* action = actions[i].get();
    // Stays false for an action of another kind and for an empty slot, since each cast then gives
    // null; that is why the message below can use action without a null test.
    bool missing = false;
    if (auto* a = dynamic_cast<const ActionHotspotEnable*>(action)) missing = NamesNothing(a->target);
    if (auto* a = dynamic_cast<const ActionInteraction*>(action)) missing = NamesNothing(a->target);
    if (auto* a = dynamic_cast<const ActionInteractionCheck*>(action)) missing = NamesNothing(a->target);
    if (auto* a = dynamic_cast<const ActionRename*>(action)) missing = NamesNothing(a->target);
    if (auto* a = dynamic_cast<const ActionHighlight*>(action))
      missing = a->highlightObject.Get() == nullptr && a->constantID == 0 && a->parameterID < 0;
    if (missing)
      c.report.Error(c.file, "",
                     listName + ", action " + std::to_string(i) + " ('" + action->CategoryAndTitle() +
                         "'): names no hotspot or highlight (a link, constantID or parameterID)");
  }
}

void CheckScenes(Platform::GameData& data, Platform::World& world, const HotspotManagersSeen& managers) {
  const SettingsManager* settings = managers.settings.get();
  const CursorManager* cursor = managers.cursor.get();
  for (Platform::Scene* scene : world.Scenes()) {
    // A scene without a path has no file to report against.
    if (scene->Path().empty()) continue;
    const HotspotCheckContext c{data.Report(), scene->Path(), settings, cursor};
    for (Object* object : scene->Objects()) {
      for (Hotspot* hotspot : object->GetComponents<Hotspot>()) CheckHotspot(c, *hotspot);
      CheckStrayCollider(c, world, *object);
      for (ActionList* list : object->GetComponents<ActionList>())
        CheckKinds(c, "ActionList '" + object->Name() + "'", list->actions);
    }
  }
}

}  // namespace

void AddHotspotDataChecks(Platform::DataCheck& check, std::shared_ptr<const HotspotManagersSeen> managers) {
  // The shared pointer is captured by value, so the managers' holder lives as long as the
  // callback. Its contents are read when the check runs, not at registration, so they can be
  // filled in between.
  check.AddCheck([managers](Platform::GameData& data, Platform::DataLoader&, Platform::World& world) {
    CheckScenes(data, world, *managers);
  });
}

}  // namespace PX
