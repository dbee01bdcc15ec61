/*
 * Gives the rest of the game one place to announce what happened: a Call_ method picks the
 * matching event on the shared PXEvents object and raises it for its subscribers. Several methods
 * cover a pair of opposite events and choose by a flag, an enum value or the current state of the
 * object passed in. Where that state is read here, the caller must have made its change before
 * calling. A few methods ask instead of tell, and hand the listeners' answer back. Null arguments
 * are stopped mainly where the method would dereference them or where the event would mean nothing
 * without them.
 */
#include "px/events/EventManager.h"

#include "platform/base/Runtime.h"
#include "px/core/KickStarter.h"
#include "px/core/StateHandler.h"
#include "px/menus/MenuElement.h"
#include "px/objectives/ObjectiveInstance.h"
#include "px/speech/Speech.h"

namespace PX {

// The events belong to the runtime that is current at the moment of the call, not to a global.
// Subscribing and raising must therefore happen under the same runtime to meet, and a reference
// kept from here should not be used past that runtime's life.
PXEvents& EventManager::Events() {
  return Platform::Runtime::Current().State<PXEvents>();
}

// --- Speech ---------------------------------------------------------------------------------------------

void EventManager::Call_OnStartSpeech(Speech* speech, Char* speakingCharacter, const std::string& speechText,
                                      int lineID) {
  // Speech events come in pairs: this one carries the speaker, text and line number as plain
  // values, and the _Alt one below carries the Speech itself. The plain one is raised first, an
  // order the other speech methods keep too.
  Events().OnStartSpeech.Raise(speakingCharacter, speechText, lineID);
  Events().OnStartSpeech_Alt.Raise(speech);
}

// The text and line number come from the caller and are not read from `speech`, so the caller has
// to keep the two in agreement for listeners of either event.
void EventManager::Call_OnStartSpeechScroll(Speech* speech, Char* speakingCharacter,
                                            const std::string& speechText, int lineID) {
  Events().OnStartSpeechScroll.Raise(speakingCharacter, speechText, lineID);
  Events().OnStartSpeechScroll_Alt.Raise(speech);
}

// Has the same payload as the start of the scroll, so a listener can match the two by speaker and
// line number.
void EventManager::Call_OnEndSpeechScroll(Speech* speech, Char* speakingCharacter,
                                          const std::string& speechText, int lineID) {
  Events().OnEndSpeechScroll.Raise(speakingCharacter, speechText, lineID);
  Events().OnEndSpeechScroll_Alt.Raise(speech);
}

// Separate from the end of the scroll above: this method does not raise that event, so a caller
// that wants both announced must call both.
void EventManager::Call_OnCompleteSpeechScroll(Speech* speech, Char* speakingCharacter,
                                               const std::string& speechText, int lineID) {
  Events().OnCompleteSpeechScroll.Raise(speakingCharacter, speechText, lineID);
  Events().OnCompleteSpeechScroll_Alt.Raise(speech);
}

// Stopping carries no text or line number; a listener that needs them has to use the _Alt event
// and its Speech.
void EventManager::Call_OnStopSpeech(Speech* speech, Char* speakingCharacter) {
  Events().OnStopSpeech.Raise(speakingCharacter);
  Events().OnStopSpeech_Alt.Raise(speech);
}

void EventManager::Call_OnSpeechToken(Speech* speech, const std::string& tokenKey,
                                      const std::string& tokenValue) {
  // Unlike the start and stop calls, this one reads the speaker and line from the speech, so a
  // null speech has to end here, and neither event is raised.
  if (!speech) return;
  Events().OnSpeechToken.Raise(speech->speaker.Get(), speech->LineID(), tokenKey, tokenValue);
  Events().OnSpeechToken_Alt.Raise(speech, tokenKey, tokenValue);
}

// A question to the listeners: what they answer for this token is returned to the caller. The
// speech is passed along unchecked, so a handler has to allow for null if a caller may send it.
std::string EventManager::Call_OnRequestSpeechTokenReplacement(Speech* speech, const std::string& tokenKey,
                                                               const std::string& tokenValue) {
  return Events().OnRequestSpeechTokenReplacement.Raise(speech, tokenKey, tokenValue);
}

// The counterpart for text that has no Speech behind it; listeners get only the token's key and
// value to decide by.
std::string EventManager::Call_OnRequestTextTokenReplacement(const std::string& tokenKey,
                                                             const std::string& tokenValue) {
  return Events().OnRequestTextTokenReplacement.Raise(tokenKey, tokenValue);
}

void EventManager::Call_OnLoadSpeechAssetBundle(int language) {
  Events().OnLoadSpeechAssetBundle.Raise(language);
}

// --- Game state -----------------------------------------------------------------------------------------

void EventManager::Call_OnChangeGameState(GameState oldGameState) {
  // Leaving comes before entering, and only the old state is passed in. The new one is read from
  // the state handler, so the handler must already hold it when this is called; otherwise
  // listeners would be told that the old state was entered.
  Events().OnExitGameState.Raise(oldGameState);
  // Without a state handler there is no new state to report.
  if (StateHandler* stateHandler = KickStarter::stateHandler())
    Events().OnEnterGameState.Raise(stateHandler->GetGameState());
}

// --- Conversations --------------------------------------------------------------------------------------

void EventManager::Call_OnStartConversation(Conversation* conversation) {
  Events().OnStartConversation.Raise(conversation);
}

// The option is named by its ID, so a listener has to look it up in the conversation it receives.
void EventManager::Call_OnClickConversation(Conversation* conversation, int optionID) {
  Events().OnClickConversation.Raise(conversation, optionID);
}

// --- Hotspots and triggers ------------------------------------------------------------------------------

void EventManager::Call_OnChangeHotspot(Hotspot* hotspot, bool wasSelected) {
  (wasSelected ? Events().OnHotspotSelect : Events().OnHotspotDeselect).Raise(hotspot);
}

// Both branches name events of one type, so the conditional yields a reference to the chosen event
// and copies nothing. The other flag-driven methods rely on this as well, so two events joined in
// this way must keep the same signature.
void EventManager::Call_OnTurnHotspot(Hotspot* hotspot, bool isOn) {
  (isOn ? Events().OnHotspotTurnOn : Events().OnHotspotTurnOff).Raise(hotspot);
}

// The flag tells what has just happened: true announces a registration, false a removal.
void EventManager::Call_OnRegisterHotspot(Hotspot* hotspot, bool wasRegistered) {
  (wasRegistered ? Events().OnRegisterHotspot : Events().OnUnregisterHotspot).Raise(hotspot);
}

// The tour player listens to this event to name the interaction that a tap started, and it ignores
// a null hotspot or button.
void EventManager::Call_OnInteractHotspot(Hotspot* hotspot, Button* button) {
  Events().OnHotspotInteract.Raise(hotspot, button);
}

void EventManager::Call_OnDoubleClickHotspot(Hotspot* hotspot) {
  Events().OnDoubleClickHotspot.Raise(hotspot);
}

void EventManager::Call_OnHotspotStopMovingTo(Hotspot* hotspot) {
  Events().OnHotspotStopMovingTo.Raise(hotspot);
}

std::vector<Hotspot*> EventManager::Call_OnModifyHotspotDetectorCollection(
    DetectHotspots* detector, const std::vector<Hotspot*>* hotspots) {
  // No list gives an empty result and the listeners are not asked. An existing but empty list is
  // still passed on to them.
  if (!hotspots) return {};
  // The list goes in twice: first as the result to fall back on, then as the argument that
  // listeners see next to the detector. The result is a new vector, so the caller's list is
  // unchanged unless it stores the answer.
  return Events().OnModifyHotspotDetectorCollection.RaiseOr(*hotspots, detector, *hotspots);
}

void EventManager::Call_OnRunTrigger(PX_Trigger* trigger, Object* collidingObject) {
  Events().OnRunTrigger.Raise(trigger, collidingObject);
}

// --- Variables ------------------------------------------------------------------------------------------

void EventManager::Call_OnVariableChange(GVar* variable) {
  Events().OnVariableChange.Raise(variable);
}

// Uploading and downloading share one payload, the variable and the set it belongs to in the call,
// so only the event tells a listener the direction.
void EventManager::Call_OnUploadVariable(GVar* variable, Variables* variables) {
  Events().OnUploadVariable.Raise(variable, variables);
}

void EventManager::Call_OnDownloadVariable(GVar* variable, Variables* variables) {
  Events().OnDownloadVariable.Raise(variable, variables);
}

// --- Menus ----------------------------------------------------------------------------------------------

void EventManager::Call_OnMenuElementClick(Menu* menu, MenuElement* element, int slot, int buttonPressed) {
  Events().OnMenuElementClick.Raise(menu, element, slot, buttonPressed);
}

// The event is called OnMouseOverMenu, without "Element", although it carries the element and
// slot; search for that name to find its listeners.
void EventManager::Call_OnMouseOverMenuElement(Menu* menu, MenuElement* element, int slot) {
  Events().OnMouseOverMenu.Raise(menu, element, slot);
}

void EventManager::Call_OnMenuElementChangeVisibility(MenuElement* element) {
  // The choice between show and hide is read from the element, so call this after its visibility
  // has changed. Called before, it would announce the opposite. A null element has no visibility
  // to read and raises nothing.
  if (!element) return;
  (element->IsVisible() ? Events().OnMenuElementShow : Events().OnMenuElementHide).Raise(element);
}

void EventManager::Call_OnMenuElementShift(MenuElement* element, PX_ShiftInventory shiftType) {
  Events().OnMenuElementShift.Raise(element, shiftType);
}

void EventManager::Call_OnGenerateMenus() {
  Events().OnGenerateMenus.Raise();
}

// `isInstant` travels with the event so that listeners can tell an immediate switch from a gradual
// one; the same holds for turning off.
void EventManager::Call_OnMenuTurnOn(Menu* menu, bool isInstant) {
  Events().OnMenuTurnOn.Raise(menu, isInstant);
}

void EventManager::Call_OnMenuTurnOff(Menu* menu, bool isInstant) {
  Events().OnMenuTurnOff.Raise(menu, isInstant);
}

void EventManager::Call_OnUpdateDragLine(Vector2 startScreenPosition, Vector2 endScreenPosition) {
  Events().OnUpdateDragLine.Raise(startScreenPosition, endScreenPosition);
}

// The hotspot and the item are both passed on unchecked, so listeners should test the one they
// use.
void EventManager::Call_OnEnableInteractionMenus(Hotspot* hotspot, InvItem* invItem) {
  Events().OnEnableInteractionMenus.Raise(hotspot, invItem);
}

void EventManager::Call_OnModifyJournalPage(MenuJournal* journal, const JournalPage& page, int index,
                                            bool wasAdded) {
  (wasAdded ? Events().OnJournalPageAdd : Events().OnJournalPageRemove).Raise(journal, page, index);
}

// Another question to the listeners. The language is passed explicitly, so an answer should be
// given in that language and not in whichever one is currently set.
std::string EventManager::Call_OnRequestMenuElementHotspotLabel(Menu* menu, MenuElement* element, int slot,
                                                                int language) {
  return Events().OnRequestMenuElementHotspotLabel.Raise(menu, element, slot, language);
}

// --- Cursor ---------------------------------------------------------------------------------------------

void EventManager::Call_OnChangeCursorMode(int cursorID) {
  Events().OnChangeCursorMode.Raise(cursorID);
}

// The texture is handed over as a bare pointer and not checked, so a handler must test it before
// drawing from it.
void EventManager::Call_OnSetHardwareCursor(const Platform::Texture* cursorTexture, Vector2 clickOffset) {
  Events().OnSetHardwareCursor.Raise(cursorTexture, clickOffset);
}

// --- Saving, loading, importing, profiles ---------------------------------------------------------------
// The state may come from a cast integer; a value outside the three named ones matches no case.

void EventManager::Call_OnSave(FileAccessState fileAccessState, int saveID, const SaveFile* saveFile) {
  // Each stage uses only one of the two values: before and failure report the save's ID, while
  // success reports the save file and drops the ID. For After, a caller therefore has to supply
  // `saveFile` if listeners are to learn which save it was.
  switch (fileAccessState) {
    case FileAccessState::Before:
      Events().OnBeforeSaving.Raise(saveID);
      break;
    case FileAccessState::After:
      Events().OnFinishSaving.Raise(saveFile);
      break;
    case FileAccessState::Fail:
      Events().OnFailSaving.Raise(saveID);
      break;
  }
}

void EventManager::Call_OnLoad(FileAccessState fileAccessState, int saveID, const SaveFile* saveFile) {
  // The payloads differ from saving: the file is given before loading, success carries nothing,
  // and only failure gives the ID. A listener that needs the file after loading has to remember it
  // from the first event.
  switch (fileAccessState) {
    case FileAccessState::Before:
      Events().OnBeforeLoading.Raise(saveFile);
      break;
    case FileAccessState::After:
      Events().OnFinishLoading.Raise();
      break;
    case FileAccessState::Fail:
      Events().OnFailLoading.Raise(saveID);
      break;
  }
}

void EventManager::Call_OnImport(FileAccessState fileAccessState) {
  // The stages carry no data, so listeners learn only how far the import has come.
  switch (fileAccessState) {
    case FileAccessState::Before:
      Events().OnBeforeImporting.Raise();
      break;
    case FileAccessState::After:
      Events().OnFinishImporting.Raise();
      break;
    case FileAccessState::Fail:
      Events().OnFailImporting.Raise();
      break;
  }
}

void EventManager::Call_OnSwitchProfile(int profileID) {
  Events().OnSwitchProfile.Raise(profileID);
}

void EventManager::Call_OnRestartGame() {
  Events().OnRestartGame.Raise();
}

// --- Characters -----------------------------------------------------------------------------------------

void EventManager::Call_OnSetPlayer(Player* player) {
  Events().OnSetPlayer.Raise(player);
}

void EventManager::Call_OnCharacterSequence(Char* character, Object* director, int trackIndex,
                                            bool isEntering) {
  (isEntering ? Events().OnCharacterEnterSequence : Events().OnCharacterExitSequence)
      .Raise(character, director, trackIndex);
}

// Reports the character first and the path second, the same order as for setting a path and
// reaching a node, so one handler shape fits the first two.
void EventManager::Call_OnCharacterEndPath(Char* character, Paths* path) {
  Events().OnCharacterEndPath.Raise(character, path);
}

void EventManager::Call_OnCharacterSetPath(Char* character, Paths* path) {
  Events().OnCharacterSetPath.Raise(character, path);
}

// `node` is passed on as given, without a check against the path's length.
void EventManager::Call_OnCharacterReachNode(Char* character, Paths* path, int node) {
  Events().OnCharacterReachNode.Raise(character, path, node);
}

// The offset goes with the target, so a listener needs both to know the point looked at; clearing
// the target carries neither.
void EventManager::Call_OnSetHeadTurnTarget(Char* character, Object* target, Vector3 offset, bool isInstant) {
  Events().OnSetHeadTurnTarget.Raise(character, target, offset, isInstant);
}

void EventManager::Call_OnClearHeadTurnTarget(Char* character, bool isInstant) {
  Events().OnClearHeadTurnTarget.Raise(character, isInstant);
}

void EventManager::Call_OnOccupyPlayerStart(Player* player, PlayerStart* playerStart) {
  Events().OnOccupyPlayerStart.Raise(player, playerStart);
}

void EventManager::Call_OnPointAndClick(const std::vector<Vector3>& pointArray, bool run) {
  Events().OnPointAndClick.Raise(pointArray, run);
}

// --- Inventory ------------------------------------------------------------------------------------------

void EventManager::Call_OnChangeInventory(InvItem* invItem, InventoryEventType inventoryEventType,
                                          int amount) {
  // Each of these events is about an item, so without one nothing is raised, whatever the type.
  if (!invItem) return;
  switch (inventoryEventType) {
    case InventoryEventType::Add:
      Events().OnInventoryAdd.Raise(invItem, amount);
      break;
    case InventoryEventType::Remove:
      Events().OnInventoryRemove.Raise(invItem, amount);
      break;
    case InventoryEventType::Select:
      // Selecting and deselecting have no quantity: `amount` is ignored for both and matters only
      // for adding and removing.
      Events().OnInventorySelect.Raise(invItem);
      break;
    case InventoryEventType::Deselect:
      Events().OnInventoryDeselect.Raise(invItem);
      break;
  }
}

void EventManager::Call_OnUseInventory(InvItem* invItem, int iconID, InvItem* combineItem) {
  // Checked before the combination, so a call with only `combineItem` set raises nothing.
  if (!invItem) return;
  // Using an item on another is a combination even when nobody listens for one: it never falls back to
  // reporting a plain interaction.
  if (combineItem) {
    // The order matters to listeners: the item being used comes first, the one it is used on
    // second. `iconID` is not reported for a combination.
    Events().OnInventoryCombine.Raise(invItem, combineItem);
    return;
  }
  Events().OnInventoryInteract.Raise(invItem, iconID);
}

void EventManager::Call_OnUseContainer(bool transferringToContainer, Container* container,
                                       ContainerItem* containerItem) {
  // Both are required, since a transfer without its container or its item says nothing useful. The
  // direction then selects the event: true means into the container, false out of it.
  if (!container || !containerItem) return;
  (transferringToContainer ? Events().OnContainerAdd : Events().OnContainerRemove)
      .Raise(container, containerItem);
}

// A failure is raised even with a null container or item, unlike a transfer that worked, so its
// listeners have to check both.
void EventManager::Call_OnUseContainerFail(Container* container, ContainerItem* containerItem) {
  Events().OnContainerRemoveFail.Raise(container, containerItem);
}

void EventManager::Call_OnCraftingSucceed(const Recipe* recipe) {
  Events().OnCraftingSucceed.Raise(recipe);
}

// --- Draggables -----------------------------------------------------------------------------------------

void EventManager::Call_OnGrabMoveable(DragBase* dragBase) {
  Events().OnGrabMoveable.Raise(dragBase);
}

void EventManager::Call_OnDropMoveable(DragBase* dragBase) {
  Events().OnDropMoveable.Raise(dragBase);
}

// The track and snap point are not checked here; listeners should test them before use.
void EventManager::Call_OnDraggableSnap(DragBase* dragBase, DragTrack* track, TrackSnapPoint* snapPoint) {
  Events().OnDraggableSnap.Raise(dragBase, track, snapPoint);
}

// --- Camera ---------------------------------------------------------------------------------------------

void EventManager::Call_OnSwitchCamera(_Camera* fromCamera, _Camera* toCamera, float transitionTime) {
  // The camera left comes first and the one switched to second. Neither is tested for null, so a
  // listener must not assume that there was an earlier camera.
  Events().OnSwitchCamera.Raise(fromCamera, toCamera, transitionTime);
}

void EventManager::Call_OnShakeCamera(float intensity, float duration) {
  Events().OnShakeCamera.Raise(intensity, duration);
}

void EventManager::Call_OnUpdatePlayableScreenArea() {
  Events().OnUpdatePlayableScreenArea.Raise();
}

// --- Options --------------------------------------------------------------------------------------------

void EventManager::Call_OnChangeLanguage(int language) {
  Events().OnChangeLanguage.Raise(language);
}

// Spoken and written language are announced separately. This does not raise OnChangeLanguage, so a
// caller that changes both has to make both calls.
void EventManager::Call_OnChangeVoiceLanguage(int voiceLanguage) {
  Events().OnChangeVoiceLanguage.Raise(voiceLanguage);
}

// The volume is forwarded as given, with no clamping, so any range has to be enforced by the
// caller.
void EventManager::Call_OnChangeVolume(SoundType soundType, float newVolume) {
  Events().OnChangeVolume.Raise(soundType, newVolume);
}

void EventManager::Call_OnChangeSubtitles(bool showSubtitles) {
  Events().OnChangeSubtitles.Raise(showSubtitles);
}

// --- Scenes ---------------------------------------------------------------------------------------------

void EventManager::Call_OnBeforeChangeScene() {
  Events().OnBeforeChangeScene.Raise();
}

// Tells listeners through `loadingGame` how the scene change relates to loading a game, which the
// event before the change does not carry.
void EventManager::Call_OnAfterChangeScene(LoadingGame loadingGame) {
  Events().OnAfterChangeScene.Raise(loadingGame);
}

void EventManager::Call_OnStartScene() {
  Events().OnStartScene.Raise();
}

void EventManager::Call_OnCompleteScenePreload(const SceneInfo& preloadedSceneInfo) {
  Events().OnCompleteScenePreload.Raise(preloadedSceneInfo);
}

// Has the same payload as a completed preload, but is an event of its own, so a listener to one
// does not hear the other.
void EventManager::Call_OnAwaitSceneActivation(const SceneInfo& sceneInfo) {
  Events().OnAwaitSceneActivation.Raise(sceneInfo);
}

// --- Documents and objectives ---------------------------------------------------------------------------

void EventManager::Call_OnHandleDocument(const Document* document, bool isOpening) {
  (isOpening ? Events().OnOpenDocument : Events().OnCloseDocument).Raise(document);
}

void EventManager::Call_OnObjectiveUpdate(const ObjectiveInstance* objectiveInstance) {
  // The instance is dereferenced below, so null ends here with no event.
  if (!objectiveInstance) return;
  // Listeners get the linked objective and its state, not the instance. The state is read now, so
  // update the instance before calling; otherwise the previous state is announced.
  Events().OnObjectiveUpdate.Raise(objectiveInstance->linkedObjective, objectiveInstance->CurrentState());
}

void EventManager::Call_OnObjectiveSelect(const ObjectiveInstance* objectiveInstance) {
  if (!objectiveInstance) return;
  // Selecting reports the same two values as an update, but through its own event, so a listener
  // can tell a choice from a change of progress.
  Events().OnObjectiveSelect.Raise(objectiveInstance->linkedObjective, objectiveInstance->CurrentState());
}

// --- Audio ----------------------------------------------------------------------------------------------

void EventManager::Call_OnPlaySoundtrack(int trackID, bool isMusic, bool loop, float fadeTime,
                                         int startingSample) {
  (isMusic ? Events().OnPlayMusic : Events().OnPlayAmbience).Raise(trackID, loop, fadeTime, startingSample);
}

// Only the kind and the fade time are known here. A listener that wants the track that stopped has
// to remember it from the matching play event.
void EventManager::Call_OnStopSoundtrack(bool isMusic, float fadeTime) {
  (isMusic ? Events().OnStopMusic : Events().OnStopAmbience).Raise(fadeTime);
}

// `isWalking` distinguishes walking from a faster gait, so listeners need not ask the character.
void EventManager::Call_OnPlayFootstepSound(Char* character, FootstepSounds* footstepSounds, bool isWalking,
                                            Platform::AudioSource* audioSource,
                                            const Platform::AudioClip* audioClip) {
  Events().OnPlayFootstepSound.Raise(character, footstepSounds, isWalking, audioSource, audioClip);
}

void EventManager::Call_OnPlaySound(Sound* sound, Platform::AudioSource* audioSource,
                                    const Platform::AudioClip* audioClip, float fadeTime) {
  Events().OnPlaySound.Raise(sound, audioSource, audioClip, fadeTime);
}

// Takes its arguments in the same order as the play event, so one handler shape can serve both.
void EventManager::Call_OnStopSound(Sound* sound, Platform::AudioSource* audioSource,
                                    const Platform::AudioClip* audioClip, float fadeTime) {
  Events().OnStopSound.Raise(sound, audioSource, audioClip, fadeTime);
}

// --- Action lists ---------------------------------------------------------------------------------------

void EventManager::Call_OnBeginActionList(ActionList* actionList, const ActionListAsset* actionListAsset,
                                          int startingIndex, bool isSkipping) {
  // The list and its asset are both forwarded without a check, so a handler should test whichever
  // it reads. `startingIndex` tells a start partway through from one at the first action.
  Events().OnBeginActionList.Raise(actionList, actionListAsset, startingIndex, isSkipping);
}

// `isSkipping` is repeated at the end, so a listener need not remember it from the beginning.
void EventManager::Call_OnEndActionList(ActionList* actionList, const ActionListAsset* actionListAsset,
                                        bool isSkipping) {
  Events().OnEndActionList.Raise(actionList, actionListAsset, isSkipping);
}

// Pausing and resuming pass only the list, with no asset, so a listener that tracks lists by asset
// has to make the link when they begin.
void EventManager::Call_OnPauseActionList(ActionList* actionList) {
  Events().OnPauseActionList.Raise(actionList);
}

void EventManager::Call_OnResumeActionList(ActionList* actionList) {
  Events().OnResumeActionList.Raise(actionList);
}

}  // namespace PX
