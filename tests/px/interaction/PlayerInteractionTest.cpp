// Player interaction played through scripted clicks and taps on a small scene: a floor, the player at the
// origin, a desk hotspot to its right with a marker in front of it, and a lamp to its left.
#include "px/interaction/PlayerInteraction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/base/Log.h"
#include "platform/base/Subscription.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/render/Camera.h"
#include "platform/world/World.h"
#include "px/characters/Player.h"
#include "px/core/KickStarter.h"
#include "px/core/StateHandler.h"
#include "px/events/EventManager.h"
#include "px/interaction/DetectHotspots.h"
#include "px/interaction/Hotspot.h"
#include "px/interaction/PlayerCursor.h"
#include "px/inventory/RuntimeInventory.h"
#include "px/menus/PlayerMenus.h"
#include "px/scripting/ActionList.h"
#include "px/scripting/ActionListAsset.h"
#include "support/GameFixture.h"

namespace PX {
namespace {

using Platform::LogLevel;
using Platform::MouseButton;

// Passed to Start as the default desk position, so a test can move the desk through deskAt, while
// the lamp and the marker have their positions written into the scene text.
constexpr Vector3 kDesk{5, 0, 0};
// Must match the lamp's literal position [-5, 0] in Start, because clicks are aimed at this
// constant.
constexpr Vector3 kLamp{-5, 0, 0};
// Must match the literal position of DeskMarker in Start. The tests measure where the player
// stopped against this constant, not against the scene object.
constexpr Vector3 kMarker{4, -1, 0};
// Bare floor: inside the navigation polygon, which spans -8 to 8 across and -4 to 4 up, and away
// from the default desk and the lamp, so a click here hits no hotspot.
constexpr Vector3 kFloor{-2, -3, 0};

// Builds the JSON of one hotspot button. `more` holds bare fields without a leading comma, which
// is added here: Button(110, "\"iconID\": 1") gives {"interaction": {"$ref": 110}, "iconID": 1}.
std::string Button(int list, const std::string& more = "") {
  return R"({"interaction": {"$ref": )" + std::to_string(list) + "}" + (more.empty() ? "" : ", " + more) +
         "}";
}

// The lists a button can run, by object id: each only leaves a comment, and lets play go on.
std::string List(int id, const std::string& name, const std::string& more = "") {
  // The result ends in a comma, so another object has to follow it in the scene's array. `more`
  // goes into the component before its actions and brings no comma of its own.
  return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name +
         R"(", "components": [{"type": "Interaction", "actionListType": "RunInBackground", )" +
         (more.empty() ? "" : more + ", ") +
         R"("actions": [{"type": "ActionComment", "commentText": "ran"}]}]},)";
}

// Object ids of the four lists in the scene. The lamp's button spells 113 out in the scene text,
// so changing kLampList means changing it there as well.
constexpr int kUse = 110, kPush = 111, kExamine = 112, kLampList = 113;

// Start writes the game's data files, starts the game and hooks up the scripted input. Listen then
// turns events into lines of text in `seen`, and the tests compare those lines with what their
// clicks should have caused. Each test calls Start itself, since `interaction`, `player` and
// `input` are null before it.
class PlayerInteractionTest : public ::testing::Test {
 protected:
  // `desk` is the desk's hotspot fields after its name; `deskAt` its position.
  void Start(const std::string& settings, const std::string& desk, const std::string& cursor = "{}",
             Vector3 deskAt = kDesk, const std::string& heroFields = "") {
    // `settings` is spliced in after a comma, so it must hold at least one field and no comma at
    // its end. The movement method and the player list are the same for all tests.
    game.files["managers/SettingsManager.json"] =
        R"({"movementMethod": "PointAndClick", "players": [{"ID": 0, "playerObject": "Hero", "isDefault": true}], )" +
        settings + "}";
    game.files["managers/CursorManager.json"] = cursor;
    // An asset rather than a scene list. Tests name it as "actionlists/Unhandled", and its
    // parameter 0 is where the clicked hotspot's object is expected to arrive.
    game.files["actionlists/Unhandled.json"] =
        R"({"useParameters": true, "parameters": [{"ID": 0, "label": "Target", "parameterType": "SceneObject"}],
            "actions": [{"type": "ActionComment", "commentText": "unhandled"}]})";
    // Only x and y are written, z is dropped. A desk at {1.5, 0, 0} becomes "[1.500000,
    // 0.000000]".
    const std::string position = "[" + std::to_string(deskAt.x) + ", " + std::to_string(deskAt.y) + "]";
    // The pieces are joined as text, so their commas matter: heroFields and heroEntry begin with
    // one, extraObjects ends with one, and `desk` follows a comma and needs none. The lamp stands
    // before the desk in the array, and the test of overlapping colliders depends on that order.
    // All of it has to be in place before game.Start().
    game.files["scenes/Study.json"] =
        R"({"objects": [
        {"template": "GameEngine", "override": {"components": {"SceneSettings": {"navMesh": {"$ref": 20}}}}},
        {"name": "MainCamera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "MainCamera"}, {"type": "Camera"}]},
        {"id": 20, "name": "Floor", "layer": "NavMesh", "components": [
          {"type": "PolygonCollider2D", "isTrigger": true, "paths": [[[-8, -4], [8, -4], [8, 4], [-8, 4]]]},
          {"type": "NavigationMesh", "characterEvasion": "None"}]},
        {"name": "Hero", "components": [{"type": "Player")" +
        heroFields + R"(}, {"type": "Paths"}])" + heroEntry + R"(},
        {"id": 40, "name": "DeskMarker", "position": [4, -1], "components": [{"type": "Marker"}]},)" +
        extraObjects + List(kUse, "Use Desk", R"("useParameters": true, "parameters": [
          {"ID": 0, "label": "Target", "parameterType": "SceneObject"},
          {"ID": 1, "label": "Count", "parameterType": "Integer"},
          {"ID": 2, "label": "Item", "parameterType": "InventoryItem"}])") +
        List(kPush, "Push Desk") + List(kExamine, "Examine Desk") + List(kLampList, "Examine Lamp") + R"(
        {"id": 31, "name": "Lamp", "position": [-5, 0], "components": [{"type": "BoxCollider2D"},
          {"type": "Hotspot", "hotspotName": "Lamp", "provideLookInteraction": true,
           "lookButton": {"interaction": {"$ref": 113}}}]},
        {"id": 30, "name": "Desk", "position": )" +
        position + R"(, "components": [{"type": "BoxCollider2D"},
          {"type": "Hotspot", "hotspotName": "Desk", "walkToMarker": {"$ref": 40}, )" +
        desk + R"(}]}]})";
    game.Start();
    auto source = std::make_unique<Platform::ScriptedInputSource>();
    // The raw pointer is taken before the source is moved into the engine, which owns it from then
    // on. Tests go on scheduling input through this pointer.
    input = source.get();
    game.GetEngine().SetInputSource(std::move(source));
    // Looked up once the game has started, as these objects come from the scene and the managers
    // loaded by it.
    interaction = KickStarter::playerInteraction();
    player = KickStarter::player();
    // The ASSERT macros return from the function they are in, so Start has to stay void.
    ASSERT_NE(interaction, nullptr);
    ASSERT_NE(player, nullptr);
    // Subscribing after game.Start() keeps events raised while the scene loads out of `seen`. The
    // 30 frames below are already listened to, so tests that compare all of `seen` also require
    // those frames to raise nothing.
    Listen();
    // Past the click timer that starts with the scene.
    game.RunFrames(30);
  }

  void Listen() {
    PXEvents& events = EventManager::Events();
    // Turns a null hotspot into "none" instead of calling through it. The subscriptions copy this
    // lambda, since they are called long after Listen has returned.
    auto name = [](Hotspot* h) { return h ? h->GetName(0) : std::string("none"); };
    subscriptions.push_back(
        events.OnHotspotSelect.Subscribe([this, name](Hotspot* h) { seen.push_back("select " + name(h)); }));
    subscriptions.push_back(events.OnHotspotDeselect.Subscribe(
        [this, name](Hotspot* h) { seen.push_back("deselect " + name(h)); }));
    subscriptions.push_back(events.OnHotspotInteract.Subscribe(
        [this, name](Hotspot* h, PX::Button*) { seen.push_back("interact " + name(h)); }));
    subscriptions.push_back(events.OnHotspotStopMovingTo.Subscribe(
        [this, name](Hotspot* h) { seen.push_back("stop " + name(h)); }));
    subscriptions.push_back(events.OnDoubleClickHotspot.Subscribe(
        [this, name](Hotspot* h) { seen.push_back("double " + name(h)); }));
    subscriptions.push_back(
        events.OnBeginActionList.Subscribe([this](ActionList* list, const ActionListAsset* asset, int, bool) {
          // A list made from an asset is recorded under the asset's name and a scene list under
          // its own, which gives entries such as "run Unhandled" and "run Use Desk".
          seen.push_back("run " + (asset ? asset->name : list->Name()));
          // Lists made from assets go once they end, so what they were given is noted as they begin.
          const ActionParameter* target = list->GetParameter(0);
          const ActionParameter* item = list->GetParameter(2);
          // Both values are overwritten whenever a list begins. A list without these parameters
          // resets them to null and -1, so a test must check them before the next list starts.
          lastTarget = target ? target->sceneObject.Get() : nullptr;
          lastItem = item ? item->intValue : -1;
        }));
  }

  // Uses the main camera as it is at the time of the call, so it works only after Start.
  Vector2 Screen(Vector3 world) {
    return KickStarter::CameraMain()->WorldToScreenPoint(world, game.GetEngine().ScreenSize());
  }
  // A click (or tap) at a world point; the frames after it run too.
  void Click(Vector3 world, int framesAfter = 2, MouseButton button = MouseButton::Left) {
    // The tap is scheduled for the coming frame and does nothing until that frame runs. With
    // framesAfter at 1, a test sees the state straight after the frame that handled the click.
    input->Tap(input->NextFrame(), Screen(world), button);
    game.RunFrames(framesAfter);
  }
  // Returns the first hotspot with that name, or null when there is none. The name compared is the
  // hotspot's own, not that of its scene object.
  Hotspot* Named(const std::string& name) {
    for (Hotspot* h : game.GetEngine().GetWorld().FindAll<Hotspot>())
      if (h->GetName(0) == name) return h;
    return nullptr;
  }
  // Looks for one whole entry, such as "stop Desk", wherever it stands. Tests that care about
  // order or repeats compare `seen` or Runs() instead.
  bool Saw(const std::string& entry) const {
    return std::find(seen.begin(), seen.end(), entry) != seen.end();
  }
  // Names of the lists that began, in order and with repeats. rfind with position 0 matches only
  // at the start of the entry, and substr(4) cuts off "run ", so "run Use Desk" gives "Use Desk"
  // and "select Desk" is left out.
  std::vector<std::string> Runs() const {
    std::vector<std::string> runs;
    for (const std::string& s : seen)
      if (s.rfind("run ", 0) == 0) runs.push_back(s.substr(4));
    return runs;
  }
  Vector3 PlayerAt() const { return player->GetObject().GetTransform().Position(); }
  GameState State() const { return KickStarter::stateHandler()->GetGameState(); }

  // More of the hero's object entry (its children), and more objects (each followed by a comma).
  std::string heroEntry;
  // Read, like heroEntry, only while Start builds the scene text, so a test sets it before calling
  // Start.
  std::string extraObjects;
  // Declared before the game, so it is constructed first and destroyed last and covers the whole
  // life of the game.
  Platform::LogCapture log;
  PX::Test::GameFixture game;
  Platform::ScriptedInputSource* input = nullptr;
  PlayerInteraction* interaction = nullptr;
  Player* player = nullptr;
  // Entries such as "select Desk" or "run Use Desk", in the order the events were raised.
  std::vector<std::string> seen;
  // The parameters of the last list that began: 0, a scene object, and 2, an item.
  Object* lastTarget = nullptr;
  int lastItem = -1;
  // Declared last, so it is destroyed first, while the game and the `seen` vector its callbacks
  // write to still exist.
  std::vector<Platform::Subscription> subscriptions;
};

// --- Each method's click
// ------------------------------------------------------------------------------------

struct MethodCase {
  const char* what;
  const char* settings;
  std::string desk;
  // Extra fields for the cursor manager, without braces. The default "{}" marks that there are
  // none, and the test tells the two apart by the first two characters.
  const char* cursor = "{}";
  int selectedCursor = -1;  // position in the cursor's icons chosen before the click
  MouseButton button = MouseButton::Left;
  // Names of the lists expected to begin, in order. When empty, the click must run none.
  std::vector<std::string> runs;
  bool opensInteractionMenu = false;
  bool walks = false;  // the click walks the player (to the desk's marker, or to the tapped floor)
};

// Left without its closing brace on purpose: Cursor adds further fields and then closes the
// object. The ids equal the positions in the array, so in these tests an icon's position and its
// id are the same number.
const char* kIcons = R"({"cursorIcons": [{"id": 0, "label": "Examine"}, {"id": 1, "label": "Use"},
                                         {"id": 2, "label": "Push"}], "lookCursor_ID": 0)";
std::string Cursor(const std::string& more = "") {
  return std::string(kIcons) + (more.empty() ? "" : ", " + more) + "}";
}

// Three interactions on one hotspot: Use on icon 1, Push on icon 2, and Examine. Having several is
// what makes the icon-first method need a choice and the hotspot-first method open its menus.
const std::string kTwoUses = R"("provideUseInteraction": true, "useButtons": [)" +
                             Button(kUse, R"("iconID": 1)") + ", " + Button(kPush, R"("iconID": 2)") +
                             R"(], "provideLookInteraction": true,
                             "lookButton": )" +
                             Button(kExamine);
// Just one interaction, marked oneClick, which the tests expect to run without an icon or a menu
// choice.
const std::string kOneUse = R"("oneClick": true, "provideUseInteraction": true, "useButtons": [)" +
                            Button(kUse, R"("iconID": 1)") + "]";
const std::string kLookOnly = R"("provideLookInteraction": true, "lookButton": )" + Button(kExamine);

class EachMethod : public PlayerInteractionTest, public ::testing::WithParamInterface<MethodCase> {};

// Checks three results of the same click for each row: the lists that ran, whether the interaction
// menus were asked for, and whether the player set off. Comparing all three also catches a method
// that does the right thing and something else besides.
TEST_P(EachMethod, AClickOnTheDeskRunsWhatTheMethodChooses) {
  const MethodCase& c = GetParam();
  // Cursor takes bare fields, so "{}" must not be handed on: it would end up as ", {}" inside the
  // object and spoil the JSON.
  const std::string cursor = c.cursor[0] == '{' && c.cursor[1] == '}' ? Cursor() : Cursor(c.cursor);
  Start(std::string(R"("inputMethod": "MouseAndKeyboard", )") + c.settings, c.desk, cursor);
  // Has to come after Start, once the player cursor exists, and before the click that uses the
  // chosen icon. -1 means no icon is chosen.
  KickStarter::playerCursor()->SetSelectedCursor(c.selectedCursor);
  Click(kDesk, 2, c.button);
  EXPECT_EQ(Runs(), c.runs) << log.Joined();
  PlayerMenus* menus = KickStarter::playerMenus();
  // Looks at the last menu call only. It must turn the menus on, and for the desk rather than for
  // another hotspot or none.
  const bool opened = !menus->InteractionMenuCalls().empty() && menus->InteractionMenuCalls().back().turnOn &&
                      menus->InteractionMenuCalls().back().hotspot.Get() == Named("Desk");
  EXPECT_EQ(opened, c.opensInteractionMenu);
  // Two frames after the click a walk is still under way, so a path means that the click made the
  // player walk.
  EXPECT_EQ(player->GetPath() != nullptr, c.walks);
}

// Rows that stop early keep the defaults, so they expect no menu and no walk. For the chosen
// icon's row, position 2 selects the icon with id 2, the desk's button with iconID 2 refers to
// list 111, and "Push Desk" runs.
INSTANTIATE_TEST_SUITE_P(
    Table, EachMethod,
    ::testing::Values(MethodCase{"context: a use button runs",
                                 R"("interactionMethod": "ContextSensitive")",
                                 kTwoUses,
                                 "{}",
                                 -1,
                                 MouseButton::Left,
                                 {"Use Desk"}},
                      MethodCase{"context: a right click examines",
                                 R"("interactionMethod": "ContextSensitive")",
                                 kTwoUses,
                                 "{}",
                                 -1,
                                 MouseButton::Right,
                                 {"Examine Desk"}},
                      MethodCase{"context: a look-only hotspot is examined with leftClickExamine",
                                 R"("interactionMethod": "ContextSensitive")",
                                 kLookOnly,
                                 R"("leftClickExamine": true)",
                                 -1,
                                 MouseButton::Left,
                                 {"Examine Desk"}},
                      MethodCase{"context: and without it the player walks to the desk's marker",
                                 R"("interactionMethod": "ContextSensitive")",
                                 kLookOnly,
                                 "{}",
                                 -1,
                                 MouseButton::Left,
                                 {},
                                 false,
                                 true},
                      MethodCase{"icon first: a single interaction runs with no icon chosen",
                                 R"("interactionMethod": "ChooseInteractionThenHotspot")",
                                 kOneUse,
                                 "{}",
                                 -1,
                                 MouseButton::Left,
                                 {"Use Desk"}},
                      MethodCase{"icon first: the chosen icon's button",
                                 R"("interactionMethod": "ChooseInteractionThenHotspot")",
                                 kTwoUses,
                                 "{}",
                                 2,
                                 MouseButton::Left,
                                 {"Push Desk"}},
                      MethodCase{"icon first: no icon, no walk cursor: nothing",
                                 R"("interactionMethod": "ChooseInteractionThenHotspot")",
                                 kTwoUses,
                                 "{}",
                                 -1,
                                 MouseButton::Left,
                                 {}},
                      MethodCase{"hotspot first: a single interaction runs at once",
                                 R"("interactionMethod": "ChooseHotspotThenInteraction")",
                                 kOneUse,
                                 "{}",
                                 -1,
                                 MouseButton::Left,
                                 {"Use Desk"}},
                      MethodCase{"hotspot first: several open the interaction menus",
                                 R"("interactionMethod": "ChooseHotspotThenInteraction")",
                                 kTwoUses,
                                 "{}",
                                 -1,
                                 MouseButton::Left,
                                 {},
                                 true},
                      MethodCase{"custom script: clicks choose nothing, so they walk",
                                 R"("interactionMethod": "CustomScript")",
                                 kTwoUses,
                                 "{}",
                                 -1,
                                 MouseButton::Left,
                                 {},
                                 false,
                                 true}),
    [](const ::testing::TestParamInfo<MethodCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(PlayerInteractionTest, ScriptsRunInteractionsWhateverTheMethod) {
  Start(R"("interactionMethod": "CustomScript")", kTwoUses, Cursor());
  Hotspot* desk = Named("Desk");
  // The 2 is an icon id: it picks the button with iconID 2, which runs "Push Desk".
  interaction->UseHotspot(desk, 2);
  // A frame must pass between the calls, because a finished interaction blocks further ones for
  // the rest of its frame.
  game.RunFrames(1);
  interaction->ExamineHotspot(desk);
  game.RunFrames(1);
  // The inventory is empty here, so the item is refused with a message and the list of runs below
  // stays at two.
  interaction->UseInventoryOnHotspot(desk, 7, true);
  EXPECT_EQ(Runs(), (std::vector<std::string>{"Push Desk", "Examine Desk"}));
  EXPECT_TRUE(log.Contains("Cannot use item with ID 7 as the player is not carrying it."));
  interaction->ClickButton(InteractionType::Use, -1, -1);
  EXPECT_TRUE(
      log.Contains(LogLevel::Warning, "Cannot process Hotspot interaction, because no Hotspot was set!"))
      << "the desk was deselected once its interaction ran";
}

// --- Touch: the double tap ------------------------------------------------------------------------------

TEST_F(PlayerInteractionTest, OnATouchScreenTheFirstTapLabelsAndTheSecondWalksAndInteracts) {
  // The button combines a walk that stops 1.5 from its goal with blocking, so the second tap
  // should both move the player and suspend normal play until the list runs.
  Start(
      R"("inputMethod": "TouchScreen")",
      R"("provideUseInteraction": true, "useButtons": [)" +
          Button(kUse,
                 R"("playerAction": "WalkTo", "setProximity": true, "proximity": 1.5, "isBlocking": true)") +
          "]");
  Click(kDesk, 25);
  // Comparing the whole list shows that the first tap caused one selection and nothing else: no
  // interaction, no list and no deselection in the 25 frames after it.
  EXPECT_EQ(seen, (std::vector<std::string>{"select Desk"}));
  EXPECT_EQ(interaction->InteractionLabel(), "Desk");
  EXPECT_EQ(player->GetPath(), nullptr) << "the first tap only selects";

  // Only one frame runs, so the checks below see the walk just begun. Later on the path would be
  // gone and the list would have run.
  Click(kDesk, 1);
  EXPECT_TRUE(Saw("interact Desk"));
  EXPECT_NE(player->GetPath(), nullptr) << "the second walks";
  EXPECT_EQ(State(), GameState::Cutscene) << "a blocking walk";
  EXPECT_TRUE(Runs().empty()) << "not there yet";
  game.RunFrames(240);
  EXPECT_EQ(Runs(), (std::vector<std::string>{"Use Desk"}));
  // From the origin the marker is about 4.12 away, so the player must have covered at least 2.5 to
  // pass. The extra 0.1 is tolerance.
  EXPECT_LE(std::hypot(PlayerAt().x - kMarker.x, PlayerAt().y - kMarker.y), 1.5f + 0.1f)
      << "within the proximity of the desk's marker";
  EXPECT_EQ(State(), GameState::Normal);

  // A tap on the floor deselects what a tap selected, and walks.
  Click(kLamp, 25);
  // An ASSERT, since the floor tap proves nothing about deselecting unless the lamp was selected
  // first.
  ASSERT_EQ(interaction->GetActiveHotspot(), Named("Lamp"));
  Click(kFloor, 1);
  EXPECT_EQ(interaction->GetActiveHotspot(), nullptr);
  EXPECT_TRUE(Saw("deselect Lamp"));
  EXPECT_NE(player->GetPath(), nullptr);
}

TEST_F(PlayerInteractionTest, ATapOverAMenuNeitherSelectsNorWalks) {
  Start(R"("inputMethod": "TouchScreen")", kLookOnly);
  // The address of this variable, and that of `seen` below, tell the two covered areas apart by
  // owner. Their contents play no part.
  int owner = 0;
  const Vector2 desk = Screen(kDesk), floor = Screen(kFloor);
  // The areas count y from the opposite edge to Screen, hence the h - y. On a screen 600 high with
  // the desk at y 300, the area starts at 600 - 300 - 20 = 280 and is 40 high, so the tapped point
  // lies at its centre.
  const float h = static_cast<float>(game.GetEngine().ScreenSize().height);
  KickStarter::playerMenus()->SetStandInArea(&owner, {desk.x - 20, h - desk.y - 20, 40, 40});
  KickStarter::playerMenus()->SetStandInArea(&seen, {floor.x - 20, h - floor.y - 20, 40, 40});
  Click(kDesk);
  Click(kFloor);
  EXPECT_EQ(interaction->GetActiveHotspot(), nullptr);
  EXPECT_EQ(player->GetPath(), nullptr);
}

// --- Finding the hotspot --------------------------------------------------------------------------------

TEST_F(PlayerInteractionTest, OfOverlappingCollidersTheEarlierIsSelected) {
  // The desk is placed onto the lamp: the lamp comes first in the scene.
  Start(R"("inputMethod": "MouseAndKeyboard")", kLookOnly, Cursor(), kLamp);
  // Moves the mouse without clicking: with mouse input, hovering is enough to select a hotspot.
  input->MoveMouse(input->NextFrame(), Screen(kLamp));
  game.RunFrames(2);
  EXPECT_EQ(interaction->GetActiveHotspot(), Named("Lamp"));
  // One entry in total means that the selection did not switch between the two overlapping
  // hotspots from frame to frame.
  EXPECT_EQ(seen, (std::vector<std::string>{"select Lamp"}));
}

TEST_F(PlayerInteractionTest, AScene3DLogsOnceAndFindsNothing) {
  Start(R"("inputMethod": "MouseAndKeyboard", "cameraPerspective": "ThreeD")", kLookOnly);
  input->MoveMouse(input->NextFrame(), Screen(kDesk));
  game.RunFrames(5);
  EXPECT_EQ(interaction->GetActiveHotspot(), nullptr);
  // Counted by hand because Contains would be just as happy with a warning in every frame. The
  // count also covers the frames run inside Start.
  int warnings = 0;
  for (const auto& entry : log.Entries())
    if (entry.text.find("camera perspective is not 2D") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 1);
}

TEST_F(PlayerInteractionTest, ByThePlayersVicinityOnlyHotspotsInsideItsTriggerAreFound) {
  // A trigger circle of radius 2 on a child of the hero, so it is centred on the player. It begins
  // with a comma because it continues the hero's entry, and its id 50 is what heroFields refers to
  // below.
  heroEntry = R"(, "children": [{"id": 50, "name": "Detector", "layer": "Ignore Raycast",
      "components": [{"type": "CircleCollider2D", "isTrigger": true, "radius": 2}, {"type": "DetectHotspots"}]}])";
  // At 1.5 from the player the desk is inside the circle of radius 2, while the lamp at 5 is
  // outside.
  Start(R"("inputMethod": "MouseAndKeyboard", "hotspotDetection": "PlayerVicinity")", kLookOnly, Cursor(),
        {1.5f, 0, 0}, R"(, "hotspotDetector": {"$ref": 50})");
  DetectHotspots* detector = player->HotspotDetector();
  ASSERT_NE(detector, nullptr);
  // The mouse has not been moved yet: the detector finds the desk from the overlap alone, during
  // the frames that Start runs.
  EXPECT_EQ(detector->GetAllDetectedHotspots(), (std::vector<Hotspot*>{Named("Desk")}));
  EXPECT_EQ(detector->GetSelected(), Named("Desk"));
  input->MoveMouse(input->NextFrame(), Screen(kLamp));
  game.RunFrames(2);
  EXPECT_EQ(interaction->GetActiveHotspot(), nullptr) << "the lamp is out of reach";
  // Being detected is not enough to become the active hotspot with mouse input. The cursor has to
  // be over it as well.
  input->MoveMouse(input->NextFrame(), Screen({1.5f, 0, 0}));
  game.RunFrames(2);
  EXPECT_EQ(interaction->GetActiveHotspot(), Named("Desk"));
  // No frame runs before the check, so the detector must drop the hotspot during TurnOff itself
  // and not at its next update.
  Named("Desk")->TurnOff();
  EXPECT_TRUE(detector->GetAllDetectedHotspots().empty()) << "a hotspot turned off is forgotten at once";
}

TEST_F(PlayerInteractionTest, ByScriptOnlyTheHotspotAScriptSetsIsSelected) {
  Start(R"("inputMethod": "MouseAndKeyboard", "hotspotDetection": "CustomScript")", kTwoUses, Cursor());
  // The cursor rests on the lamp through the whole test, so neither the empty selection nor the
  // desk's selection can come from what lies under it.
  input->MoveMouse(input->NextFrame(), Screen(kLamp));
  game.RunFrames(2);
  EXPECT_EQ(interaction->GetActiveHotspot(), nullptr);
  interaction->SetActiveHotspot(Named("Desk"));
  game.RunFrames(2);
  EXPECT_EQ(interaction->GetActiveHotspot(), Named("Desk")) << "wherever the cursor is";
  // Setting the active hotspot from a script is accepted quietly under this detection mode. The
  // test without a detector shows the warning it gives under another mode.
  EXPECT_FALSE(log.Contains(LogLevel::Warning, "must be set to 'Custom Script'"));
}

TEST_F(PlayerInteractionTest, WithoutADetectorVicinityFindsNothingAndSaysSoOnce) {
  Start(R"("inputMethod": "MouseAndKeyboard", "hotspotDetection": "PlayerVicinity")", kLookOnly);
  input->MoveMouse(input->NextFrame(), Screen(kDesk));
  game.RunFrames(3);
  EXPECT_EQ(interaction->GetActiveHotspot(), nullptr);
  // Must be checked before SetActiveHotspot below, which adds a warning of its own. The count
  // includes the frames run by Start.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1) << log.Joined();
  EXPECT_TRUE(
      log.Contains(LogLevel::Warning, "Both a Player and a Hotspot Detector on that Player are required"));
  interaction->SetActiveHotspot(Named("Desk"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "must be set to 'Custom Script'"));
}

// --- Walking there ----------------------------------------------------------------------------------------

struct WalkCase {
  const char* what;
  Vector3 deskAt;
  // Bare fields added to the desk's only use button.
  std::string button;
  int framesUntilRun;    // the list has run by then, not a frame before
  float proximityAfter;  // the button's proximity after the walk
  bool walkedToTheEnd;   // the player got within 1.1 of the desk
};

class WalkTo : public PlayerInteractionTest, public ::testing::WithParamInterface<WalkCase> {};

// Pins the list's start to one exact frame, then checks where the player stopped and what became
// of the button's proximity. The speed scale and the lack of a marker are part of the setup that
// the frame counts in the table belong to.
TEST_P(WalkTo, TheWalkEndsWhereTheButtonSays) {
  const WalkCase& c = GetParam();
  Start(R"("inputMethod": "MouseAndKeyboard")",
        R"("provideUseInteraction": true, "useButtons": [)" + Button(kUse, c.button) + "]", Cursor(),
        c.deskAt, R"(, "walkSpeedScale": 2)");
  // Without a marker the distance is measured to the desk.
  Named("Desk")->walkToMarker.Reset();
  // Schedules the tap directly instead of using Click, so that the frames counted below start with
  // the one that handles it.
  input->Tap(input->NextFrame(), Screen(c.deskAt));
  // For 37, this runs 36 frames in which no list may begin, and the single frame below must bring
  // it. For 1, no frame runs here and there is nothing to check yet.
  game.RunFrames(c.framesUntilRun - 1);
  if (c.framesUntilRun > 1) {
    EXPECT_TRUE(Runs().empty()) << "too soon";
  }
  game.RunFrames(1);
  EXPECT_EQ(Runs(), (std::vector<std::string>{"Use Desk"}));
  // The raised proximity is written back to the button itself: a row that sets 0.5 finds 1 here
  // afterwards.
  EXPECT_FLOAT_EQ(Named("Desk")->useButtons[0].proximity, c.proximityAfter);
  // Distance still left to the desk. In the near row the player stays at the origin, so it is 1.5,
  // above the limit of 1.1, and the row expects false.
  const float left = std::hypot(PlayerAt().x - c.deskAt.x, PlayerAt().y - c.deskAt.y);
  EXPECT_EQ(left <= 1.1f, c.walkedToTheEnd) << left;
  EXPECT_EQ(player->GetPath(), nullptr) << "the walk is over";
}

// The last row's 130 frames depend on the 5 units to the desk and the walkSpeedScale of 2 set by
// the test, so changing either means measuring them again.
INSTANTIATE_TEST_SUITE_P(
    Table, WalkTo,
    ::testing::Values(
        // Nearer than 2 without a proximity: no walk, the list in the frame of the click.
        WalkCase{"near, no proximity", {1.5f, 0, 0}, R"("playerAction": "WalkTo")", 1, 1.f, false},
        // Farther: 0.6 s of walking (36 frames), then the path ends wherever the player is.
        WalkCase{"far, no proximity", {5, 0, 0}, R"("playerAction": "WalkTo")", 37, 1.f, false},
        // A proximity below 1 is raised to 1 and kept; the walk goes on until within it.
        WalkCase{"proximity 0.5",
                 {5, 0, 0},
                 R"("playerAction": "WalkTo", "setProximity": true, "proximity": 0.5)",
                 130,
                 1.f,
                 true}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(PlayerInteractionTest, ADoubleClickWhileWalkingToAMarkerCanSnapThereAndInteractAtOnce) {
  Start(R"("inputMethod": "MouseAndKeyboard")",
        R"("doubleClickingHotspot": "TriggersInteractionInstantly", "provideUseInteraction": true,
           "useButtons": [)" +
            Button(kUse, R"("playerAction": "WalkToMarker")") + "]",
        Cursor());
  // Ten frames leave the player on its way and are short enough for the next click to count as a
  // double click.
  Click(kDesk, 10);
  ASSERT_NE(player->GetPath(), nullptr) << "walking to the marker";
  EXPECT_EQ(interaction->GetHotspotMovingTo(), Named("Desk"));
  EXPECT_TRUE(Runs().empty());
  Click(kDesk, 1);
  EXPECT_TRUE(Saw("double Desk")) << ::testing::PrintToString(seen);
  EXPECT_EQ(Runs(), (std::vector<std::string>{"Use Desk"})) << "in the frame of the double click";
  // The marker is about 4.12 from the start, and the player was still on its way before the click.
  // Standing within 0.0001 of it one frame later shows a jump and not a quick walk.
  EXPECT_NEAR(PlayerAt().x, kMarker.x, 1e-4);
  EXPECT_NEAR(PlayerAt().y, kMarker.y, 1e-4);
  EXPECT_EQ(interaction->GetHotspotMovingTo(), nullptr);
}

TEST_F(PlayerInteractionTest, ATapOnTheFloorStopsAWalkToAHotspot) {
  Start(R"("inputMethod": "MouseAndKeyboard")",
        R"("provideUseInteraction": true, "useButtons": [)" +
            Button(kUse, R"("playerAction": "WalkToMarker")") + "]",
        Cursor());
  // Stops in the middle of the walk, which the ASSERT below confirms, so that the floor click has
  // something to interrupt.
  Click(kDesk, 20);
  ASSERT_EQ(interaction->GetHotspotMovingTo(), Named("Desk"));
  // Runs on for 200 frames, so that a desk list that was only delayed would show up in Runs() too.
  Click(kFloor, 200);
  EXPECT_TRUE(Saw("stop Desk"));
  EXPECT_TRUE(Runs().empty());
  EXPECT_NEAR(PlayerAt().x, kFloor.x, 0.5f) << "the player went where the floor was tapped";
}

TEST_F(PlayerInteractionTest, AScriptSendingThePlayerElsewhereStopsItsWalkToAHotspot) {
  // A second marker near the lamp and a list that sends the player to it. Set before Start, and
  // each object ends in a comma as the scene text requires.
  extraObjects = R"({"id": 60, "name": "ByTheLamp", "position": [-4, -1], "components": [{"type": "Marker"}]},
      {"name": "Elsewhere", "components": [{"type": "Cutscene", "actionListType": "RunInBackground", "actions": [
        {"type": "ActionCharPathFind", "isPlayer": true, "marker": {"$ref": 60}}]}]},)";
  Start(R"("inputMethod": "MouseAndKeyboard")",
        R"("provideUseInteraction": true, "useButtons": [)" +
            Button(kUse, R"("playerAction": "WalkToMarker")") + "]",
        Cursor());
  // -1 names no icon, and the desk's single use button is taken.
  interaction->UseHotspot(Named("Desk"), -1);
  game.RunFrames(10);
  ASSERT_EQ(interaction->GetHotspotMovingTo(), Named("Desk"));
  // Starts the list by name, as the scene gives it no id. Meanwhile the interaction started above
  // is still waiting for its walk to end.
  for (ActionList* list : game.GetEngine().GetWorld().FindAll<ActionList>())
    if (list->Name() == "Elsewhere") list->Interact();
  game.RunFrames(300);
  EXPECT_TRUE(Saw("stop Desk"));
  // Listen hears all lists, so the script's own list is recorded as well. Its being the only entry
  // shows that the desk's was dropped.
  EXPECT_EQ(Runs(), (std::vector<std::string>{"Elsewhere"})) << "the desk's list never runs";
  EXPECT_NEAR(PlayerAt().x, -4.f, 0.3f);
}

TEST_F(PlayerInteractionTest, ADisabledButtonDoesNothingAndNobodyMoves) {
  Start(R"("inputMethod": "MouseAndKeyboard")",
        R"("provideLookInteraction": true, "lookButton": )" +
            Button(kExamine, R"("isDisabled": true, "playerAction": "WalkTo")"),
        Cursor(R"("leftClickExamine": true)"));
  // Without a marker to walk to instead, a click on a hotspot whose only button is disabled does nothing.
  Named("Desk")->walkToMarker.Reset();
  // The click and the script call below take different ways to the same disabled button, and
  // neither may run it or walk the player.
  Click(kDesk, 25);
  interaction->ExamineHotspot(Named("Desk"));
  game.RunFrames(10);
  EXPECT_TRUE(Runs().empty());
  EXPECT_FALSE(Saw("interact Desk"));
  EXPECT_EQ(player->GetPath(), nullptr);
  // Compared exactly, without a tolerance: the player must not have moved from the origin at all.
  EXPECT_EQ(PlayerAt(), (Vector3{0, 0, 0}));
}

// --- Facing ------------------------------------------------------------------------------------------------

struct FacingCase {
  const char* what;
  Vector3 deskAt;
  float facing;  // degrees: 90 right, 180 towards the viewer (the start), 270 left
};

class Facing : public PlayerInteractionTest, public ::testing::WithParamInterface<FacingCase> {};

// Only the sideways part of the direction counts, so the player ends facing straight left or right
// even when the hotspot is higher or lower. The turn is blocking, so the test also checks that
// normal play returns.
TEST_P(Facing, TurnToFaceTurnsOnlyToTheHotspotsSide) {
  const FacingCase& c = GetParam();
  Start(R"("inputMethod": "MouseAndKeyboard")",
        R"("provideUseInteraction": true, "useButtons": [)" +
            Button(kUse, R"("playerAction": "TurnToFace", "isBlocking": true)") + "]",
        Cursor(), c.deskAt);
  // 90 frames, or 1.5 seconds, leave time for a gradual turn to finish.
  Click(c.deskAt, 90);
  EXPECT_EQ(Runs(), (std::vector<std::string>{"Use Desk"}));
  EXPECT_NEAR(player->FacingAngle(), c.facing, 4.5f);
  // With the desk straight above, the sideways direction has zero length, and the angle worked out
  // from it must still be a number.
  EXPECT_TRUE(std::isfinite(player->FacingAngle()));
  // Play has to resume in the row without a turn too, where there is no turning to wait for.
  EXPECT_EQ(State(), GameState::Normal);
}

// Facing the desk directly would give 315 degrees for {-3, 3} and about 124 for {3, -2}. The
// expected 270 and 90 show that the height is ignored. With x at 0 there is no side, and the
// starting 180 stays.
INSTANTIATE_TEST_SUITE_P(Table, Facing,
                         ::testing::Values(FacingCase{"up and to the left", {-3, 3, 0}, 270.f},
                                           FacingCase{"down and to the right", {3, -2, 0}, 90.f},
                                           FacingCase{"straight above: no side, no turn", {0, 3, 0}, 180.f}),
                         [](const ::testing::TestParamInfo<FacingCase>& info) {
                           return "Case" + std::to_string(info.index);
                         });

TEST_F(PlayerInteractionTest, TurnSpeedZeroFacesAtOnceWarningOnceAndTheBlockingInteractionEnds) {
  Start(R"("inputMethod": "MouseAndKeyboard")",
        R"("provideUseInteraction": true, "useButtons": [)" +
            Button(kUse, R"("playerAction": "TurnToFace", "isBlocking": true)") + "]",
        Cursor(), kDesk, R"(, "turnSpeed": 0)");
  // The angle is checked before any frame runs, so the turn must happen inside this call.
  interaction->UseHotspot(Named("Desk"), -1);
  EXPECT_NEAR(player->FacingAngle(), 90.f, 0.01f) << "at once";
  game.RunFrames(2);
  EXPECT_EQ(Runs(), (std::vector<std::string>{"Use Desk"}));
  EXPECT_EQ(State(), GameState::Normal);
  // The same use again, so that a warning given at each turn would be counted twice below.
  interaction->UseHotspot(Named("Desk"), -1);
  game.RunFrames(2);
  int warnings = 0;
  for (const auto& entry : log.Entries())
    if (entry.text.find("turnSpeed is zero") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 1);
}

// --- Mended faults
// ------------------------------------------------------------------------------------------

TEST_F(PlayerInteractionTest, AnIconsUnhandledListGetsTheClickedHotspot) {
  // The unhandled lists go by icon position: icon 0 has one, and the nulls keep the places of
  // icons 1 and 2.
  Start(R"("inputMethod": "MouseAndKeyboard", "interactionMethod": "ChooseInteractionThenHotspot")", kTwoUses,
        Cursor(R"("unhandledCursorInteractions": ["actionlists/Unhandled", null, null],
                  "passUnhandledHotspotAsParameter": true)"));
  // Icon 0 (Examine) has no use button on the desk: its unhandled list runs, given the desk.
  KickStarter::playerCursor()->SetSelectedCursor(0);
  Click(kDesk);
  // An ASSERT, because lastTarget says something only if this list was the last to begin.
  ASSERT_EQ(Runs(), (std::vector<std::string>{"Unhandled"})) << log.Joined();
  EXPECT_EQ(lastTarget, &Named("Desk")->GetObject());
}

TEST_F(PlayerInteractionTest, ASecondClickInTheFrameOfAFinishedInteractionIsIgnored) {
  Start(R"("inputMethod": "MouseAndKeyboard")", kTwoUses, Cursor());
  Hotspot* desk = Named("Desk");
  // The button has no player action, so its list begins and the interaction finishes inside this
  // call. No frame is needed before the checks.
  interaction->UseHotspot(desk, 1);
  EXPECT_TRUE(interaction->InteractionsPreventedThisFrame());
  // Would run "Push Desk" in any other frame. Here it is dropped and not queued, as Runs() shows
  // both now and after the next frame.
  interaction->UseHotspot(desk, 2);
  EXPECT_EQ(Runs(), (std::vector<std::string>{"Use Desk"}));
  game.RunFrames(1);
  interaction->UseHotspot(desk, 2);
  EXPECT_EQ(Runs(), (std::vector<std::string>{"Use Desk", "Push Desk"}))
      << "the next frame takes clicks again";
}

TEST_F(PlayerInteractionTest, AHotspotRemovedWhileWalkedToRunsNothing) {
  Start(R"("inputMethod": "MouseAndKeyboard")",
        R"("provideUseInteraction": true, "useButtons": [)" +
            Button(kUse, R"("playerAction": "WalkToMarker", "isBlocking": true)") + "]",
        Cursor());
  interaction->UseHotspot(Named("Desk"), -1);
  // Long enough to be on the way and too short to arrive. The ASSERT below makes sure that the
  // blocking walk is really in progress when its goal is removed.
  game.RunFrames(20);
  ASSERT_EQ(State(), GameState::Cutscene);
  // From here on the waiting interaction has no hotspot to return to, and Named("Desk") must not
  // be used any more in this test.
  game.GetEngine().GetWorld().Destroy(Named("Desk")->GetObject());
  game.RunFrames(120);
  EXPECT_TRUE(Runs().empty());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "The Hotspot being walked to was removed"));
  // The blocking walk suspended normal play, so giving up has to restore it, or the game would
  // stay in its cutscene state.
  EXPECT_EQ(State(), GameState::Normal);
  EXPECT_FALSE(interaction->InPreInteractionCutscene());
  EXPECT_EQ(player->GetPath(), nullptr);
}

TEST_F(PlayerInteractionTest, StoppingABlockingWalkEndsItsCutscene) {
  Start(R"("inputMethod": "MouseAndKeyboard")",
        R"("provideUseInteraction": true, "useButtons": [)" +
            Button(kUse, R"("playerAction": "WalkToMarker", "isBlocking": true)") + "]",
        Cursor());
  interaction->UseHotspot(Named("Desk"), -1);
  game.RunFrames(10);
  ASSERT_EQ(State(), GameState::Cutscene);
  // The state is checked without running a frame, so normal play must return within this call. The
  // 200 frames below then leave time for the list to run if the wait had survived.
  interaction->StopInteraction();
  EXPECT_EQ(State(), GameState::Normal);
  game.RunFrames(200);
  EXPECT_TRUE(Runs().empty()) << "the routine was stopped at its wait";
  EXPECT_EQ(interaction->GetHotspotMovingTo(), nullptr);
}

TEST_F(PlayerInteractionTest, AnItemUsedOnTheDeskRunsItsButtonOrItsOwnUnhandledListGivenTheDesk) {
  // Written before Start, which leaves this file alone. Item 7 has a button on the desk, while
  // item 8 has none there and falls back to its own unhandled list.
  game.files["managers/InventoryManager.json"] = R"({"passUnhandledHotspotAsParameter": true, "items": [
      {"id": 7, "label": "Key"}, {"id": 8, "label": "Coin", "unhandledActionList": "actionlists/Unhandled"}]})";
  // invID says which item the button answers to, and invParameterID which parameter of the list
  // receives the item's ID. Here it is parameter 2, the one Listen copies to lastItem.
  Start(R"("inputMethod": "MouseAndKeyboard")",
        R"("provideInvInteraction": true, "invButtons": [)" +
            Button(kUse, R"("invID": 7, "invParameterID": 2)") + "]",
        Cursor());
  RuntimeInventory* inventory = KickStarter::runtimeInventory();
  inventory->Add(7);
  inventory->Add(8);
  inventory->SelectItemByID(7);
  Click(kDesk);
  EXPECT_EQ(Runs(), (std::vector<std::string>{"Use Desk"}));
  EXPECT_EQ(lastItem, 7) << "the item's ID";
  EXPECT_EQ(inventory->SelectedItem(), nullptr) << "the item is put away once used";
  // Lets the click timer run out, so that the next click on the desk is not taken for the second
  // half of a double click.
  game.RunFrames(30);

  // An item has to be selected again, since using the first one cleared the selection.
  inventory->SelectItemByID(8);
  Click(kDesk);
  EXPECT_EQ(Runs(), (std::vector<std::string>{"Use Desk", "Unhandled"}));
  EXPECT_EQ(lastTarget, &Named("Desk")->GetObject());
}

TEST_F(PlayerInteractionTest, WithPlayerFacesHotspotsThePlayerLooksAtTheSelectedHotspot) {
  Start(R"("inputMethod": "MouseAndKeyboard", "playerFacesHotspots": true)", kLookOnly, Cursor(), {2, 0, 0});
  // The player faces the viewer; the desk is to its right.
  input->MoveMouse(input->NextFrame(), Screen({2, 0, 0}));
  game.RunFrames(30);
  EXPECT_TRUE(player->IsHeadTurning());
  // Tests only that the head has turned, not to which side, so the sign of the angle is dropped.
  EXPECT_GT(std::abs(player->GetHeadTurnAngles().x), 0.1f);
  input->MoveMouse(input->NextFrame(), Screen(kFloor));
  game.RunFrames(60);
  EXPECT_NEAR(player->GetHeadTurnAngles().x, 0.f, 0.01f) << "the head turns back once the hotspot is left";
}

// --- Bad parameters
// ------------------------------------------------------------------------------------------

TEST_F(PlayerInteractionTest, ParametersThatCannotTakeTheHotspotOrItemAreReportedAndTheListRuns) {
  struct Case {
    const char* fields;
    const char* warning;
  };
  // The list behind these buttons has parameters 0 to 2. ID 5 does not exist, parameter 1 is an
  // Integer and cannot hold a hotspot, and parameter 0 is a SceneObject and cannot hold an item.
  const Case cases[] = {
      {R"("parameterID": 5)",
       "Hotspot 'Desk', list 'Use Desk': no parameter with ID 5 to receive the Hotspot"},
      {R"("parameterID": 1)", "Hotspot 'Desk', list 'Use Desk': parameter 1 ('Count') is of type Integer"},
      {R"("invParameterID": 0)",
       "Hotspot 'Desk', list 'Use Desk': parameter 0 ('Target') is of type SceneObject"},
  };
  std::string uses;
  // The case's position in the array becomes its button's iconID, so UseHotspot can pick it below.
  // The second gives {"interaction": {"$ref": 110}, "iconID": 1, "parameterID": 1}.
  for (const Case& c : cases)
    uses += (uses.empty() ? "" : ", ") +
            Button(kUse, std::string("\"iconID\": ") + std::to_string(&c - cases) + ", " + c.fields);
  Start(R"("inputMethod": "MouseAndKeyboard")",
        R"("provideUseInteraction": true, "useButtons": [)" + uses + "]", Cursor());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    interaction->UseHotspot(Named("Desk"), static_cast<int>(&c - cases));
    // Besides letting the list run, this frame lifts the block that a finished interaction puts on
    // the rest of its own frame.
    game.RunFrames(1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning)) << log.Joined();
  }
  // One run for each case: a parameter that cannot be filled is reported, but does not keep the
  // list from running.
  EXPECT_EQ(Runs().size(), std::size(cases));
  // A good one: the hotspot's object.
  Named("Desk")->useButtons[0].parameterID = 0;
  // Uses icon 0, whose button pointed at the missing parameter 5 until the line above. With
  // parameter 0, a SceneObject, the hotspot's object gets through.
  interaction->UseHotspot(Named("Desk"), 0);
  EXPECT_EQ(lastTarget, &Named("Desk")->GetObject());
}

}  // namespace
}  // namespace PX
