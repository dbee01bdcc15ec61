#pragma once
// The framework's publish-subscribe hub. Components never call listeners directly: they call one of these
// raising operations, which picks the event (by a flag, a state or a field of the argument) and delivers
// it, synchronously and depth-first, to everyone subscribed to EventManager::Events(). Each scene's game
// engine object carries one EventManager; the events themselves are program-wide (see PXEvents.h).

#include <string>
#include <vector>

#include "px/core/Framework.h"
#include "px/events/PXEvents.h"
#include "px/inventory/InventoryEventType.h"
#include "px/persistence/FileAccessState.h"

namespace PX {

class ObjectiveInstance;

class EventManager : public Component {
  PX_TYPE(EventManager, Component)

  // The program-wide listener lists, kept by the Runtime.
  static PXEvents& Events();

  // --- Speech: the plain event first, then its _Alt twin ---
  void Call_OnStartSpeech(Speech* speech, Char* speakingCharacter, const std::string& speechText, int lineID);
  void Call_OnStartSpeechScroll(Speech* speech, Char* speakingCharacter, const std::string& speechText,
                                int lineID);
  void Call_OnEndSpeechScroll(Speech* speech, Char* speakingCharacter, const std::string& speechText,
                              int lineID);
  void Call_OnCompleteSpeechScroll(Speech* speech, Char* speakingCharacter, const std::string& speechText,
                                   int lineID);
  void Call_OnStopSpeech(Speech* speech, Char* speakingCharacter);
  // Reports the speech's own speaker and line ID; nothing without a speech.
  void Call_OnSpeechToken(Speech* speech, const std::string& tokenKey, const std::string& tokenValue);
  // The last listener's text; empty without a listener.
  std::string Call_OnRequestSpeechTokenReplacement(Speech* speech, const std::string& tokenKey,
                                                   const std::string& tokenValue);
  std::string Call_OnRequestTextTokenReplacement(const std::string& tokenKey, const std::string& tokenValue);
  void Call_OnLoadSpeechAssetBundle(int language);

  // --- Game state ---
  // Exit with the old state, then enter with the state handler's current one.
  void Call_OnChangeGameState(GameState oldGameState);

  // --- Conversations ---
  void Call_OnStartConversation(Conversation* conversation);
  void Call_OnClickConversation(Conversation* conversation, int optionID);

  // --- Hotspots and triggers ---
  void Call_OnChangeHotspot(Hotspot* hotspot, bool wasSelected);
  void Call_OnTurnHotspot(Hotspot* hotspot, bool isOn);
  void Call_OnRegisterHotspot(Hotspot* hotspot, bool wasRegistered);
  void Call_OnInteractHotspot(Hotspot* hotspot, Button* button);
  void Call_OnDoubleClickHotspot(Hotspot* hotspot);
  void Call_OnHotspotStopMovingTo(Hotspot* hotspot);
  // The last listener's list; the given one without a listener; empty (and no listener asked) when the
  // detector has no list.
  std::vector<Hotspot*> Call_OnModifyHotspotDetectorCollection(DetectHotspots* detector,
                                                               const std::vector<Hotspot*>* hotspots);
  void Call_OnRunTrigger(PX_Trigger* trigger, Object* collidingObject);

  // --- Variables ---
  void Call_OnVariableChange(GVar* variable);
  void Call_OnUploadVariable(GVar* variable, Variables* variables);
  void Call_OnDownloadVariable(GVar* variable, Variables* variables);

  // --- Menus ---
  void Call_OnMenuElementClick(Menu* menu, MenuElement* element, int slot, int buttonPressed);
  void Call_OnMouseOverMenuElement(Menu* menu, MenuElement* element, int slot);
  // Show or hide by the element's current visibility; nothing without an element.
  void Call_OnMenuElementChangeVisibility(MenuElement* element);
  void Call_OnMenuElementShift(MenuElement* element, PX_ShiftInventory shiftType);
  void Call_OnGenerateMenus();
  void Call_OnMenuTurnOn(Menu* menu, bool isInstant);
  void Call_OnMenuTurnOff(Menu* menu, bool isInstant);
  void Call_OnUpdateDragLine(Vector2 startScreenPosition, Vector2 endScreenPosition);
  void Call_OnEnableInteractionMenus(Hotspot* hotspot, InvItem* invItem);
  void Call_OnModifyJournalPage(MenuJournal* journal, const JournalPage& page, int index, bool wasAdded);
  // The last listener's text; empty without a listener.
  std::string Call_OnRequestMenuElementHotspotLabel(Menu* menu, MenuElement* element, int slot, int language);

  // --- Cursor ---
  void Call_OnChangeCursorMode(int cursorID);
  void Call_OnSetHardwareCursor(const Platform::Texture* cursorTexture, Vector2 clickOffset);

  // --- Saving, loading, importing, profiles: any state but Before, After and Fail raises nothing ---
  void Call_OnSave(FileAccessState fileAccessState, int saveID, const SaveFile* saveFile);
  void Call_OnLoad(FileAccessState fileAccessState, int saveID, const SaveFile* saveFile);
  void Call_OnImport(FileAccessState fileAccessState);
  void Call_OnSwitchProfile(int profileID);
  void Call_OnRestartGame();

  // --- Characters ---
  void Call_OnSetPlayer(Player* player);
  void Call_OnCharacterSequence(Char* character, Object* director, int trackIndex, bool isEntering);
  void Call_OnCharacterEndPath(Char* character, Paths* path);
  void Call_OnCharacterSetPath(Char* character, Paths* path);
  void Call_OnCharacterReachNode(Char* character, Paths* path, int node);
  void Call_OnSetHeadTurnTarget(Char* character, Object* target, Vector3 offset, bool isInstant);
  void Call_OnClearHeadTurnTarget(Char* character, bool isInstant);
  void Call_OnOccupyPlayerStart(Player* player, PlayerStart* playerStart);
  void Call_OnPointAndClick(const std::vector<Vector3>& pointArray, bool run);

  // --- Inventory: nothing for no item ---
  void Call_OnChangeInventory(InvItem* invItem, InventoryEventType inventoryEventType, int amount);
  // With a combine item only OnInventoryCombine is raised (nobody listening means nothing happens);
  // without one, OnInventoryInteract.
  void Call_OnUseInventory(InvItem* invItem, int iconID, InvItem* combineItem);
  // Into or out of the container; nothing when the container or the slot is missing.
  void Call_OnUseContainer(bool transferringToContainer, Container* container, ContainerItem* containerItem);
  void Call_OnUseContainerFail(Container* container, ContainerItem* containerItem);
  void Call_OnCraftingSucceed(const Recipe* recipe);

  // --- Draggables ---
  void Call_OnGrabMoveable(DragBase* dragBase);
  void Call_OnDropMoveable(DragBase* dragBase);
  void Call_OnDraggableSnap(DragBase* dragBase, DragTrack* track, TrackSnapPoint* snapPoint);

  // --- Camera ---
  void Call_OnSwitchCamera(_Camera* fromCamera, _Camera* toCamera, float transitionTime);
  void Call_OnShakeCamera(float intensity, float duration);
  void Call_OnUpdatePlayableScreenArea();

  // --- Options ---
  void Call_OnChangeLanguage(int language);
  void Call_OnChangeVoiceLanguage(int voiceLanguage);
  void Call_OnChangeVolume(SoundType soundType, float newVolume);
  void Call_OnChangeSubtitles(bool showSubtitles);

  // --- Scenes ---
  void Call_OnBeforeChangeScene();
  void Call_OnAfterChangeScene(LoadingGame loadingGame);
  void Call_OnStartScene();
  void Call_OnCompleteScenePreload(const SceneInfo& preloadedSceneInfo);
  void Call_OnAwaitSceneActivation(const SceneInfo& sceneInfo);

  // --- Documents and objectives ---
  void Call_OnHandleDocument(const Document* document, bool isOpening);
  // The instance's objective and current state; nothing without an instance.
  void Call_OnObjectiveUpdate(const ObjectiveInstance* objectiveInstance);
  void Call_OnObjectiveSelect(const ObjectiveInstance* objectiveInstance);

  // --- Audio ---
  void Call_OnPlaySoundtrack(int trackID, bool isMusic, bool loop, float fadeTime, int startingSample);
  void Call_OnStopSoundtrack(bool isMusic, float fadeTime);
  void Call_OnPlayFootstepSound(Char* character, FootstepSounds* footstepSounds, bool isWalking,
                                Platform::AudioSource* audioSource, const Platform::AudioClip* audioClip);
  void Call_OnPlaySound(Sound* sound, Platform::AudioSource* audioSource,
                        const Platform::AudioClip* audioClip, float fadeTime);
  void Call_OnStopSound(Sound* sound, Platform::AudioSource* audioSource,
                        const Platform::AudioClip* audioClip, float fadeTime);

  // --- Action lists ---
  void Call_OnBeginActionList(ActionList* actionList, const ActionListAsset* actionListAsset,
                              int startingIndex, bool isSkipping);
  void Call_OnEndActionList(ActionList* actionList, const ActionListAsset* actionListAsset, bool isSkipping);
  void Call_OnPauseActionList(ActionList* actionList);
  void Call_OnResumeActionList(ActionList* actionList);
};

}  // namespace PX
