/*
 * Turns the mouse, touches, keyboard or controller into one cursor position, click state and drag
 * state per frame. UpdateInput drives the frame: it ends last frame's click, runs the timers, lets
 * the reader of the chosen input method set the state, then works out the drag and runs the active
 * inputs. The readers share mouseState, dragState, clickTime and mousePosition, so the order of
 * steps matters. Named inputs go through the InputGet functions, where a delegate can replace the
 * device. mousePosition counts from the bottom left, drag starts and drag vectors from the top
 * left.
 */
#include "px/interaction/PlayerInput.h"

#include <algorithm>
#include <cmath>

#include "platform/app/Engine.h"
#include "platform/render/ImmediatePass.h"
#include "px/characters/Player.h"
#include "px/core/KickStarter.h"
#include "px/core/MainData.h"
#include "px/core/PXDebug.h"
#include "px/core/PlayerData.h"
#include "px/core/Resources.h"
#include "px/core/SettingsManager.h"
#include "px/core/StateHandler.h"
#include "px/events/EventManager.h"
#include "px/interaction/CursorManager.h"
#include "px/interaction/Highlight.h"
#include "px/interaction/Hotspot.h"
#include "px/interaction/PlayerCursor.h"
#include "px/interaction/PlayerInteraction.h"
#include "px/inventory/InvItem.h"
#include "px/inventory/RuntimeInventory.h"
#include "px/menus/PlayerMenus.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/ActionListAssetManager.h"
#include "px/scripting/ActionListManager.h"
#include "px/scripting/AdvGame.h"

namespace PX {
namespace {

using Platform::Engine;
using Platform::MouseButton;
using Platform::Touch;
using Platform::TouchPhase;

// HeldDown is left out because it must last into the next frame, where its end can become LetGo.
bool IsOneFrameState(MouseState s) {
  return s == MouseState::SingleClick || s == MouseState::RightClick || s == MouseState::DoubleClick ||
         s == MouseState::LetGo;
}

// Callers take null as having no device: reads then give false, zero or an empty position.
Engine* TheEngine() {
  return Resources::ActiveEngine();
}

constexpr const char* kDialogueOptionNames[9] = {"DialogueOption1", "DialogueOption2", "DialogueOption3",
                                                 "DialogueOption4", "DialogueOption5", "DialogueOption6",
                                                 "DialogueOption7", "DialogueOption8", "DialogueOption9"};

// Numbers outside 0 to 2 are refused before the cast, and out is then left unset.
bool ToMouseButton(int n, MouseButton& out) {
  if (n < 0 || n > 2) return false;
  out = static_cast<MouseButton>(n);
  return true;
}

}  // namespace

void PlayerInput::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, clickDelay, doubleClickDelay, cursorMoveSpeed, touchThreshold, skipMovieKey, dragOverrideInput,
            canKeyboardControlMenusDuringGameplay);
}

// --- Start-up
// -----------------------------------------------------------------------------------------------

void PlayerInput::OnAwake() {
  // The click delay starts full, so a press in the first moments is not yet taken as a click.
  clickTime = clickDelay;
  xboxCursor = LockedCursorPosition();
  if (SettingsManager* settings = KickStarter::settingsManagerForRun()) {
    // These are the run's writable settings. Each active input is put back to its enabledOnStart
    // state, whatever it was before.
    ActiveInput::Upgrade(settings->activeInputs);
    for (ActiveInput& input : settings->activeInputs) input.SetEnabled(input.enabledOnStart);
    InitialiseCursorLock(settings->movementMethod);
    if (settings->CanDragCursor()) mousePosition = xboxCursor;  // a dragged cursor starts mid-screen
  }
}

// Sets just the toggle. The device's own cursor is locked later, when UpdateMouseAndKeyboard finds
// that the wanted state differs from the last one it sent.
void PlayerInput::InitialiseCursorLock(MovementMethod movementMethod) {
  const SettingsManager* settings = KickStarter::settingsManager();
  if (!settings) return;
  toggleCursorOn = settings->lockCursorOnStart;
  // A locked cursor stays at the screen's centre, so finding hotspots by mouse-over would keep
  // testing that one point. First-person games want exactly that and get no warning.
  if (toggleCursorOn && movementMethod != MovementMethod::FirstPerson &&
      settings->inputMethod == InputMethod::MouseAndKeyboard &&
      settings->hotspotDetection == HotspotDetection::MouseOver)
    PXDebug::LogWarning("Starting a non-First Person game with a locked cursor - is this correct?");
}

// --- Raw reads
// ------------------------------------------------------------------------------------------------

bool PlayerInput::IsDefined(const std::string& name) const {
  Engine* engine = TheEngine();
  return engine && engine->NamedInputs().IsDefined(name);
}

void PlayerInput::WarnUndefined(const std::string& name) {
  // insert tells whether the name is new, so an input that is read each frame is warned about
  // once.
  if (!warnedNames_.insert(name).second) return;
  PXDebug::LogWarning("The input '" + name + "' is not defined - please define it in input.json.");
}

bool PlayerInput::CheckNameDefined(const std::string& name) {
  if (IsDefined(name)) return true;
  WarnUndefined(name);
  return false;
}

// Name and type must both match. A match uses up the simulated input, so the first read that asks
// for it is the one that gets it. value is written only when the result is true.
bool PlayerInput::ConsumeSimulated(SimulateInputType type, const std::string& name, float& value) {
  if (menuButtonInput.empty() || menuButtonInput != name || menuInput != type) return false;
  value = menuButtonValue;
  menuButtonInput.clear();
  return true;
}

// There is one slot: a second call before the first has been read replaces it. A button's value is
// forced to 1, so the value passed in counts for axes alone.
void PlayerInput::SimulateInput(SimulateInputType type, const std::string& name, float value) {
  if (name.empty()) return;
  menuInput = type;
  menuButtonInput = name;
  menuButtonValue = type == SimulateInputType::Button ? 1.f : value;
}

// A delegate replaces the whole read, the simulated press and the warning included. Without one, a
// name that is not defined can still be pressed by SimulateInput.
bool PlayerInput::InputGetButtonDown(const std::string& name, bool showError) {
  if (name.empty()) return false;
  if (InputGetButtonDownDelegate) return InputGetButtonDownDelegate(name);
  Engine* engine = TheEngine();
  bool down = false;
  if (engine && engine->NamedInputs().IsDefined(name))
    down = engine->NamedInputs().GetButtonDown(name);
  else if (showError)
    WarnUndefined(name);
  // Left unset on purpose: it is read only after ConsumeSimulated has returned true and filled it.
  // A real press skips that call, so the simulated one waits for a later read.
  float simulated;
  if (!down && ConsumeSimulated(SimulateInputType::Button, name, simulated)) down = simulated > 0.f;
  return down;
}

// Simulated input has no release and no hold, so this and InputGetButton ask the delegate or the
// device alone.
bool PlayerInput::InputGetButtonUp(const std::string& name) {
  if (name.empty()) return false;
  if (InputGetButtonUpDelegate) return InputGetButtonUpDelegate(name);
  Engine* engine = TheEngine();
  return engine && engine->NamedInputs().GetButtonUp(name);
}

bool PlayerInput::InputGetButton(const std::string& name) {
  if (name.empty()) return false;
  if (InputGetButtonDelegate) return InputGetButtonDelegate(name);
  Engine* engine = TheEngine();
  return engine && engine->NamedInputs().GetButton(name);
}

float PlayerInput::InputGetAxis(const std::string& name, bool showError) {
  if (name.empty()) return 0.f;
  if (InputGetAxisDelegate) return InputGetAxisDelegate(name);
  Engine* engine = TheEngine();
  float value = 0.f;
  if (engine && engine->NamedInputs().IsDefined(name))
    value = engine->NamedInputs().GetAxis(name);
  else if (showError)
    WarnUndefined(name);
  float simulated;
  // Only an axis at exactly 0 lets the simulated value in. A slight push of 0.01 wins and leaves
  // the simulated value waiting.
  if (value == 0.f && ConsumeSimulated(SimulateInputType::Axis, name, simulated)) value = simulated;
  return value;
}

// Goes past both the delegates and the simulated input, unlike InputGetAxis.
float PlayerInput::InputGetAxisRaw(const std::string& name) {
  if (name.empty()) return 0.f;
  Engine* engine = TheEngine();
  return engine ? engine->NamedInputs().GetAxisRaw(name) : 0.f;
}

// The delegate is asked before the settings, so it still answers when defaultMouseClicks is off.
// With that setting off, the mouse-and-keyboard method takes its clicks from the named inputs
// InteractionA and InteractionB instead.
bool PlayerInput::InputGetMouseButton(int button) {
  if (InputGetMouseButtonDelegate) return InputGetMouseButtonDelegate(button);
  const SettingsManager* settings = KickStarter::settingsManager();
  if (settings && settings->inputMethod == InputMethod::MouseAndKeyboard && !settings->defaultMouseClicks)
    return false;
  // The order of the && chain matters: ToMouseButton fills b before GetMouseButton reads it, and a
  // bad number stops the chain there.
  MouseButton b;
  Engine* engine = TheEngine();
  return engine && ToMouseButton(button, b) && engine->Input().GetMouseButton(b);
}

bool PlayerInput::InputGetMouseButtonDown(int button) {
  if (InputGetMouseButtonDownDelegate) return InputGetMouseButtonDownDelegate(button);
  const SettingsManager* settings = KickStarter::settingsManager();
  if (settings && settings->inputMethod == InputMethod::MouseAndKeyboard && !settings->defaultMouseClicks)
    return false;
  MouseButton b;
  Engine* engine = TheEngine();
  return engine && ToMouseButton(button, b) && engine->Input().GetMouseButtonDown(b);
}

// A delegate is given the lock flag and decides for itself. Without one, a locked cursor reads as
// the screen's centre wherever the device says it is.
Vector2 PlayerInput::InputMousePosition(bool locked) {
  if (InputMousePositionDelegate) return InputMousePositionDelegate(locked);
  if (locked) return LockedCursorPosition();
  Engine* engine = TheEngine();
  return engine ? engine->Input().MousePosition() : Vector2{};
}

// Real touches when there are any, else the mouse read as fingers.
namespace {
const std::vector<Touch>& TouchesOf(Engine* engine, const std::vector<Touch>& mouseTouches, bool useMouse) {
  // The result is a reference, so the empty case needs a list that outlives the call.
  static const std::vector<Touch> kNone;
  if (engine && !engine->Input().Touches().empty()) return engine->Input().Touches();
  return useMouse ? mouseTouches : kNone;
}
}  // namespace

int PlayerInput::InputTouchCount() {
  if (InputTouchCountDelegate) return InputTouchCountDelegate();
  return static_cast<int>(TouchesOf(TheEngine(), mouseTouches_, readingMouseTouches_).size());
}

// An index with no touch gives the origin, which looks like a real position, so check the count
// first.
Vector2 PlayerInput::InputTouchPosition(int index) {
  if (InputTouchPositionDelegate) return InputTouchPositionDelegate(index);
  const auto& touches = TouchesOf(TheEngine(), mouseTouches_, readingMouseTouches_);
  return index >= 0 && index < static_cast<int>(touches.size())
             ? touches[static_cast<std::size_t>(index)].position
             : Vector2{};
}

Vector2 PlayerInput::InputTouchDeltaPosition(int index) {
  if (InputTouchDeltaPositionDelegate) return InputTouchDeltaPositionDelegate(index);
  const auto& touches = TouchesOf(TheEngine(), mouseTouches_, readingMouseTouches_);
  if (index < 0 || index >= static_cast<int>(touches.size())) return {};
  const Touch& touch = touches[static_cast<std::size_t>(index)];
  const StateHandler* handler = KickStarter::stateHandler();
  // Paused, no time passes, so scaling by the frame's time would give no move at all. The raw move
  // is enlarged by a fixed factor instead.
  if (handler && handler->IsPaused()) return touch.delta * 1.7f;
  // The move scaled to this frame's length; a touch with no time between its changes (the frame it
  // began, a move without a previous one) gives its raw move rather than a division by zero.
  if (touch.deltaTime <= 0.0) return touch.delta;
  // A move of 12 pixels reported over 0.02 seconds counts as 6 in a frame of 0.01 seconds.
  return touch.delta * static_cast<float>(GetDeltaTime() / touch.deltaTime);
}

// An index with no touch reads as Canceled, which UpdateTouchScreen treats like a lifted finger.
TouchPhase PlayerInput::InputTouchPhase(int index) {
  if (InputGetTouchPhaseDelegate) return InputGetTouchPhaseDelegate(index);
  const auto& touches = TouchesOf(TheEngine(), mouseTouches_, readingMouseTouches_);
  return index >= 0 && index < static_cast<int>(touches.size())
             ? touches[static_cast<std::size_t>(index)].phase
             : TouchPhase::Canceled;
}

// Free aim needs a locked cursor; in UpdateKeyboardOrController the same two axes move the cursor
// when it is unlocked. A delegate's answer is returned without the scale.
Vector2 PlayerInput::InputGetFreeAim(bool locked, float scale) {
  if (InputGetFreeAimDelegate) return InputGetFreeAimDelegate(locked);
  if (!locked) return {};
  return Vector2{InputGetAxis("CursorHorizontal"), InputGetAxis("CursorVertical")} * scale;
}

// --- Queries and commands ---------------------------------------------------------------------------------

Vector2 PlayerInput::GetInvertedMouse() const {
  // Turns y round: on a screen 1080 high, a cursor 200 above the bottom is 880 below the top.
  Engine* engine = TheEngine();
  float height = engine ? static_cast<float>(engine->ScreenSize().height) : 0.f;
  return {mousePosition.x, height - mousePosition.y};
}

Vector2 PlayerInput::LockedCursorPosition() const {
  Engine* engine = TheEngine();
  if (!engine) return {};
  return {engine->ScreenSize().width * 0.5f, engine->ScreenSize().height * 0.5f};
}

// dragSpeed is the drag's length in pixels, not a rate, so a dragWalkThreshold of 5 asks for a
// drag longer than 50 pixels.
bool PlayerInput::IsDragMoveSpeedOverWalkThreshold() const {
  const SettingsManager* settings = KickStarter::settingsManager();
  return settings && dragSpeed > settings->dragWalkThreshold * 10.f;
}

// This is the scaled frame time, which stands still on pause. The click timers take the unscaled
// time instead.
float PlayerInput::GetDeltaTime() const {
  Engine* engine = TheEngine();
  return engine ? static_cast<float>(engine->GetClock().DeltaTime()) : 0.f;
}

// Refilling clickTime holds off the next click until it has run down. doubleClickTime is left
// alone, so a press after that can still make a double click.
void PlayerInput::ResetClick() {
  hasUnclickedSinceClick = false;
  clickTime = clickDelay;
}

void PlayerInput::ResetMouseClick() {
  mouseState = MouseState::Normal;
  ResetClick();
}

// The position is kept even while the cursor is locked, and UpdateKeyboardOrController goes on
// from it once unlocked. With a mouse, the next UpdateInput reads the device's position over it.
void PlayerInput::SetSimulatedCursorPosition(Vector2 position) {
  xboxCursor = position;
  if (!cursorIsLocked) mousePosition = position;
}

void PlayerInput::SetTimeScale(float v) {
  // Written as a negated test so that NaN is refused along with zero and negative values.
  if (!(v > 0.f)) return;
  timeScale = v;
  StateHandler* handler = KickStarter::stateHandler();
  // While paused the new scale is only noted in timeScale; giving it to the clock would set time
  // running again.
  if (handler && handler->IsPaused()) return;
  if (Engine* engine = TheEngine()) engine->GetClock().SetTimeScale(v);
}

// Time 0 of the curve is the moment of this call. A new curve replaces one that is still running.
void PlayerInput::SetTimeCurve(Platform::AnimationCurve curve) {
  timeCurve_ = std::move(curve);
  Engine* engine = TheEngine();
  changeTimeStart_ = engine ? engine->GetClock().Time() : 0.0;
}

// Flashes the highlight of every registered hotspot that is on, has a highlight and has the player within
// its boundary, but for the one under the cursor.
void PlayerInput::FlashHotspots() {
  StateHandler* handler = KickStarter::stateHandler();
  if (handler == nullptr) return;
  const PlayerInteraction* interaction = KickStarter::playerInteraction();
  const Hotspot* underCursor = interaction ? interaction->GetActiveHotspot() : nullptr;
  for (Ref<Hotspot>& entry : handler->Hotspots().Walk()) {
    Hotspot* hotspot = entry.Get();
    if (hotspot == nullptr || hotspot == underCursor) continue;
    Highlight* highlight = hotspot->highlight.Get();
    if (highlight && hotspot->IsOn() && hotspot->PlayerIsWithinBoundary()) highlight->Flash();
  }
}

// A selected item counts as dragged only with inventoryDragDrop on. Otherwise SetDragState goes on
// to its other cases.
bool PlayerInput::IsInventoryItemSelectedForDrag() const {
  const SettingsManager* settings = KickStarter::settingsManager();
  const RuntimeInventory* inventory = KickStarter::runtimeInventory();
  return settings && settings->inventoryDragDrop && inventory && inventory->SelectedItem();
}

bool PlayerInput::IsCursorOverHotspot() const {
  const PlayerInteraction* interaction = KickStarter::playerInteraction();
  return interaction && interaction->GetActiveHotspot();
}

bool PlayerInput::IsCursorOverMenu() const {
  const PlayerMenus* menus = KickStarter::playerMenus();
  return menus && menus->IsMouseOverMenu();
}

bool PlayerInput::IsInteractionMenuOpen() const {
  const PlayerMenus* menus = KickStarter::playerMenus();
  return menus && menus->IsInteractionMenuOn();
}

// Leaves mouseState as it is, so a button that is still held can start a new drag when
// SetDragState runs next.
void PlayerInput::LetGo() {
  dragState = DragState::None;
}

// --- The frame --------------------------------------------------------------------------------------------

void PlayerInput::UpdateTimeCurve() {
  if (timeCurve_.Empty()) return;
  Engine* engine = TheEngine();
  float t = static_cast<float>((engine ? engine->GetClock().Time() : 0.0) - changeTimeStart_);
  if (t <= timeCurve_.EndTime()) {
    // SetTimeScale refuses 0 and below, so where the curve touches 0 the scale set before it
    // stays.
    SetTimeScale(timeCurve_.Evaluate(t));
  } else {
    // A long frame can jump over the curve's end, so the last key's value is set outright before
    // the curve is dropped. An empty curve is what stops this method on later frames.
    SetTimeScale(timeCurve_.Keys().back().value);
    timeCurve_ = {};
  }
}

// Both timers run down at four times real speed: a delay of 1 is over after 0.25 seconds. Unscaled
// time makes clicks feel the same in slow motion and on pause.
void PlayerInput::RunClickTimers(float unscaledDelta) {
  clickTime = std::max(0.f, clickTime - 4.f * unscaledDelta);
  doubleClickTime = std::max(0.f, doubleClickTime - 4.f * unscaledDelta);
}

void PlayerInput::ClickRule() {
  // A press that comes while the state is HeldDown is not a new click.
  if (mouseState != MouseState::Normal) return;
  // With a clickDelay of 0.3 and a doubleClickDelay of 1, a first press sets both timers. After
  // 0.1 seconds both have fallen by 0.4, leaving 0 and 0.6, so a second press is a double click.
  // After 0.25 seconds both are 0 and it is a single click again. A press before clickTime reaches
  // 0 changes nothing.
  if (doubleClickTime > 0.f && clickTime <= 0.f) {
    mouseState = MouseState::DoubleClick;
    hasUnclickedSinceClick = false;
    clickTime = clickDelay;
  } else if (clickTime <= 0.f) {
    // A drag that grows out of this press is measured from here.
    dragStartPosition = GetInvertedMouse();
    mouseState = MouseState::SingleClick;
    hasUnclickedSinceClick = false;
    clickTime = clickDelay;
    doubleClickTime = doubleClickDelay;
  }
}

void PlayerInput::UpdateInput() {
  const SettingsManager* settings = KickStarter::settingsManager();
  StateHandler* handler = KickStarter::stateHandler();
  Engine* engine = TheEngine();
  // The readers and helpers called below use the settings, the state handler and the engine
  // without checking them, so they depend on this test.
  if (!settings || !handler || !engine) return;
  const float unscaled = static_cast<float>(engine->GetClock().UnscaledDeltaTime());
  const bool paused = handler->IsPaused();

  // Last frame's click must not be acted on twice: one-frame states end before this frame is read.
  if (IsOneFrameState(mouseState)) mouseState = MouseState::Normal;

  UpdateTimeCurve();
  RunClickTimers(unscaled);
  // The key that skips a movie may also be bound to EndCutscene. Noting its use keeps one press
  // from doing both. The key is cleared once used and must be set again for another movie.
  bool movieKeyUsed = false;
  if (!skipMovieKey.empty() && !paused && InputGetButtonDown(skipMovieKey, true)) {
    skipMovieKey.clear();
    movieKeyUsed = true;
  }
  // Kept before a reader changes mousePosition, so that UpdateDrag can take the difference between
  // the two frames.
  lastMousePosition = mousePosition;
  // This flips only what ComputeLock is given; a forced lock state still wins over it.
  if (handler->IsInGameplay() && InputGetButtonDown("ToggleCursor")) toggleCursorOn = !toggleCursorOn;
  if (handler->GetGameState() == GameState::Cutscene && !movieKeyUsed && InputGetButtonDown("EndCutscene"))
    if (ActionListManager* lists = KickStarter::actionListManager()) lists->EndCutscene();

  switch (settings->inputMethod) {
    case InputMethod::MouseAndKeyboard:
      UpdateMouseAndKeyboard(paused);
      break;
    case InputMethod::TouchScreen:
      // Must come first: it turns the mouse into touches, which UpdateTouchScreen then reads
      // through InputTouchCount and its companions.
      UpdateMouseAsTouch();
      UpdateTouchScreen(paused);
      break;
    case InputMethod::KeyboardOrController:
      UpdateKeyboardOrController(paused, unscaled);
      break;
  }

  // Comes after the reader because it needs this frame's click. It counts in scaled time, unlike
  // the click timers.
  SetDoubleClickState(static_cast<float>(engine->GetClock().DeltaTime()));
  // No looking about while the player walks to a hotspot.
  if (const PlayerInteraction* interaction = KickStarter::playerInteraction();
      interaction && interaction->GetHotspotMovingTo())
    freeAim = {};
  if (handler->IsInGameplay()) DetectCursorInputs();
  // Leaving here skips the drag, the active inputs and the on-screen test, so dragVector,
  // dragSpeed and mouseIsOnScreen keep last frame's values.
  if (RunDefaultInteractionInput()) return;  // the press was the frame's input
  DetectCyclingInputs();
  // A drag that began this frame starts with no movement, since what the cursor covered before it
  // is not part of it. This has to happen before UpdateDrag takes the difference.
  if (resetMouseDelta_) {
    lastMousePosition = mousePosition;
    resetMouseDelta_ = false;
  }
  // Turns true in the first frame with neither a click nor a hold, and stays so until ClickRule or
  // ResetClick clears it.
  if (mouseState == MouseState::Normal) hasUnclickedSinceClick = true;
  UpdateDrag();
  if (dragState == DragState::None) {
    dragVector = {};
  } else {
    // Worked out after the reader has run, so the thresholds that SetDragState compares see the
    // vector of the frame before.
    dragVector = GetInvertedMouse() - dragStartPosition;
  }
  // A drag of 30 pixels across and 40 down gives 50.
  dragSpeed = dragVector.Length();
  UpdateActiveInputs();
  const auto screen = engine->ScreenSize();
  // The edges count as on the screen: at a width of 1920, an x of 1920 still passes.
  mouseIsOnScreen = mousePosition.x >= 0 && mousePosition.y >= 0 && mousePosition.x <= screen.width &&
                    mousePosition.y <= screen.height;
  // The drag line, from the drag's start to the cursor (both from the top left), for whoever shows it.
  if (dragState == DragState::Player)
    EventManager::Events().OnUpdateDragLine.Raise(dragStartPosition, GetInvertedMouse());
}

// Draws the same line that UpdateInput reports through OnUpdateDragLine, but only when the
// settings ask for it. The event is raised either way.
void PlayerInput::DrawDragLine() {
  const SettingsManager* settings = KickStarter::settingsManager();
  Engine* engine = TheEngine();
  if (!settings || !settings->drawDragLine || !engine || dragState != DragState::Player) return;
  engine->Immediate().DrawLine(dragStartPosition, GetInvertedMouse(), settings->dragLineWidth,
                               settings->dragLineColor, "DragLine");
}

namespace {
// A forced state beats the player's toggle. Callers may still unlock the result afterwards, for
// pause or menus.
bool ComputeLock(ForceGameplayCursor force, bool toggled) {
  if (force == ForceGameplayCursor::KeepLocked) return true;
  if (force == ForceGameplayCursor::KeepUnlocked) return false;
  return toggled;
}
}  // namespace

void PlayerInput::UpdateMouseAndKeyboard(bool paused) {
  const SettingsManager& settings = *KickStarter::settingsManager();
  StateHandler& handler = *KickStarter::stateHandler();
  bool locked = ComputeLock(forceGameplayCursor, toggleCursorOn);
  // Pause and conversations are tested after ComputeLock, so they free the cursor even when it is
  // forced to stay locked.
  if (paused) locked = false;
  if (handler.GetGameState() == GameState::DialogOptions && !settings.allowGameplayDuringConversations)
    locked = false;
  cursorIsLocked = locked;
  // The device is told of changes only; deviceCursorLocked_ remembers what it was last told.
  if (locked != deviceCursorLocked_) {
    TheEngine()->SetCursorLocked(locked);
    deviceCursorLocked_ = locked;
  }
  mousePosition = InputMousePosition(locked);
  freeAim = InputGetFreeAim(locked, 1.f);
  // mouseState is still last frame's here, with its one-frame states already ended. A drag
  // therefore outlives its release by the rest of that frame and ends at the start of the next.
  if (mouseState == MouseState::Normal) dragState = DragState::None;

  // With an override input set, the usual buttons still click but no longer drag.
  const bool dragHeld = dragOverrideInput.empty() ? (InputGetMouseButton(0) || InputGetButton("InteractionA"))
                                                  : InputGetButton(dragOverrideInput);
  // The order of these branches is the priority. Presses come before holds because a button reads
  // as both in the frame it goes down, and a left press beats a right one.
  if (InputGetMouseButtonDown(0) || InputGetButtonDown("InteractionA")) {
    // When ClickRule refuses the press, the state stays as it was, and a button still down next
    // frame becomes HeldDown.
    ClickRule();
  } else if (!dragOverrideInput.empty() && InputGetButtonDown(dragOverrideInput, true)) {
    if (handler.IsInGameplay() && mouseState == MouseState::Normal && CanClick())
      dragStartPosition = GetInvertedMouse();
  } else if (InputGetMouseButtonDown(1) || InputGetButtonDown("InteractionB")) {
    mouseState = MouseState::RightClick;
  } else if (dragHeld) {
    mouseState = MouseState::HeldDown;
    SetDragState();
  } else if (mouseState == MouseState::HeldDown && dragState == DragState::None && clickTime <= 0.f) {
    // Reached only when a hold ends without having dragged anything and the click delay is over.
    // The end of a drag gives Normal, so letting go of one is not taken for a release on a target.
    mouseState = MouseState::LetGo;
  } else {
    mouseState = MouseState::Normal;
  }
}

void PlayerInput::UpdateMouseAsTouch() {
  Engine* engine = TheEngine();
  // Cleared first, so that when real touches make this return early, the old mouse touches are no
  // longer read.
  readingMouseTouches_ = false;
  if (!engine || !engine->Input().Touches().empty()) return;
  const auto& in = engine->Input();
  // The left button is the first finger; the right one a second finger (both begin when it comes alone).
  std::vector<Touch>& t = mouseTouches_;
  // An ended touch stays listed for one frame so that readers see its release, and is dropped here
  // at the next.
  std::erase_if(t, [](const Touch& x) { return x.phase == TouchPhase::Ended; });
  // The pointer holds only until the list changes, so each use looks its touch up again.
  auto find = [&](int id) -> Touch* {
    for (Touch& x : t)
      if (x.id == id) return &x;
    return nullptr;
  };
  // A press and release within one frame reads Began now and Ended next frame, so the tap is seen.
  const double frameTime = engine->GetClock().UnscaledDeltaTime();
  // A finger at rest keeps its earlier deltaTime; its delta is zero, so it gives no move whatever
  // the time.
  auto moveTo = [&](Touch& x, Vector2 position) {
    x.delta = position - x.position;
    if (x.delta != Vector2{}) x.deltaTime = frameTime;
    x.position = position;
  };
  // Moves one finger a step on: a press begins it, a button no longer held ends it, and otherwise
  // it moves or rests. The press is tested first, so a button already up again in the same frame
  // still begins a touch.
  auto follow = [&](int id, bool downNow, bool held, bool) {
    Touch* x = find(id);
    if (downNow && !x) {
      t.push_back({.id = id, .position = in.MousePosition()});
    } else if (x && !held) {
      x->phase = TouchPhase::Ended;
      moveTo(*x, in.MousePosition());
    } else if (x) {
      // The phase is chosen before moveTo overwrites the position it is compared with.
      x->phase = x->position == in.MousePosition() ? TouchPhase::Stationary : TouchPhase::Moved;
      moveTo(*x, in.MousePosition());
    }
  };
  const bool leftDown = in.GetMouseButtonDown(MouseButton::Left),
             leftHeld = in.GetMouseButton(MouseButton::Left);
  const bool rightDown = in.GetMouseButtonDown(MouseButton::Right),
             rightHeld = in.GetMouseButton(MouseButton::Right);
  // UpdateTouchScreen makes a right click from a second finger, so a right button pressed alone
  // must put down both. The flag keeps finger 0 down for as long as the right button is held.
  if (rightDown && !leftHeld && !find(0)) rightIsBothFingers_ = true;
  follow(0, leftDown || (rightDown && rightIsBothFingers_), leftHeld || (rightIsBothFingers_ && rightHeld),
         false);
  follow(1, rightDown, rightHeld, false);
  // Once finger 0 is gone the tie ends, so that a later left press is released by the left button
  // alone.
  if (!find(0) || find(0)->phase == TouchPhase::Ended) rightIsBothFingers_ = false;
  // Readers ask by place in the list, not by ID, so finger 0 has to come first.
  std::sort(t.begin(), t.end(), [](const Touch& a, const Touch& b) { return a.id < b.id; });
  readingMouseTouches_ = !t.empty();
}

void PlayerInput::UpdateTouchScreen(bool paused) {
  const SettingsManager& settings = *KickStarter::settingsManager();
  const StateHandler& handler = *KickStarter::stateHandler();
  cursorIsLocked = ComputeLock(forceGameplayCursor, toggleCursorOn);
  const int count = InputTouchCount();
  // There are two ways to point. Normally the cursor jumps to the finger and a touch clicks there.
  // With a dragged cursor the finger moves it as on a touchpad, and a short tap clicks wherever
  // the cursor is.
  const bool dragCursor = settings.CanDragCursor();
  auto phase = [&](int i) { return InputTouchPhase(i); };
  if (cursorIsLocked) {
    mousePosition = LockedCursorPosition();
  } else if (count > 0 && !dragCursor) {
    mousePosition = InputTouchPosition(0);
  } else if (count == 1 && touchTime > touchThreshold && phase(0) == TouchPhase::Moved) {
    // The cursor is dragged by the finger's move, kept on the screen.
    const auto screen = TheEngine()->ScreenSize();
    mousePosition += InputTouchDeltaPosition(0);
    mousePosition = {std::clamp(mousePosition.x, 0.f, float(screen.width)),
                     std::clamp(mousePosition.y, 0.f, float(screen.height))};
  }
  if (mouseState == MouseState::Normal) dragState = DragState::None;
  // Until the finger has been down for touchThreshold the drag's start follows the cursor, so the
  // drag's length stays at zero and a tap does not turn into a drag.
  if (touchTime > 0.f && touchTime < touchThreshold) dragStartPosition = GetInvertedMouse();

  // A finger in its Ended phase is still counted as a touch, so the count alone would notice the
  // release too late.
  const bool released = count == 0 || phase(0) == TouchPhase::Ended || phase(0) == TouchPhase::Canceled;
  // With a dragged cursor a touch may be the start of a move, so its click waits for a tap's
  // release. A cutscene clicks on touch in either mode.
  const bool clickOnTouch = handler.GetGameState() == GameState::Cutscene || !dragCursor;
  const bool twoFingerMove =
      settings.movementMethod == MovementMethod::FirstPerson &&
      settings.firstPersonTouchScreen == FirstPersonTouchScreen::OneTouchTurnsTwoTouchesMove;
  // Comparing with -1 exactly works because UpdateTouchTime assigns that very value to mark a tap;
  // measured times are not negative.
  if ((count == 1 && phase(0) == TouchPhase::Began && clickOnTouch) || (dragCursor && touchTime == -1.f)) {
    // The drag starts where the cursor is, always measured from the top left.
    dragStartPosition = GetInvertedMouse();
    // With touchUpWhenPaused a paused press does not click yet. The state goes Normal, then
    // HeldDown, and the release below makes it SingleClick.
    if (settings.touchUpWhenPaused && paused)
      mouseState = MouseState::Normal;
    else
      ClickRule();
  } else if (count >= 2 && phase(1) == TouchPhase::Began) {
    // This comes before the two-finger move, so the second finger's first frame is a right click
    // and the move starts after it.
    mouseState = MouseState::RightClick;
  } else if (count == 1 && !released) {
    mouseState = MouseState::HeldDown;
    SetDragState();
  } else if (count == 2 && twoFingerMove && !released) {
    mouseState = MouseState::HeldDown;
    SetDragStateTouchScreen();
  } else if (released && mouseState == MouseState::HeldDown && dragState == DragState::None &&
             clickTime <= 0.f) {
    if (settings.touchUpWhenPaused && paused) {
      // Set here with its timers because ClickRule would refuse it: the state is HeldDown, not
      // Normal.
      mouseState = MouseState::SingleClick;
      clickTime = clickDelay;
      doubleClickTime = doubleClickDelay;
    } else {
      mouseState = MouseState::LetGo;
    }
  } else {
    mouseState = MouseState::Normal;
  }
  if (dragCursor)
    UpdateTouchTime(count > 0 && !released, static_cast<float>(TheEngine()->GetClock().UnscaledDeltaTime()));
  // dragVector still holds last frame's value at this point, so free aim follows the finger one
  // frame late.
  freeAim = TouchFreeAim(settings);
}

// Drag-cursor mode: how long the finger has been down; on release -1 for a tap (clicked next frame), else 0.
void PlayerInput::UpdateTouchTime(bool fingerDown, float unscaledDelta) {
  // With a threshold of 0.2, a finger lifted after 0.15 seconds leaves -1 and one lifted after
  // 0.25 leaves 0. max raises a leftover -1 to 0, so a touch right after a tap is timed from zero.
  if (fingerDown)
    touchTime = std::max(touchTime, 0.f) + unscaledDelta;
  else if (touchTime > 0.f)
    touchTime = touchTime < touchThreshold ? -1.f : 0.f;
  else
    touchTime = 0.f;
}

Vector2 PlayerInput::TouchFreeAim(const SettingsManager& settings) const {
  if (dragState != DragState::Player || settings.movementMethod != MovementMethod::FirstPerson) return {};
  const float speed = settings.freeAimTouchSpeed;
  // With one finger turning and walking, its up-down drag walks rather than looks.
  if (settings.firstPersonTouchScreen == FirstPersonTouchScreen::OneTouchTurnsAndMoves)
    return {dragVector.x * speed, 0.f};
  // dragVector grows downwards, so its y is turned round: an upward drag gives a positive value.
  return {dragVector.x * speed, -dragVector.y * speed};
}

void PlayerInput::UpdateKeyboardOrController(bool paused, float unscaledDelta) {
  const SettingsManager& settings = *KickStarter::settingsManager();
  StateHandler& handler = *KickStarter::stateHandler();
  Engine& engine = *TheEngine();
  bool locked = ComputeLock(forceGameplayCursor, toggleCursorOn);
  // Any time outside gameplay frees the cursor, a wider rule than the mouse reader's, and it also
  // overrides a forced lock.
  if (!handler.IsInGameplay() || paused) locked = false;
  cursorIsLocked = locked;
  if (!locked) {
    const auto screen = engine.ScreenSize();
    Vector2 axis{InputGetAxis("CursorHorizontal"), InputGetAxis("CursorVertical")};
    // At a cursorMoveSpeed of 1, a full push on a screen 1920 wide moves 960 pixels a second when
    // scaled, and 300 when not. The step uses unscaled time, so the cursor still moves on pause.
    Vector2 scale = settings.scaleCursorSpeedWithScreen ? Vector2{screen.width * 0.5f, screen.height * 0.5f}
                                                        : Vector2{300.f, 300.f};
    xboxCursor += Vector2{axis.x * scale.x, axis.y * scale.y} * (cursorMoveSpeed * unscaledDelta);
    // The stored position itself is kept on the screen, so pushing against an edge builds up no
    // distance that must be undone before the cursor comes back.
    xboxCursor = {std::clamp(xboxCursor.x, 0.f, float(screen.width)),
                  std::clamp(xboxCursor.y, 0.f, float(screen.height))};
    mousePosition = xboxCursor;
  } else {
    // xboxCursor is left alone while locked, so unlocking returns the cursor to where it was.
    mousePosition = LockedCursorPosition();
  }
  freeAim = InputGetFreeAim(locked, 50.f);
  const bool dragHeld =
      dragOverrideInput.empty() ? InputGetButton("InteractionA") : InputGetButton(dragOverrideInput);
  // The same order of priority as for the mouse, but without its LetGo step: when a hold ends here
  // the state goes straight to Normal.
  if (InputGetButtonDown("InteractionA")) {
    ClickRule();
  } else if (!dragOverrideInput.empty() && InputGetButtonDown(dragOverrideInput, true)) {
    if (handler.IsInGameplay() && mouseState == MouseState::Normal && CanClick())
      dragStartPosition = GetInvertedMouse();
  } else if (InputGetButtonDown("InteractionB")) {
    mouseState = MouseState::RightClick;
  } else if (dragHeld) {
    mouseState = MouseState::HeldDown;
    SetDragState();
  } else {
    mouseState = MouseState::Normal;
  }
}

void PlayerInput::SetDragState() {
  const SettingsManager& settings = *KickStarter::settingsManager();
  StateHandler& handler = *KickStarter::stateHandler();
  // Kept to tell the start of a drag from one that is going on. The cases below are tried in order
  // and the first that fits wins: held item, menu element, arrow prompt, draggable object, then
  // camera or player.
  const DragState before = dragState;
  const bool playing = handler.IsInGameplay() || handler.IsPaused();
  if (IsInventoryItemSelectedForDrag() && playing) {
    // With a dragDropThreshold of 20, a drag of 15 pixels is still PreInventory and one of 20 is
    // Inventory.
    dragState =
        dragVector.Length() >= settings.dragDropThreshold ? DragState::Inventory : DragState::PreInventory;
  } else if (IsMenuDragElementActive() && playing) {
    dragState = DragState::Menu;
  } else if (IsArrowPromptActive() && settings.inputMethod == InputMethod::TouchScreen) {
    dragState = DragState::ScreenArrows;
  } else if (IsHoldingDraggable()) {
    dragState = DragState::Moveable;
  } else {
    SetDragStateFromCameraOrPlayer(settings, handler);
    return;  // that notes the start of a drag itself
  }
  // A change between two kinds of drag, such as PreInventory to Inventory, does not reset the
  // movement; only a start from None does.
  if (before == DragState::None && dragState != DragState::None) {
    resetMouseDelta_ = true;
    lastMousePosition = mousePosition;
  }
}

// Buttons that choose a cursor icon directly (choose-interaction-then-hotspot).
void PlayerInput::DetectCursorInputs() {
  const SettingsManager& settings = *KickStarter::settingsManager();
  const CursorManager* cursors = KickStarter::cursorManager();
  PlayerCursor* cursor = KickStarter::playerCursor();
  if (settings.interactionMethod != PX_InteractionMethod::ChooseInteractionThenHotspot || !cursors ||
      !cursors->allowIconInput || !cursor)
    return;
  RuntimeInventory* inventory = KickStarter::runtimeInventory();
  if (cursors->allowWalkCursor && InputGetButtonDown("Icon_Walk")) {
    if (inventory) inventory->SetNull();
    // Walking is no icon of its own here: it is -1, the same as nothing chosen.
    cursor->ResetSelectedCursor();
    return;
  }
  for (std::size_t i = 0; i < cursors->cursorIcons.size(); ++i) {
    // The first icon in the list whose button is down wins. The cursor is given the icon's
    // position, not its ID.
    if (!InputGetButtonDown(cursors->cursorIcons[i].GetButtonName())) continue;
    if (inventory) inventory->SetNull();
    cursor->SetSelectedCursor(static_cast<int>(i));
    return;
  }
}

// "DefaultInteraction" over a hovered item runs its default interaction; true when it did.
bool PlayerInput::RunDefaultInteractionInput() {
  const SettingsManager& settings = *KickStarter::settingsManager();
  RuntimeInventory* inventory = KickStarter::runtimeInventory();
  const PlayerInteraction* interaction = KickStarter::playerInteraction();
  // The button is asked last because reading it can use up a simulated press, which must not be
  // lost when another condition fails.
  if (settings.interactionMethod != PX_InteractionMethod::ChooseInteractionThenHotspot ||
      !settings.allowDefaultInventoryInteractions ||
      settings.inventoryInteractions != InventoryInteractions::Multiple || !inventory ||
      !inventory->CanSelectItems() || inventory->SelectedItem() || !inventory->hoverItem.Get() ||
      (interaction && interaction->GetActiveHotspot()) || !InputGetButtonDown("DefaultInteraction"))
    return false;
  inventory->hoverItem.Get()->RunDefaultInteraction();
  // Clearing the state and refilling the click delay keeps the same press from acting as a click
  // as well.
  mouseState = MouseState::Normal;
  ResetClick();
  return true;
}

// Cycling the open interaction menu's choices: the two buttons a step each, the axis one step per push.
void PlayerInput::DetectCyclingInputs() {
  const SettingsManager& settings = *KickStarter::settingsManager();
  PlayerInteraction* interaction = KickStarter::playerInteraction();
  if (settings.selectInteractions != SelectInteractions::CyclingMenuAndClickingHotspot || !interaction ||
      !IsInteractionMenuOpen())
    return;
  if (InputGetButtonDown("CycleInteractionsRight")) {
    interaction->SetNextInteraction();
  } else if (InputGetButtonDown("CycleInteractionsLeft")) {
    interaction->SetPreviousInteraction();
  }
  const float axis = InputGetAxis("CycleInteractions");
  // Readings of 0.6, 0.9, 0.05 and 0.6 over four frames make two steps: the first closes
  // canCycleInteractionInput, the third opens it again and the fourth steps. Without it a held
  // stick would step each frame.
  if (axis > 0.1f && canCycleInteractionInput) {
    canCycleInteractionInput = false;
    interaction->SetNextInteraction();
  } else if (axis < -0.1f && canCycleInteractionInput) {
    canCycleInteractionInput = false;
    interaction->SetPreviousInteraction();
  } else if (axis >= -0.1f && axis <= 0.1f) {
    canCycleInteractionInput = true;
  }
}

void PlayerInput::DetectConversationInputs() {
  const SettingsManager* settings = KickStarter::settingsManager();
  if (!settings || !settings->runConversationsWithKeys || !IsInConversation(false)) return;
  // The input names count from 1 and the options from 0, so DialogueOption3 chooses option 2. When
  // several are pressed together the lowest wins.
  for (int option = 1; option <= 9; ++option) {
    if (InputGetButtonDown(kDialogueOptionNames[option - 1])) {
      ChooseConversationOption(option - 1);
      return;
    }
  }
}

// A two-finger move goes straight to the camera or player, past the item, menu, arrow and
// draggable cases of SetDragState.
void PlayerInput::SetDragStateTouchScreen() {
  SetDragStateFromCameraOrPlayer(*KickStarter::settingsManager(), *KickStarter::stateHandler());
}

void PlayerInput::SetDragStateFromCameraOrPlayer(const SettingsManager& settings, StateHandler& handler) {
  const DragState before = dragState;
  if (IsCameraDragControlled()) {
    // Over a hotspot the state is left as it is, so a camera drag already running goes on when it
    // passes across one.
    if (!IsCursorOverHotspot()) {
      // A free cursor must leave the start before the camera turns: at a frame time of 0.02, a
      // drag of 6 pixels is put back to None and one of 12 is kept. A locked cursor skips that
      // test.
      dragState = DragState::_Camera;
      // Both in top-left pixels: the drag start is kept that way.
      if (!cursorIsLocked && dragSpeed * GetDeltaTime() <= 1.f &&
          Vector2::Distance(GetInvertedMouse(), dragStartPosition) < 10.f)
        dragState = DragState::None;
    }
  } else if (settings.movementMethod == MovementMethod::Drag ||
             settings.movementMethod == MovementMethod::StraightToCursor ||
             (settings.movementMethod != MovementMethod::PointAndClick &&
              settings.inputMethod == InputMethod::TouchScreen)) {
    // MovementMethod::None can get here through the touch-screen case above, so it is turned away
    // explicitly.
    if (settings.movementMethod == MovementMethod::None || !handler.IsInGameplay())
      dragState = DragState::None;
    else if (!IsCursorOverMenu() && !IsInteractionMenuOpen() && !IsCursorOverHotspot())
      dragState = DragState::Player;
  } else {
    dragState = DragState::None;
  }
  // Repeats the end of SetDragState, which returns before reaching its own, and also serves
  // SetDragStateTouchScreen.
  if (before == DragState::None && dragState != DragState::None) {
    resetMouseDelta_ = true;
    lastMousePosition = mousePosition;
  }
}

void PlayerInput::SetDoubleClickState(float scaledDelta) {
  // LetGo counts here too, so releasing a long hold after a double click sets this back to false.
  // It does not refill lastclickTime below.
  if (IsOneFrameState(mouseState)) lastClickWasDouble = mouseState == MouseState::DoubleClick;
  if (mouseState == MouseState::SingleClick || mouseState == MouseState::RightClick ||
      mouseState == MouseState::DoubleClick)
    lastclickTime = clickDelay;
  else if (lastclickTime > 0.f)
    lastclickTime = std::max(0.f, lastclickTime - scaledDelta);
}

void PlayerInput::UpdateDrag() {
  if (dragState == DragState::None) {
    deltaDragMouse = {};
    return;
  }
  const float dt = GetDeltaTime();
  // A locked cursor does not move, so free aim stands in for it when there is any: an aim of 0.02
  // counts as 10 pixels, which in a frame of 0.02 seconds is a speed of 500.
  const Vector2 moved = freeAim.SqrLength() > 0.f ? freeAim * 500.f : mousePosition - lastMousePosition;
  // Paused, no time passes: no speed rather than a division by zero.
  deltaDragMouse = dt > 0.f ? moved / dt : Vector2{};
}

void PlayerInput::UpdateActiveInputs() {
  SettingsManager* settings = KickStarter::settingsManagerForRun();
  StateHandler* handler = KickStarter::stateHandler();
  if (!settings || !handler) return;
  for (ActiveInput& input : settings->activeInputs) {
    if (!input.isEnabled) continue;
    bool fires;
    if (input.inputType == SimulateInputType::Button) {
      fires = input.buttonType == ActiveInputButtonType::OnButtonDown
                  ? InputGetButtonDown(input.inputName, true)
                  : InputGetButtonUp(input.inputName);
      // InputGetButtonUp gives no warning and neither does a delegate, so the name is checked here
      // as well. WarnUndefined keeps it to one message.
      if (!IsDefined(input.inputName)) WarnUndefined(input.inputName);
    } else {
      float value = InputGetAxis(input.inputName, true);
      // The threshold's sign sets the direction: 0.2 fires above 0.2, -0.2 fires below -0.2, and 0
      // fires on positive values.
      fires = input.axisThreshold >= 0.f ? value > input.axisThreshold : value < input.axisThreshold;
    }
    if (!fires || handler->GetGameState() != input.gameState) continue;
    const ActionListAsset* asset = ActionListAsset::Resolve(input.actionListAsset);
    if (!asset) continue;
    ActionListAssetManager* running = KickStarter::actionListAssetManager();
    // An axis can stay past its threshold for many frames; this keeps its list from being started
    // again while it runs. Skipping it lets a later input have its turn.
    if (running && running->IsListRunning(asset)) continue;
    AdvGame::RunActionListAsset(asset);
    break;  // at most one a frame
  }
}

void PlayerInput::UpdateDirectInput() {
  const SettingsManager* settings = KickStarter::settingsManager();
  if (!settings) return;
  if (!IsArrowPromptActive() && settings->movementMethod != MovementMethod::PointAndClick) {
    float h = InputGetAxis("Horizontal"), v = InputGetAxis("Vertical");
    // Each direction is locked by itself: with right locked, 0.7 becomes 0 while -0.7 passes.
    if ((h > 0 && isRightLocked) || (h < 0 && isLeftLocked)) h = 0;
    if ((v > 0 && isUpLocked) || (v < 0 && isDownLocked)) v = 0;
    moveKeys = {h, v};
    bool run = false;
    // Under any other lock the run inputs are not read, and run stays false unless AlwaysRun sets
    // it below.
    if (runLock == PlayerMoveLock::Free) {
      // This flips a flag kept on the player and does not change run, which follows the held
      // input.
      if (settings->inputMethod != InputMethod::TouchScreen && InputGetButtonDown("ToggleRun"))
        if (Player* player = KickStarter::player()) player->toggleRun = !player->toggleRun;
      // Run may be set up as an axis or as a button, so both are read. On a touch screen the
      // drag's length decides: a dragRunThreshold of 5 runs beyond 50 pixels.
      if (settings->inputMethod != InputMethod::TouchScreen)
        run = InputGetAxis("Run") > 0.1f || InputGetButton("Run");
      else
        run = dragState == DragState::Player && dragSpeed > settings->dragRunThreshold * 10.f;
    }
    if (runLock == PlayerMoveLock::AlwaysWalk) run = false;
    if (runLock == PlayerMoveLock::AlwaysRun) run = true;
    playerIsControlledRunning = run;
  }
  // Stands outside the block above, so it also works with point-and-click movement.
  if (InputGetButtonDown("FlashHotspots")) FlashHotspots();
}

// --- Save records ---------------------------------------------------------------------------------------

void PlayerInput::SaveMainData(MainData& data) const {
  // timeScale keeps the chosen scale during a pause, so a game saved then does not record a
  // stopped clock.
  data.timeScale = timeScale;
  data.activeArrows = 0;        // no arrow prompts yet
  data.activeConversation = 0;  // no conversations yet
  data.canKeyboardControlMenusDuringGameplay = canKeyboardControlMenusDuringGameplay;
  if (const SettingsManager* settings = KickStarter::settingsManager())
    data.activeInputsData = ActiveInput::CreateSaveData(settings->activeInputs);
}

void PlayerInput::LoadMainData(const MainData& data) {
  canKeyboardControlMenusDuringGameplay = data.canKeyboardControlMenusDuringGameplay;
  // A recorded scale of 0 or less is refused by SetTimeScale, and the current one stays.
  SetTimeScale(data.timeScale);
  // A value of 1 turns the toggle on and a greater one turns it off; 0 leaves it as it is.
  if (data.toggleCursorState > 0) toggleCursorOn = data.toggleCursorState == 1;
  if (SettingsManager* settings = KickStarter::settingsManagerForRun())
    ActiveInput::LoadSaveData(settings->activeInputs, data.activeInputsData);
}

void PlayerInput::SavePlayerData(PlayerData& data) const {
  data.playerUpLock = isUpLocked;
  data.playerDownLock = isDownLocked;
  data.playerLeftlock = isLeftLocked;
  data.playerRightLock = isRightLocked;
  data.playerRunLock = static_cast<int>(runLock);
  data.playerFreeAimLock = freeAimLock;
}

void PlayerInput::LoadPlayerData(const PlayerData& data) {
  isUpLocked = data.playerUpLock;
  isDownLocked = data.playerDownLock;
  isLeftLocked = data.playerLeftlock;
  isRightLocked = data.playerRightLock;
  // The number comes from a save record, so it is checked before the cast: a 7, say, becomes Free
  // rather than a value the enum does not have.
  runLock = data.playerRunLock >= 0 && data.playerRunLock <= 3
                ? static_cast<PlayerMoveLock>(data.playerRunLock)
                : PlayerMoveLock::Free;
  freeAimLock = data.playerFreeAimLock;
}

}  // namespace PX
