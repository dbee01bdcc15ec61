/*
 * Tells the type registry it is given about the scripting action classes, in one flat run of calls
 * that holds no state and makes no choices. Each call passes a class as a template argument, so
 * the class must be declared by then, which is what the long block of includes is for. The
 * includes run by header name and the calls by category, so one kind stands at two unrelated
 * places. A new kind needs both its include and its call.
 */
#include "px/scripting/actions/ActionKinds.h"

#include "platform/world/TypeRegistry.h"
#include "px/scripting/actions/ActionAmbience.h"
#include "px/scripting/actions/ActionAnim.h"
#include "px/scripting/actions/ActionBlendShape.h"
#include "px/scripting/actions/ActionCamera.h"
#include "px/scripting/actions/ActionCameraCrossfade.h"
#include "px/scripting/actions/ActionCameraShake.h"
#include "px/scripting/actions/ActionCameraSplit.h"
#include "px/scripting/actions/ActionCameraTP.h"
#include "px/scripting/actions/ActionChangeMaterial.h"
#include "px/scripting/actions/ActionCharAnim.h"
#include "px/scripting/actions/ActionCharFace.h"
#include "px/scripting/actions/ActionCharFaceDirection.h"
#include "px/scripting/actions/ActionCharFollow.h"
#include "px/scripting/actions/ActionCharHold.h"
#include "px/scripting/actions/ActionCharMove.h"
#include "px/scripting/actions/ActionCharPathFind.h"
#include "px/scripting/actions/ActionCharPortrait.h"
#include "px/scripting/actions/ActionCharRename.h"
#include "px/scripting/actions/ActionCharRender.h"
#include "px/scripting/actions/ActionCheckActionList.h"
#include "px/scripting/actions/ActionCheckConversationExhausted.h"
#include "px/scripting/actions/ActionCheckLanguage.h"
#include "px/scripting/actions/ActionCheckMultipleTemplate.h"
#include "px/scripting/actions/ActionCheckTemplate.h"
#include "px/scripting/actions/ActionCinemaDirector.h"
#include "px/scripting/actions/ActionComment.h"
#include "px/scripting/actions/ActionContainerCheck.h"
#include "px/scripting/actions/ActionContainerOpen.h"
#include "px/scripting/actions/ActionContainerSet.h"
#include "px/scripting/actions/ActionConversation.h"
#include "px/scripting/actions/ActionDialogOption.h"
#include "px/scripting/actions/ActionDialogOptionRename.h"
#include "px/scripting/actions/ActionDocumentCheck.h"
#include "px/scripting/actions/ActionDocumentCollection.h"
#include "px/scripting/actions/ActionDocumentOpen.h"
#include "px/scripting/actions/ActionEndGame.h"
#include "px/scripting/actions/ActionEvent.h"
#include "px/scripting/actions/ActionFade.h"
#include "px/scripting/actions/ActionFootstepSounds.h"
#include "px/scripting/actions/ActionHighlight.h"
#include "px/scripting/actions/ActionHotspotEnable.h"
#include "px/scripting/actions/ActionInputActive.h"
#include "px/scripting/actions/ActionInputCheck.h"
#include "px/scripting/actions/ActionInstantiate.h"
#include "px/scripting/actions/ActionInteraction.h"
#include "px/scripting/actions/ActionInteractionCheck.h"
#include "px/scripting/actions/ActionInvProperty.h"
#include "px/scripting/actions/ActionInventoryCheck.h"
#include "px/scripting/actions/ActionInventoryCheckSelected.h"
#include "px/scripting/actions/ActionInventoryCrafting.h"
#include "px/scripting/actions/ActionInventorySelect.h"
#include "px/scripting/actions/ActionInventorySet.h"
#include "px/scripting/actions/ActionManageProfiles.h"
#include "px/scripting/actions/ActionManageSaves.h"
#include "px/scripting/actions/ActionMenuCheck.h"
#include "px/scripting/actions/ActionMenuJournal.h"
#include "px/scripting/actions/ActionMenuSelect.h"
#include "px/scripting/actions/ActionMenuSetInputBox.h"
#include "px/scripting/actions/ActionMenuSlotCheck.h"
#include "px/scripting/actions/ActionMenuState.h"
#include "px/scripting/actions/ActionMixerSnapshot.h"
#include "px/scripting/actions/ActionMoveableCheck.h"
#include "px/scripting/actions/ActionMovie.h"
#include "px/scripting/actions/ActionMusic.h"
#include "px/scripting/actions/ActionNavMesh.h"
#include "px/scripting/actions/ActionObjectCheck.h"
#include "px/scripting/actions/ActionObjectiveCheck.h"
#include "px/scripting/actions/ActionObjectiveCheckType.h"
#include "px/scripting/actions/ActionObjectiveSet.h"
#include "px/scripting/actions/ActionOptionSet.h"
#include "px/scripting/actions/ActionParallel.h"
#include "px/scripting/actions/ActionParamCheck.h"
#include "px/scripting/actions/ActionParamSet.h"
#include "px/scripting/actions/ActionParent.h"
#include "px/scripting/actions/ActionPause.h"
#include "px/scripting/actions/ActionPauseActionList.h"
#include "px/scripting/actions/ActionPlatformCheck.h"
#include "px/scripting/actions/ActionPlayMaker.h"
#include "px/scripting/actions/ActionPlayerCheck.h"
#include "px/scripting/actions/ActionPlayerLock.h"
#include "px/scripting/actions/ActionPlayerSwitch.h"
#include "px/scripting/actions/ActionPlayerTeleportInactive.h"
#include "px/scripting/actions/ActionQTE.h"
#include "px/scripting/actions/ActionRandomCheck.h"
#include "px/scripting/actions/ActionRename.h"
#include "px/scripting/actions/ActionRunActionList.h"
#include "px/scripting/actions/ActionSaveCheck.h"
#include "px/scripting/actions/ActionSaveHandle.h"
#include "px/scripting/actions/ActionScene.h"
#include "px/scripting/actions/ActionSceneAdd.h"
#include "px/scripting/actions/ActionSceneCheck.h"
#include "px/scripting/actions/ActionSceneCheckAttribute.h"
#include "px/scripting/actions/ActionSceneSwitchPrevious.h"
#include "px/scripting/actions/ActionSendMessage.h"
#include "px/scripting/actions/ActionSequencer.h"
#include "px/scripting/actions/ActionSound.h"
#include "px/scripting/actions/ActionSoundShot.h"
#include "px/scripting/actions/ActionSpeech.h"
#include "px/scripting/actions/ActionSpeechStop.h"
#include "px/scripting/actions/ActionSpeechWait.h"
#include "px/scripting/actions/ActionSpriteFade.h"
#include "px/scripting/actions/ActionStopActionList.h"
#include "px/scripting/actions/ActionSystemLock.h"
#include "px/scripting/actions/ActionTagCheck.h"
#include "px/scripting/actions/ActionTeleport.h"
#include "px/scripting/actions/ActionTemplate.h"
#include "px/scripting/actions/ActionTimescale.h"
#include "px/scripting/actions/ActionTintMap.h"
#include "px/scripting/actions/ActionTrackCheck.h"
#include "px/scripting/actions/ActionTrackSet.h"
#include "px/scripting/actions/ActionTransform.h"
#include "px/scripting/actions/ActionTransformRecord.h"
#include "px/scripting/actions/ActionUnlockAchievement.h"
#include "px/scripting/actions/ActionVarCheck.h"
#include "px/scripting/actions/ActionVarCopy.h"
#include "px/scripting/actions/ActionVarPopup.h"
#include "px/scripting/actions/ActionVarPreset.h"
#include "px/scripting/actions/ActionVarSequence.h"
#include "px/scripting/actions/ActionVarSet.h"
#include "px/scripting/actions/ActionVisible.h"
#include "px/scripting/actions/ActionVisibleCheck.h"
#include "px/scripting/actions/ActionVolume.h"
#include "px/scripting/actions/ActionWaitMultiple.h"

namespace PX {

// In the catalogue's order: by category, then by class name.
void RegisterActionKinds(Platform::TypeRegistry& registry) {
  // Data that names these kinds can be read only once this has run. A kind left out here still
  // compiles and can still be made in code, as ActionParallel::CreateNew does with make_unique, so
  // a forgotten line shows up only when data asks for the kind by name.
  registry.Register<ActionCheckActionList>();
  registry.Register<ActionComment>();
  // No constructor arguments are given here. This kind's default constructor sets up two endings,
  // while CreateNew takes as many as it is handed.
  registry.Register<ActionParallel>();
  registry.Register<ActionParamCheck>();
  registry.Register<ActionParamSet>();
  registry.Register<ActionPauseActionList>();
  registry.Register<ActionRunActionList>();
  registry.Register<ActionStopActionList>();
  registry.Register<ActionWaitMultiple>();
  // ActionFade closes the camera kinds although its name lacks their prefix: the category is
  // settled first, and only inside it does Camera come before Fade.
  registry.Register<ActionCamera>();
  registry.Register<ActionCameraCrossfade>();
  registry.Register<ActionCameraShake>();
  registry.Register<ActionCameraSplit>();
  registry.Register<ActionCameraTP>();
  registry.Register<ActionFade>();
  registry.Register<ActionCharAnim>();
  registry.Register<ActionCharFace>();
  registry.Register<ActionCharFaceDirection>();
  registry.Register<ActionCharFollow>();
  registry.Register<ActionCharHold>();
  registry.Register<ActionCharMove>();
  registry.Register<ActionCharPathFind>();
  registry.Register<ActionCharPortrait>();
  registry.Register<ActionCharRename>();
  registry.Register<ActionCharRender>();
  registry.Register<ActionContainerCheck>();
  registry.Register<ActionContainerOpen>();
  registry.Register<ActionContainerSet>();
  // The names step back from Container to Check because a new category begins. A step forward can
  // begin one too, as from ActionCharRender to ActionContainerCheck, so the alphabet alone does
  // not show where a group ends.
  registry.Register<ActionCheckConversationExhausted>();
  registry.Register<ActionConversation>();
  registry.Register<ActionDialogOption>();
  registry.Register<ActionDialogOptionRename>();
  registry.Register<ActionSpeech>();
  registry.Register<ActionSpeechStop>();
  registry.Register<ActionSpeechWait>();
  registry.Register<ActionDocumentCheck>();
  registry.Register<ActionDocumentCollection>();
  registry.Register<ActionDocumentOpen>();
  registry.Register<ActionEndGame>();
  // The category is the word before the colon in a kind's title. This one is titled "Engine: Play
  // movie clip", so it stands with the engine kinds and not with sound or camera.
  registry.Register<ActionMovie>();
  registry.Register<ActionPause>();
  registry.Register<ActionPlatformCheck>();
  registry.Register<ActionSystemLock>();
  registry.Register<ActionSequencer>();
  registry.Register<ActionTimescale>();
  registry.Register<ActionHotspotEnable>();
  registry.Register<ActionInteraction>();
  registry.Register<ActionInteractionCheck>();
  registry.Register<ActionRename>();
  registry.Register<ActionInputActive>();
  registry.Register<ActionInputCheck>();
  registry.Register<ActionQTE>();
  // The order within a category takes case into account: after the shared "ActionInv", the capital
  // P of ActionInvProperty (80 in ASCII) comes before the small e of ActionInventoryCheck (101).
  // Sorting without regard to case would move this line to the end of the group.
  registry.Register<ActionInvProperty>();
  registry.Register<ActionInventoryCheck>();
  registry.Register<ActionInventoryCheckSelected>();
  registry.Register<ActionInventoryCrafting>();
  registry.Register<ActionInventorySelect>();
  registry.Register<ActionInventorySet>();
  // The six menu kinds are registered although their Run only returns NoEffectYet, so lists that
  // use them can already be written. ActionMenuCheck and ActionMenuSlotCheck derive from
  // ActionCheck and so take their fail ending; the other four derive from Action, and the list
  // goes on past them.
  registry.Register<ActionMenuCheck>();
  registry.Register<ActionMenuJournal>();
  registry.Register<ActionMenuSelect>();
  registry.Register<ActionMenuSetInputBox>();
  registry.Register<ActionMenuSlotCheck>();
  registry.Register<ActionMenuState>();
  // A list that asks whether an object is held goes down the fail branch for now even while the
  // player holds it, since this check does not look at the scene yet.
  registry.Register<ActionMoveableCheck>();
  registry.Register<ActionTrackCheck>();
  registry.Register<ActionTrackSet>();
  registry.Register<ActionAnim>();
  registry.Register<ActionBlendShape>();
  registry.Register<ActionChangeMaterial>();
  registry.Register<ActionEvent>();
  registry.Register<ActionHighlight>();
  registry.Register<ActionInstantiate>();
  // Like the moveable check, this gives the fail ending whether or not the object is present, so a
  // list should not yet rely on which branch is taken.
  registry.Register<ActionObjectCheck>();
  registry.Register<ActionParent>();
  registry.Register<ActionSendMessage>();
  registry.Register<ActionSpriteFade>();
  registry.Register<ActionTagCheck>();
  registry.Register<ActionTeleport>();
  registry.Register<ActionTintMap>();
  registry.Register<ActionTransform>();
  registry.Register<ActionTransformRecord>();
  registry.Register<ActionVisible>();
  registry.Register<ActionVisibleCheck>();
  // The two objective checks derive from ActionCheckMultiple, which has a set of endings and no
  // pass and fail pair. With no state to choose by, they stop their branch, so actions placed
  // after them do not run. ActionObjectiveSet is a plain Action and lets the list go on.
  registry.Register<ActionObjectiveCheck>();
  registry.Register<ActionObjectiveCheckType>();
  registry.Register<ActionObjectiveSet>();
  registry.Register<ActionPlayerCheck>();
  registry.Register<ActionPlayerLock>();
  registry.Register<ActionPlayerSwitch>();
  registry.Register<ActionPlayerTeleportInactive>();
  // Of the save kinds, ActionManageProfiles and ActionManageSaves have no effect yet, while
  // ActionOptionSet does its work through Options.
  registry.Register<ActionManageProfiles>();
  registry.Register<ActionManageSaves>();
  registry.Register<ActionOptionSet>();
  registry.Register<ActionSaveCheck>();
  registry.Register<ActionSaveHandle>();
  // This kind opens the scene group because its title is "Scene: Change setting"; the walkable
  // area its name speaks of is just one of the six settings it offers, and the one that it can
  // change so far.
  registry.Register<ActionNavMesh>();
  registry.Register<ActionScene>();
  registry.Register<ActionSceneAdd>();
  registry.Register<ActionSceneCheck>();
  registry.Register<ActionSceneCheckAttribute>();
  registry.Register<ActionSceneSwitchPrevious>();
  // ActionMixerSnapshot and ActionMusic in this group have no effect yet. The player's stored
  // volumes are not set from here but by ActionOptionSet, which is registered with the save kinds.
  registry.Register<ActionAmbience>();
  registry.Register<ActionFootstepSounds>();
  registry.Register<ActionMixerSnapshot>();
  registry.Register<ActionMusic>();
  registry.Register<ActionSound>();
  registry.Register<ActionSoundShot>();
  registry.Register<ActionVolume>();
  registry.Register<ActionCinemaDirector>();
  registry.Register<ActionPlayMaker>();
  // ActionRandomCheck heads the variable kinds, again by category first: without the grouping it
  // would stand far from the names that begin with ActionVar.
  registry.Register<ActionRandomCheck>();
  registry.Register<ActionVarCheck>();
  registry.Register<ActionVarCopy>();
  registry.Register<ActionVarPopup>();
  registry.Register<ActionVarPreset>();
  registry.Register<ActionVarSequence>();
  registry.Register<ActionVarSet>();
  // The names step back from Var to Check for the last group. The template kinds in it are
  // registered like the rest, so data can name them as well.
  registry.Register<ActionCheckLanguage>();
  registry.Register<ActionCheckMultipleTemplate>();
  registry.Register<ActionCheckTemplate>();
  registry.Register<ActionTemplate>();
  registry.Register<ActionUnlockAchievement>();
}

}  // namespace PX
