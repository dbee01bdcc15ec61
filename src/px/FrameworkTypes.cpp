/*
 * Fills a type registry with the engine's own types, the framework's types and the kinds of record
 * that data refers to by label. RegisterFrameworkTypes is the entry point: it runs the platform's
 * registration, names the framework classes in a flat list, leaves the action kinds to a function
 * of their own and finishes with the record kinds. For those, a small template ties a kind's name
 * to the KickStarter getter of the manager that holds it and to that manager's type.
 */
#include "px/FrameworkTypes.h"

#include "platform/app/PlatformTypes.h"
#include "platform/world/TypeRegistry.h"
#include "px/audio/Ambience.h"
#include "px/audio/Music.h"
#include "px/audio/Sound.h"
#include "px/camera/BackgroundCamera.h"
#include "px/camera/BackgroundImage.h"
#include "px/camera/LimitVisibility.h"
#include "px/camera/MainCamera.h"
#include "px/camera/Parallax2D.h"
#include "px/camera/_Camera.h"
#include "px/characters/AnimEngine.h"
#include "px/characters/AnimEngine_SpritesEngine.h"
#include "px/characters/Char.h"
#include "px/characters/ClickMarker.h"
#include "px/characters/FollowSortingMap.h"
#include "px/characters/Marker.h"
#include "px/characters/NPC.h"
#include "px/characters/NavMeshBase.h"
#include "px/characters/NavigationEngine.h"
#include "px/characters/NavigationEngine_PolygonCollider.h"
#include "px/characters/NavigationManager.h"
#include "px/characters/NavigationMesh.h"
#include "px/characters/Paths.h"
#include "px/characters/Player.h"
#include "px/characters/PlayerMovement.h"
#include "px/characters/SortingMap.h"
#include "px/core/KickStarter.h"
#include "px/core/ManagerPackage.h"
#include "px/core/MultiSceneChecker.h"
#include "px/core/RecordKinds.h"
#include "px/core/References.h"
#include "px/core/SettingsManager.h"
#include "px/core/StateHandler.h"
#include "px/events/EventManager.h"
#include "px/interaction/ArrowPrompt.h"
#include "px/interaction/CursorManager.h"
#include "px/interaction/DetectHotspots.h"
#include "px/interaction/DragBase.h"
#include "px/interaction/Highlight.h"
#include "px/interaction/Hotspot.h"
#include "px/interaction/Interaction.h"
#include "px/interaction/InteractiveBoundary.h"
#include "px/interaction/PX_Trigger.h"
#include "px/interaction/PlayerCursor.h"
#include "px/interaction/PlayerInput.h"
#include "px/interaction/PlayerInteraction.h"
#include "px/interaction/PlayerQTE.h"
#include "px/inventory/Container.h"
#include "px/inventory/InventoryManager.h"
#include "px/inventory/RuntimeInventory.h"
#include "px/menus/MenuManager.h"
#include "px/menus/MenuPreview.h"
#include "px/menus/MenuSystem.h"
#include "px/menus/PlayerMenus.h"
#include "px/objectives/RuntimeDocuments.h"
#include "px/objectives/RuntimeObjectives.h"
#include "px/persistence/ConstantID.h"
#include "px/persistence/LevelStorage.h"
#include "px/persistence/Options.h"
#include "px/persistence/SaveSystem.h"
#include "px/scenes/SceneChanger.h"
#include "px/scenes/SceneManager.h"
#include "px/scenes/SceneSettings.h"
#include "px/scenes/SubScene.h"
#include "px/scripting/Action.h"
#include "px/scripting/ActionCheck.h"
#include "px/scripting/ActionCheckMultiple.h"
#include "px/scripting/ActionList.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/ActionListAssetManager.h"
#include "px/scripting/ActionListManager.h"
#include "px/scripting/ActionsManager.h"
#include "px/scripting/Cutscene.h"
#include "px/scripting/LocalVariables.h"
#include "px/scripting/RuntimeActionList.h"
#include "px/scripting/RuntimeVariables.h"
#include "px/scripting/SetTriggerParameters.h"
#include "px/scripting/Variables.h"
#include "px/scripting/VariablesManager.h"
#include "px/scripting/actions/ActionKinds.h"
#include "px/speech/Conversation.h"
#include "px/speech/Dialog.h"
#include "px/speech/DialogueOption.h"
#include "px/speech/RuntimeLanguages.h"
#include "px/speech/SpeechManager.h"

namespace PX {

namespace {

// A kind of record designers name by label, held by `Manager`: asking for the manager reads it (once), and
// reading it publishes its labels.
template <class Manager, const Manager* (*Get)()>
void AddRecordKindOf(Platform::TypeRegistry& registry, const char* kind) {
  // The getter is a template argument, so the lambda captures nothing and each instantiation has
  // its own fixed getter. Passing a lambda leaves the moment of reading to the registry; calling
  // Get() here would read the manager while types are still being registered. The returned pointer
  // is dropped because the call is made for its side effect. StaticType() is passed by address, so
  // it has to return a reference to a lasting object.
  registry.AddRecordKind(
      kind, [] { Get(); }, &Manager::StaticType());
}

// Six kinds come from four managers, as inventory and speech hold two each. The compiler checks
// that the getter returns the Manager named beside it, but not that the kind belongs to that
// manager, so a wrong pairing would still build.
void RegisterRecordKinds(Platform::TypeRegistry& registry) {
  AddRecordKindOf<InventoryManager, &KickStarter::inventoryManager>(registry, RecordKinds::kInventoryItem);
  // Same manager and getter as the item kind: both calls use one instantiation and differ only in
  // the kind string.
  AddRecordKindOf<InventoryManager, &KickStarter::inventoryManager>(registry,
                                                                    RecordKinds::kInventoryCategory);
  AddRecordKindOf<CursorManager, &KickStarter::cursorManager>(registry, RecordKinds::kCursorIcon);
  AddRecordKindOf<SpeechManager, &KickStarter::speechManager>(registry, RecordKinds::kSpeechLine);
  AddRecordKindOf<SpeechManager, &KickStarter::speechManager>(registry, RecordKinds::kSpeechTag);
  AddRecordKindOf<SettingsManager, &KickStarter::settingsManager>(registry, RecordKinds::kActiveInput);
}

}  // namespace

// Register is given no name, so the name that data writes has to come from the class itself, and
// renaming a class breaks data that still uses the old name. A new type needs its header included
// above and its own line in this list.
void RegisterFrameworkTypes(Platform::TypeRegistry& registry) {
  // Lets one call serve data that mixes both sets of types, as the starter scene does when it puts
  // Camera beside MainCamera.
  Platform::RegisterPlatformTypes(registry);
  registry.Register<Ambience>();
  registry.Register<Music>();
  registry.Register<Sound>();
  registry.Register<BackgroundCamera>();
  registry.Register<BackgroundImage>();
  registry.Register<LimitVisibility>();
  registry.Register<MainCamera>();
  registry.Register<Parallax2D>();
  registry.Register<_Camera>();
  registry.Register<Char>();
  registry.Register<Paths>();
  registry.Register<ClickMarker>();
  // Animation engines are made by class name, so each one needs a line here. A character whose
  // animationEngine is SpritesEngine asks for AnimEngine_SpritesEngine, and SpritesEngineComplex
  // asks for AnimEngine_SpritesEngineComplex.
  registry.Register<AnimEngine>();
  registry.Register<AnimEngine_SpritesEngine>();
  registry.Register<AnimEngine_SpritesEngineComplex>();
  registry.Register<NavigationEngine>();
  registry.Register<NavigationEngine_PolygonCollider>();
  registry.Register<NavigationMesh>();
  registry.Register<Marker>();
  registry.Register<FollowSortingMap>();
  registry.Register<NPC>();
  registry.Register<NavMeshBase>();
  registry.Register<NavigationManager>();
  registry.Register<Player>();
  registry.Register<PlayerMovement>();
  registry.Register<SortingMap>();
  // Needed as a component, since the GameEngine template puts it on an object, even though the
  // record kinds above reach it only through static getters.
  registry.Register<KickStarter>();
  registry.Register<ManagerPackage>();
  registry.Register<MultiSceneChecker>();
  registry.Register<References>();
  registry.Register<SettingsManager>();
  // The starter game's PersistentEngine and GameEngine templates name their components by type,
  // beginning with StateHandler and KickStarter. Removing a line that either template relies on
  // would leave its data naming a type this function no longer registers.
  registry.Register<StateHandler>();
  registry.Register<EventManager>();
  registry.Register<ArrowPrompt>();
  registry.Register<CursorManager>();
  registry.Register<DetectHotspots>();
  registry.Register<DragBase>();
  registry.Register<Highlight>();
  registry.Register<Hotspot>();
  registry.Register<Interaction>();
  registry.Register<InteractiveBoundary>();
  registry.Register<PX_Trigger>();
  registry.Register<PlayerCursor>();
  registry.Register<PlayerInput>();
  registry.Register<PlayerInteraction>();
  registry.Register<PlayerQTE>();
  registry.Register<InventoryManager>();
  registry.Register<RuntimeInventory>();
  registry.Register<Container>();
  registry.Register<MenuManager>();
  registry.Register<MenuPreview>();
  registry.Register<MenuSystem>();
  registry.Register<PlayerMenus>();
  registry.Register<RuntimeDocuments>();
  registry.Register<RuntimeObjectives>();
  registry.Register<ConstantID>();
  registry.Register<LevelStorage>();
  registry.Register<Options>();
  registry.Register<SaveSystem>();
  registry.Register<SceneChanger>();
  registry.Register<SceneManager>();
  registry.Register<SceneSettings>();
  registry.Register<SubScene>();
  registry.Register<Action>();
  registry.Register<ActionCheck>();
  registry.Register<ActionCheckMultiple>();
  registry.Register<ActionList>();
  registry.Register<ActionListAsset>();
  registry.Register<ActionListAssetManager>();
  registry.Register<ActionListManager>();
  registry.Register<ActionsManager>();
  registry.Register<Cutscene>();
  registry.Register<LocalVariables>();
  registry.Register<RuntimeActionList>();
  registry.Register<RuntimeVariables>();
  registry.Register<SetTriggerParameters>();
  registry.Register<Variables>();
  registry.Register<VariablesManager>();
  // Concrete actions such as ActionVarSet and ActionComment have no line in this list; they join
  // through this call.
  RegisterActionKinds(registry);
  registry.Register<Conversation>();
  registry.Register<Dialog>();
  registry.Register<DialogueOption>();
  registry.Register<RuntimeLanguages>();
  registry.Register<SpeechManager>();
  // By now the four managers behind these kinds are registered as types.
  RegisterRecordKinds(registry);
}

}  // namespace PX
