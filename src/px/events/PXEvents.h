#pragma once
// Every program-wide event of the framework, one listener list each. The Runtime owns the one instance
// (EventManager::Events()), so listeners stay subscribed across scene changes; each scene's EventManager
// raises them. Listeners subscribe with
//
//   Platform::Subscription token = EventManager::Events().OnVariableChange.Subscribe(
//       [this](GVar* variable) { Refresh(variable); }, Handle());
//
// and unsubscribe by resetting or destroying the token (or when the owner passed to Subscribe is gone).
//
// Argument types are only declared here: scene objects and components come as pointers (null where the
// table of the raising operation allows none), definitions from the configuration records as const
// pointers, text as const std::string&.

#include <string>
#include <vector>

#include "platform/base/Event.h"
#include "platform/base/RequestEvent.h"
#include "px/audio/SoundType.h"
#include "px/core/Framework.h"
#include "px/core/GameState.h"
#include "px/menus/PX_ShiftInventory.h"
#include "px/persistence/LoadingGame.h"

namespace PX::Platform {
struct AudioClip;
class AudioSource;
struct Texture;
}  // namespace PX::Platform

namespace PX {

class ActionList;
class ActionListAsset;
struct Button;
class Char;
class Container;
struct ContainerItem;
class Conversation;
class DetectHotspots;
class Document;
class DragBase;
class DragTrack;
class FootstepSounds;
class GVar;
class Hotspot;
class InvItem;
class Menu;
class MenuElement;
class MenuJournal;
class Paths;
class Player;
class PlayerStart;
class PX_Trigger;
struct Recipe;
class Sound;
class Speech;
class TrackSnapPoint;
class Variables;
class _Camera;
struct JournalPage;
struct Objective;
struct ObjectiveState;
struct SaveFile;
struct SceneInfo;

struct PXEvents {
  // --- Speech: each plain event has an _Alt twin that gets the live line itself ---
  Platform::Event<Char*, const std::string&, int> OnStartSpeech;  // speaker (null: narrator), text, line ID
  Platform::Event<Speech*> OnStartSpeech_Alt;
  Platform::Event<Char*> OnStopSpeech;
  Platform::Event<Speech*> OnStopSpeech_Alt;
  Platform::Event<Char*, const std::string&, int> OnStartSpeechScroll;
  Platform::Event<Speech*> OnStartSpeechScroll_Alt;
  Platform::Event<Char*, const std::string&, int> OnEndSpeechScroll;
  Platform::Event<Speech*> OnEndSpeechScroll_Alt;
  Platform::Event<Char*, const std::string&, int> OnCompleteSpeechScroll;
  Platform::Event<Speech*> OnCompleteSpeechScroll_Alt;
  // speaker, line ID, token key, token value
  Platform::Event<Char*, int, const std::string&, const std::string&> OnSpeechToken;
  Platform::Event<Speech*, const std::string&, const std::string&> OnSpeechToken_Alt;
  // The text that replaces a custom token (key, value); empty without a listener.
  Platform::RequestEvent<std::string(Speech*, const std::string&, const std::string&)>
      OnRequestSpeechTokenReplacement;
  Platform::RequestEvent<std::string(const std::string&, const std::string&)> OnRequestTextTokenReplacement;
  Platform::Event<int> OnLoadSpeechAssetBundle;  // language index

  // --- Game state ---
  Platform::Event<GameState> OnExitGameState;
  Platform::Event<GameState> OnEnterGameState;

  // --- Conversations ---
  Platform::Event<Conversation*> OnStartConversation;
  Platform::Event<Conversation*, int> OnClickConversation;  // option ID

  // --- Hotspots and triggers ---
  Platform::Event<Hotspot*> OnHotspotSelect;
  Platform::Event<Hotspot*> OnHotspotDeselect;
  Platform::Event<Hotspot*, Button*> OnHotspotInteract;
  Platform::Event<Hotspot*> OnDoubleClickHotspot;
  Platform::Event<Hotspot*> OnHotspotTurnOn;
  Platform::Event<Hotspot*> OnHotspotTurnOff;
  Platform::Event<Hotspot*> OnHotspotStopMovingTo;
  // The detector's edited list of nearby hotspots.
  Platform::RequestEvent<std::vector<Hotspot*>(DetectHotspots*, const std::vector<Hotspot*>&)>
      OnModifyHotspotDetectorCollection;
  Platform::Event<Hotspot*> OnRegisterHotspot;
  Platform::Event<Hotspot*> OnUnregisterHotspot;
  Platform::Event<PX_Trigger*, Object*> OnRunTrigger;  // the trigger, the object that set it off

  // --- Variables ---
  Platform::Event<GVar*> OnVariableChange;
  Platform::Event<GVar*, Variables*> OnUploadVariable;
  Platform::Event<GVar*, Variables*> OnDownloadVariable;

  // --- Menus ---
  Platform::Event<Menu*, MenuElement*, int, int> OnMenuElementClick;  // slot, button pressed
  Platform::Event<Menu*, MenuElement*, int> OnMouseOverMenu;          // slot
  Platform::Event<MenuElement*> OnMenuElementShow;
  Platform::Event<MenuElement*> OnMenuElementHide;
  Platform::Event<MenuElement*, PX_ShiftInventory> OnMenuElementShift;
  Platform::Event<> OnGenerateMenus;
  Platform::Event<Menu*, bool> OnMenuTurnOn;  // whether instant
  Platform::Event<Menu*, bool> OnMenuTurnOff;
  Platform::Event<Vector2, Vector2> OnUpdateDragLine;  // start and end, in screen space
  Platform::Event<Hotspot*, InvItem*> OnEnableInteractionMenus;
  Platform::Event<MenuJournal*, const JournalPage&, int> OnJournalPageAdd;  // page index
  Platform::Event<MenuJournal*, const JournalPage&, int> OnJournalPageRemove;
  // A hotspot label to show instead of the usual one (slot, language); empty without a listener.
  Platform::RequestEvent<std::string(Menu*, MenuElement*, int, int)> OnRequestMenuElementHotspotLabel;

  // --- Cursor ---
  Platform::Event<int> OnChangeCursorMode;                                 // cursor icon ID
  Platform::Event<const Platform::Texture*, Vector2> OnSetHardwareCursor;  // picture, click offset

  // --- Saving, loading, importing, profiles ---
  Platform::Event<int> OnBeforeSaving;  // save ID
  Platform::Event<const SaveFile*> OnFinishSaving;
  Platform::Event<int> OnFailSaving;
  Platform::Event<const SaveFile*> OnBeforeLoading;
  Platform::Event<> OnFinishLoading;
  Platform::Event<int> OnFailLoading;
  Platform::Event<> OnBeforeImporting;
  Platform::Event<> OnFinishImporting;
  Platform::Event<> OnFailImporting;
  Platform::Event<int> OnSwitchProfile;  // profile ID
  Platform::Event<> OnRestartGame;

  // --- Characters ---
  Platform::Event<Player*> OnSetPlayer;
  // The engine's sequencer takes a character over or lets it go: character, sequencer object, track index.
  Platform::Event<Char*, Object*, int> OnCharacterEnterSequence;
  Platform::Event<Char*, Object*, int> OnCharacterExitSequence;
  Platform::Event<Char*, Paths*> OnCharacterEndPath;
  Platform::Event<Char*, Paths*> OnCharacterSetPath;
  Platform::Event<Char*, Paths*, int> OnCharacterReachNode;            // node index
  Platform::Event<Char*, Object*, Vector3, bool> OnSetHeadTurnTarget;  // target, offset, whether instant
  Platform::Event<Char*, bool> OnClearHeadTurnTarget;                  // whether instant
  Platform::Event<Player*, PlayerStart*> OnOccupyPlayerStart;
  Platform::Event<const std::vector<Vector3>&, bool> OnPointAndClick;  // path points, whether running

  // --- Inventory ---
  Platform::Event<InvItem*, int> OnInventoryAdd;  // amount
  Platform::Event<InvItem*, int> OnInventoryRemove;
  Platform::Event<InvItem*> OnInventorySelect;
  Platform::Event<InvItem*> OnInventoryDeselect;
  Platform::Event<InvItem*, int> OnInventoryInteract;  // interaction icon ID
  Platform::Event<InvItem*, InvItem*> OnInventoryCombine;
  Platform::Event<Container*, ContainerItem*> OnContainerAdd;
  Platform::Event<Container*, ContainerItem*> OnContainerRemove;
  Platform::Event<Container*, ContainerItem*> OnContainerRemoveFail;
  Platform::Event<const Recipe*> OnCraftingSucceed;

  // --- Draggables ---
  Platform::Event<DragBase*> OnGrabMoveable;
  Platform::Event<DragBase*> OnDropMoveable;
  Platform::Event<DragBase*, DragTrack*, TrackSnapPoint*> OnDraggableSnap;

  // --- Camera ---
  Platform::Event<_Camera*, _Camera*, float> OnSwitchCamera;  // old, new, transition time
  Platform::Event<float, float> OnShakeCamera;                // intensity, duration
  Platform::Event<> OnUpdatePlayableScreenArea;

  // --- Options ---
  Platform::Event<int> OnChangeLanguage;  // language index
  Platform::Event<int> OnChangeVoiceLanguage;
  Platform::Event<SoundType, float> OnChangeVolume;
  Platform::Event<bool> OnChangeSubtitles;

  // --- Scenes ---
  Platform::Event<> OnBeforeChangeScene;
  Platform::Event<LoadingGame> OnAfterChangeScene;
  Platform::Event<> OnStartScene;
  Platform::Event<const SceneInfo&> OnCompleteScenePreload;
  Platform::Event<const SceneInfo&> OnAwaitSceneActivation;

  // --- Documents and objectives ---
  Platform::Event<const Document*> OnOpenDocument;
  Platform::Event<const Document*> OnCloseDocument;
  Platform::Event<const Objective*, const ObjectiveState*> OnObjectiveUpdate;
  Platform::Event<const Objective*, const ObjectiveState*> OnObjectiveSelect;

  // --- Audio ---
  Platform::Event<int, bool, float, int> OnPlayMusic;  // track ID, loop, fade time, starting sample
  Platform::Event<int, bool, float, int> OnPlayAmbience;
  Platform::Event<float> OnStopMusic;  // fade time
  Platform::Event<float> OnStopAmbience;
  // character, footstep component, whether walking, source, clip
  Platform::Event<Char*, FootstepSounds*, bool, Platform::AudioSource*, const Platform::AudioClip*>
      OnPlayFootstepSound;
  Platform::Event<Sound*, Platform::AudioSource*, const Platform::AudioClip*, float>
      OnPlaySound;  // ..., fade time
  Platform::Event<Sound*, Platform::AudioSource*, const Platform::AudioClip*, float> OnStopSound;

  // --- Action lists ---
  // list, its asset (null when it is a scene list), starting index, whether skipping
  Platform::Event<ActionList*, const ActionListAsset*, int, bool> OnBeginActionList;
  Platform::Event<ActionList*, const ActionListAsset*, bool> OnEndActionList;
  Platform::Event<ActionList*> OnPauseActionList;
  Platform::Event<ActionList*> OnResumeActionList;
};

}  // namespace PX
