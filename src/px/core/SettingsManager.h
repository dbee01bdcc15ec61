#pragma once
// The settings manager record: how the game plays (players, movement, interaction, input, loading).

#include <string>
#include <vector>

#include "platform/render/Texture.h"
#include "px/characters/MovementSettings.h"
#include "px/core/Framework.h"
#include "px/core/PXDebug.h"
#include "px/interaction/ActiveInput.h"
#include "px/interaction/HotspotEnums.h"
#include "px/interaction/InteractionEnums.h"
#include "px/scenes/ChooseSceneBy.h"

namespace PX {

class ActionListAsset;

// With ChooseHotspotThenInteraction: how the player picks the interaction of the chosen hotspot.
enum class SelectInteractions {
  ClickingMenu = 0,
  CyclingMenuAndClickingHotspot = 1,
  CyclingCursorAndClickingHotspot = 2
};
PX_ENUM_NAMES(SelectInteractions, ClickingMenu, CyclingMenuAndClickingHotspot,
              CyclingCursorAndClickingHotspot)

enum class PlayerSwitching { Allow = 0, DoNotAllow = 1 };
PX_ENUM_NAMES(PlayerSwitching, Allow, DoNotAllow)

enum class MovementMethod {
  PointAndClick = 0,
  Direct = 1,
  FirstPerson = 2,
  Drag = 3,
  None = 4,
  StraightToCursor = 5
};
PX_ENUM_NAMES(MovementMethod, PointAndClick, Direct, FirstPerson, Drag, None, StraightToCursor)

enum class PX_InteractionMethod {
  ContextSensitive = 0,
  ChooseInteractionThenHotspot = 1,
  ChooseHotspotThenInteraction = 2,
  CustomScript = 3
};
PX_ENUM_NAMES(PX_InteractionMethod, ContextSensitive, ChooseInteractionThenHotspot,
              ChooseHotspotThenInteraction, CustomScript)

enum class HotspotIconDisplay {
  Never = 0,
  Always = 1,
  OnlyWhenHighlighting = 2,
  OnlyWhenFlashing = 3,
  ViaScriptOnly = 4
};
PX_ENUM_NAMES(HotspotIconDisplay, Never, Always, OnlyWhenHighlighting, OnlyWhenFlashing, ViaScriptOnly)

enum class HotspotDrawing { ScreenSpace = 0, WorldSpace = 1 };
PX_ENUM_NAMES(HotspotDrawing, ScreenSpace, WorldSpace)

enum class HotspotDetection { MouseOver = 0, PlayerVicinity = 1, CustomScript = 2 };
PX_ENUM_NAMES(HotspotDetection, MouseOver, PlayerVicinity, CustomScript)

enum class InputMethod { MouseAndKeyboard = 0, KeyboardOrController = 1, TouchScreen = 2 };
PX_ENUM_NAMES(InputMethod, MouseAndKeyboard, KeyboardOrController, TouchScreen)

// How touches steer a first-person player: one finger turns (and the drag walks), or one finger turns
// and two move.
enum class FirstPersonTouchScreen { OneTouchTurnsAndMoves = 0, OneTouchTurnsTwoTouchesMove = 1 };
PX_ENUM_NAMES(FirstPersonTouchScreen, OneTouchTurnsAndMoves, OneTouchTurnsTwoTouchesMove)

enum class ShowActiveActionLists { Never = 0, EditorOnly = 1, EditorAndBuild = 2 };
PX_ENUM_NAMES(ShowActiveActionLists, Never, EditorOnly, EditorAndBuild)

enum class InventoryInteractions { Multiple = 0, Single = 1 };
PX_ENUM_NAMES(InventoryInteractions, Multiple, Single)

// One player character the game can use: its template and its ID.
struct PlayerPrefab {
  int ID = 0;
  std::string playerObject;  // template name
  bool isDefault = false;

  void VisitFields(FieldVisitor& v) { PX_FIELDS(v, ID, playerObject, isDefault); }
};

class SettingsManager : public Reflected {
  PX_TYPE(SettingsManager, Reflected)

  // Players.
  std::vector<PlayerPrefab> players;
  PlayerSwitching playerSwitching = PlayerSwitching::DoNotAllow;
  bool shareInventory = false;
  // Movement and interaction.
  MovementMethod movementMethod = MovementMethod::PointAndClick;
  PX_InteractionMethod interactionMethod = PX_InteractionMethod::ContextSensitive;
  bool allowGameplayDuringConversations = false;
  bool hideUnhandledHotspots = false;
  HotspotIconDisplay hotspotIconDisplay = HotspotIconDisplay::Never;
  HotspotDrawing hotspotDrawing = HotspotDrawing::ScreenSpace;
  HotspotDetection hotspotDetection = HotspotDetection::MouseOver;
  bool placeDistantHotspotsOnSeparateLayer = false;
  bool scaleHighlightWithMouseProximity = false;
  InputMethod inputMethod = InputMethod::TouchScreen;
  bool useFPCamDuringConversations = true;
  // The layers an interactive object is on, and the one a turned-off object moves to.
  std::string hotspotLayer = "Default";
  std::string deactivatedLayer = "Ignore Raycast";
  // Hotspots: the layer distant hotspots move to, their icons and highlights.
  std::string distantHotspotLayer = "DistantHotspot";
  SelectInteractions selectInteractions = SelectInteractions::ClickingMenu;
  bool allowInventoryInteractionsDuringConversations = false;
  HotspotIcon hotspotIcon = HotspotIcon::Texture;
  AssetRef<Platform::Texture> hotspotIconTexture;
  float hotspotIconSize = 0.04f;  // the icon's side, as a fraction of the screen width
  bool occludeIcons = false;
  float hotspotRaycastLength = 100.f;
  bool hideIconUnderInteractionMenu = false;
  float highlightProximityFactor = 4.f;
  // Scenes.
  bool useLoadingScreen = false;
  ChooseSceneBy loadingSceneIs = ChooseSceneBy::Number;
  int loadingScene = 0;
  std::string loadingSceneName;
  bool cacheCameraMain = false;
  // Scripting and debugging.
  AssetRef<ActionListAsset> actionListOnStart;
  // Skipping a cutscene hides the scene while it is fast-forwarded.
  bool blackOutWhenSkipping = false;
  // Actions' comments (showComment) go to the log as their lists run them.
  bool printActionCommentsInConsole = false;
  ShowDebugLogs showDebugLogs = ShowDebugLogs::Always;
  // The options a new profile starts with.
  int defaultLanguage = 0;
  int defaultVoiceLanguage = 0;
  bool defaultShowSubtitles = false;
  float defaultSfxVolume = 0.9f;
  float defaultMusicVolume = 0.6f;
  float defaultSpeechVolume = 1.f;
  ShowActiveActionLists showActiveActionLists = ShowActiveActionLists::Never;
  // Characters and movement.
  float destinationAccuracy = 0.8f;  // 0..1; 1 with experimentalAccuracy: characters stop exactly
  bool experimentalAccuracy = false;
  float verticalReductionFactor = 0.7f;  // speed factor for walking straight up or down the screen
  bool rotationsAffectedByVerticalReduction = true;
  float pathfindUpdateFrequency = 0.f;  // seconds between recomputing a walked path; 0: never
  DoubleClickMovement doubleClickMovement = DoubleClickMovement::MakesPlayerRun;
  float walkableClickRange = 0.5f;  // fraction of the screen height searched round a missed click
  NavMeshSearchDirection navMeshSearchDirection = NavMeshSearchDirection::RadiallyOutwardsFromCursor;
  bool ignoreOffScreenNavMesh = true;
  float navMeshRaycastLength = 100.f;
  std::string navMeshLayer = "NavMesh";
  std::string clickPrefab;  // the template shown where the floor is tapped; empty: none
  ClickMarkerPosition clickMarkerPosition = ClickMarkerPosition::ColliderContactPoint;
  bool canMoveWhenActive = true;
  bool inventoryDisableLeft = true;

  // --- Player input ---
  // With MouseAndKeyboard, whether the mouse buttons click (the "InteractionA"/"InteractionB" buttons always
  // do).
  bool defaultMouseClicks = true;
  // On the touch screen while paused, a tap clicks when the finger lifts.
  bool touchUpWhenPaused = false;
  // Pixels a held item must be dragged before it counts as dragged.
  float dragDropThreshold = 0.f;
  float dragWalkThreshold = 5.f;
  float dragRunThreshold = 20.f;
  float freeAimTouchSpeed = 0.01f;
  bool scaleCursorSpeedWithScreen = true;
  bool lockCursorOnStart = false;
  // Reads framework input names without asking whether input.json defines them.
  bool assumeInputsDefined = false;
  bool runConversationsWithKeys = false;
  // On the touch screen, the cursor sits apart from the finger and is dragged (a tap clicks where it is).
  bool offsetTouchCursor = false;
  FirstPersonTouchScreen firstPersonTouchScreen = FirstPersonTouchScreen::OneTouchTurnsAndMoves;
  // "DefaultInteraction" runs the hovered item's default interaction (choose-interaction-then-hotspot).
  bool allowDefaultInventoryInteractions = true;
  // While the player is dragged, a line from where the drag started to the cursor (width in pixels).
  bool drawDragLine = false;
  float dragLineWidth = 3.f;
  Color dragLineColor = Color::White();
  // The touch screen drags the cursor rather than putting it under the finger (never in first person).
  bool CanDragCursor() const {
    return inputMethod == InputMethod::TouchScreen && offsetTouchCursor &&
           movementMethod != MovementMethod::FirstPerson;
  }
  // Designers' inputs that run action-list assets.
  std::vector<ActiveInput> activeInputs;
  // Inventory: how items are chosen, used, combined and highlighted.
  InventoryInteractions inventoryInteractions = InventoryInteractions::Single;
  bool canReorderItems = false;  // removed items leave a gap that the next item fills
  bool cycleInventoryCursors = true;
  bool autoCycleWhenInteract = false;
  bool inventoryDragDrop = false;
  bool inventoryDropLook = false;  // dropping an item on itself examines it
  bool inventoryDisableUnhandled = true;
  bool inventoryDisableDefined = true;
  bool reverseInventoryCombinations = false;
  bool selectInvWithUnhandled = false;
  int selectInvWithIconID = 0;
  bool giveInvWithUnhandled = false;
  int giveInvWithIconID = 0;
  float inventoryPulseSpeed = 1.f;

  // --- Player interaction ---
  CameraPerspective cameraPerspective = CameraPerspective::TwoD;
  HotspotsInVicinity hotspotsInVicinity = HotspotsInVicinity::NearestOnly;
  SeeInteractions seeInteractions = SeeInteractions::ClickOnHotspot;
  CancelInteractions cancelInteractions = CancelInteractions::CursorLeavesMenuOrHotspot;
  WhenReselectHotspot whenReselectHotspot = WhenReselectHotspot::RestoreHotspotIcon;
  // On the touch screen the first tap on a hotspot selects it and a second tap interacts.
  bool doubleTapHotspots = true;
  bool playerFacesHotspots = false;
  bool onlyFaceHotspotOnSelect = false;
  bool onlyInteractWhenCursorUnlocked = false;
  bool uiClicksAlwaysBlock = false;
  bool allowDefaultinteractions = false;
  // With an item in hand, hotspots that have nothing for it cannot be selected.
  bool autoDisableUnhandledHotspots = false;

  // The default player's template name: the player marked default, else the first; empty when there is
  // none (logged when showError).
  std::string GetDefaultPlayer(bool showError = true) const;
  int GetDefaultPlayerID() const;
  const PlayerPrefab* GetPlayer(int ID) const;
  // The lowest ID no player uses.
  int GetEmptyPlayerID() const;

  // How near a character must come to a point to have arrived: offset + 1 - destinationAccuracy, with the
  // accuracy taken within [0, 1] so that the threshold stays positive.
  float GetDestinationThreshold(float offset = 0.1f) const;

  void VisitFields(FieldVisitor& v) override;
  void FieldsRead(std::vector<Platform::ReadProblem>& problems) override;
};

}  // namespace PX
