#pragma once
// Turns mouse, touch and keys into clicks, drags and presses: this frame's mouse state, the cursor, the
// drag, the designers' active inputs and the time scale scripts ask for. Every raw read goes through an
// overridable delegate first, so another source can drive the game.
//
// Named inputs the framework reads itself ("InteractionA", "EndCutscene", ...) are read quietly; names
// designers typed (active inputs, skipMovieKey, dragOverrideInput, input checks) warn once each when
// input.json does not define them.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/base/AnimationCurve.h"
#include "platform/input/Touch.h"
#include "px/core/Framework.h"
#include "px/interaction/ActiveInput.h"
#include "px/interaction/MouseState.h"

namespace PX {

class Container;
enum class MovementMethod;
struct MainData;
class SettingsManager;
class StateHandler;
struct PlayerData;

enum class DragState {
  None = 0,
  Player = 1,
  Inventory = 2,
  PreInventory = 3,
  Menu = 4,
  ScreenArrows = 5,
  Moveable = 6,
  _Camera = 7
};
PX_ENUM_NAMES(DragState, None, Player, Inventory, PreInventory, Menu, ScreenArrows, Moveable, _Camera)

enum class PlayerMoveLock { Free = 0, AlwaysWalk = 1, AlwaysRun = 2, NoChange = 3 };
PX_ENUM_NAMES(PlayerMoveLock, Free, AlwaysWalk, AlwaysRun, NoChange)

enum class ForceGameplayCursor { None = 0, KeepLocked = 1, KeepUnlocked = 2 };
PX_ENUM_NAMES(ForceGameplayCursor, None, KeepLocked, KeepUnlocked)

class PlayerInput : public Component {
  PX_TYPE(PlayerInput, Component)

  MouseState mouseState = MouseState::Normal;
  DragState dragState = DragState::None;
  Vector2 mousePosition;      // screen pixels, origin bottom left
  Vector2 lastMousePosition;  // the previous frame's
  float clickDelay = 0.3f;
  float doubleClickDelay = 1.0f;
  float clickTime = 0.f;
  float doubleClickTime = 0.f;
  bool hasUnclickedSinceClick = false;
  bool lastClickWasDouble = false;
  float lastclickTime = 0.f;
  PlayerMoveLock runLock = PlayerMoveLock::Free;
  bool isUpLocked = false, isDownLocked = false, isLeftLocked = false, isRightLocked = false;
  bool isJumpLocked = false, freeAimLock = false;
  Vector2 moveKeys;
  bool playerIsControlledRunning = false;
  // The game speed scripts asked for; a pause stops time and un-pausing goes back to this.
  float timeScale = 1.0f;
  float cursorMoveSpeed = 4.f;
  Vector2 xboxCursor;
  Vector2 dragStartPosition, dragEndPosition;  // origin top left
  Vector2 dragVector;
  float dragSpeed = 0.f;
  Vector2 deltaDragMouse;
  float touchTime = 0.f;
  float touchThreshold = 0.2f;
  Vector2 freeAim;
  bool toggleCursorOn = false;
  bool cursorIsLocked = false;
  ForceGameplayCursor forceGameplayCursor = ForceGameplayCursor::None;
  bool canCycleInteractionInput = true;
  std::string skipMovieKey, dragOverrideInput;
  // One pending simulated input.
  std::string menuButtonInput;
  float menuButtonValue = 0.f;
  SimulateInputType menuInput = SimulateInputType::Button;
  bool mouseIsOnScreen = true;
  bool canKeyboardControlMenusDuringGameplay = false;
  // The container the player opened (Container.Interact); its menus show its items.
  Ref<Container> activeContainer;

  // Raw-read overrides, each asked first when set.
  std::function<bool(const std::string&)> InputGetButtonDownDelegate, InputGetButtonUpDelegate,
      InputGetButtonDelegate;
  std::function<float(const std::string&)> InputGetAxisDelegate;
  std::function<bool(int)> InputGetMouseButtonDelegate, InputGetMouseButtonDownDelegate;
  std::function<Vector2(bool)> InputMousePositionDelegate;
  std::function<Vector2(int)> InputTouchPositionDelegate, InputTouchDeltaPositionDelegate;
  std::function<Platform::TouchPhase(int)> InputGetTouchPhaseDelegate;
  std::function<Vector2(bool)> InputGetFreeAimDelegate;
  std::function<int()> InputTouchCountDelegate;

  // Scene start-up, called by the scene's start-up driver: active inputs start as designed.
  virtual void OnAwake();
  // Locks or frees the cursor as the movement method wants (first-person play locks it).
  virtual void InitialiseCursorLock(MovementMethod movementMethod);

  // Frame-loop calls, in the order the frame makes them.
  // In the DialogOptions state: the dialogue-option keys.
  virtual void DetectConversationInputs();
  virtual void UpdateInput();
  virtual void UpdateDirectInput();
  virtual void _FixedUpdate() {}
  virtual void DetectConversationNumerics() {}
  // While the player is dragged and the settings ask for it: a line from the drag's start to the cursor,
  // in the settings' width and colour.
  virtual void DrawDragLine();

  // --- Raw reads ---
  bool InputGetButtonDown(const std::string& name, bool showError = false);
  bool InputGetButtonUp(const std::string& name);
  bool InputGetButton(const std::string& name);
  float InputGetAxis(const std::string& name, bool showError = false);
  float InputGetAxisRaw(const std::string& name);
  bool InputGetMouseButton(int button);
  bool InputGetMouseButtonDown(int button);
  Vector2 InputMousePosition(bool locked);
  Vector2 InputTouchPosition(int index);
  Vector2 InputTouchDeltaPosition(int index);
  Platform::TouchPhase InputTouchPhase(int index);
  int InputTouchCount();
  Vector2 InputGetFreeAim(bool locked, float scale = 1.f);
  // Whether input.json defines the name; one it does not is reported once (a name designers typed).
  bool CheckNameDefined(const std::string& name);

  // --- Queries ---
  virtual MouseState GetMouseState() const { return mouseState; }
  DragState GetDragState() const { return dragState; }
  Vector2 GetMousePosition() const { return mousePosition; }
  // The cursor with its origin at the top left.
  Vector2 GetInvertedMouse() const;
  Vector2 GetDragVector() const { return dragVector; }
  Vector2 GetMoveKeys() const { return moveKeys; }
  bool IsPlayerControlledRunning() const { return playerIsControlledRunning; }
  bool LastClickWasDouble() const { return lastClickWasDouble; }
  bool ClickedRecently(bool checkForDouble = false) const {
    return lastclickTime > 0.f && lastClickWasDouble == checkForDouble;
  }
  bool CanClick() const { return clickTime <= 0.f; }
  bool CanDoubleClick() const { return doubleClickTime > 0.f && clickTime <= 0.f; }
  bool IsCursorLocked() const { return cursorIsLocked; }
  bool IsCursorReadable() const { return !cursorIsLocked; }
  bool IsMouseOnScreen() const { return mouseIsOnScreen; }
  Vector2 GetFreeAim() const { return freeAim; }
  bool AllDirectionsLocked() const { return isUpLocked && isDownLocked && isLeftLocked && isRightLocked; }
  bool IsFreeAimingLocked() const { return freeAimLock; }
  bool IsDragMoveSpeedOverWalkThreshold() const;
  float GetDeltaTime() const;
  // True while conversation options are shown (or, with alsoPendingOption, about to be).
  virtual bool IsInConversation(bool /*alsoPendingOption*/) const { return false; }

  // --- Commands ---
  void ResetClick();
  void ResetDoubleClick() { doubleClickTime = doubleClickDelay; }
  void ResetMouseClick();
  void SetSimulatedCursorPosition(Vector2 position);
  void SimulateInputButton(const std::string& name) { SimulateInput(SimulateInputType::Button, name, 1.f); }
  void SimulateInputAxis(const std::string& name, float value) {
    SimulateInput(SimulateInputType::Axis, name, value);
  }
  void SimulateInput(SimulateInputType type, const std::string& name, float value);
  void SetUpLock(bool on) { isUpLocked = on; }
  void SetDownLock(bool on) { isDownLocked = on; }
  void SetLeftLock(bool on) { isLeftLocked = on; }
  void SetRightLock(bool on) { isRightLocked = on; }
  void SetJumpLock(bool on) { isJumpLocked = on; }
  void SetFreeAimLock(bool on) { freeAimLock = on; }
  void SetInGameCursorState(bool lock) { toggleCursorOn = lock; }
  bool GetInGameCursorState() const { return toggleCursorOn; }
  // Ignores v <= 0; otherwise the game speed, applied to the clock unless the game is paused.
  void SetTimeScale(float v);
  // Animates the game speed along the curve from now (game time); the last key's value stays.
  void SetTimeCurve(Platform::AnimationCurve curve);
  const Platform::AnimationCurve& TimeCurve() const { return timeCurve_; }
  virtual void EndConversation() {}
  virtual void RemoveActiveArrows() {}
  virtual void FlashHotspots();
  virtual Vector2 LockedCursorPosition() const;
  // Lets go of whatever is being dragged.
  virtual void LetGo();

  // --- Save records ---
  void SaveMainData(MainData& data) const;
  void LoadMainData(const MainData& data);
  void SavePlayerData(PlayerData& data) const;
  void LoadPlayerData(const PlayerData& data);

  void VisitFields(FieldVisitor& v) override;

 protected:
  // An item in hand that drag-and-drop can carry; a hotspot selected; the cursor over a menu; an
  // interaction menu open.
  virtual bool IsInventoryItemSelectedForDrag() const;
  virtual bool IsCursorOverHotspot() const;
  virtual bool IsCursorOverMenu() const;
  virtual bool IsInteractionMenuOpen() const;
  // What the subsystems not built yet would answer: no menu drag element, arrow prompt, draggable object or
  // drag-controlled camera.
  // Chooses option `index` (from 0) of the conversation on screen: no conversations yet.
  virtual void ChooseConversationOption(int /*index*/) {}
  virtual bool IsMenuDragElementActive() const { return false; }
  virtual bool IsArrowPromptActive() const { return false; }
  virtual bool IsHoldingDraggable() const { return false; }
  virtual bool IsCameraDragControlled() const { return false; }

 private:
  void ClickRule();
  void RunClickTimers(float unscaledDelta);
  void UpdateTimeCurve();
  void UpdateMouseAndKeyboard(bool paused);
  void UpdateTouchScreen(bool paused);
  void UpdateKeyboardOrController(bool paused, float unscaledDelta);
  void SetDragState();
  // Entering HeldDown with two fingers in first person: only the camera and player rules.
  void SetDragStateTouchScreen();
  void SetDragStateFromCameraOrPlayer(const SettingsManager& settings, StateHandler& handler);
  void UpdateTouchTime(bool fingerDown, float unscaledDelta);
  Vector2 TouchFreeAim(const SettingsManager& settings) const;
  void DetectCursorInputs();
  bool RunDefaultInteractionInput();
  void DetectCyclingInputs();
  void SetDoubleClickState(float scaledDelta);
  void UpdateDrag();
  void UpdateActiveInputs();
  void UpdateMouseAsTouch();
  bool ConsumeSimulated(SimulateInputType type, const std::string& name, float& value);
  void WarnUndefined(const std::string& name);
  bool IsDefined(const std::string& name) const;

  Platform::AnimationCurve timeCurve_;
  double changeTimeStart_ = 0;
  bool resetMouseDelta_ = false;
  std::set<std::string> warnedNames_;
  // The mouse read as fingers (desktop with the touch-screen method), when no real touch is down.
  std::vector<Platform::Touch> mouseTouches_;
  bool readingMouseTouches_ = false;
  bool rightIsBothFingers_ = false;  // the right button came alone: it holds both fingers
  bool deviceCursorLocked_ = false;  // what the input device was last told
};

}  // namespace PX
