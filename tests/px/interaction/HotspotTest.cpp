// Hotspots: choosing and cycling buttons, labels, layers, the old use button's migration and icon opacity.
#include "px/interaction/Hotspot.h"

#include <gtest/gtest.h>

#include "../scripting/ListWorld.h"
#include "platform/base/Log.h"
#include "platform/base/Runtime.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/RecordingBackend.h"
#include "platform/world/World.h"
#include "px/core/KickStarter.h"
#include "px/core/LanguageText.h"
#include "px/interaction/CursorManager.h"
#include "px/interaction/Highlight.h"
#include "px/interaction/Interaction.h"
#include "px/interaction/PlayerCursor.h"

namespace PX {
namespace {

using Platform::LogLevel;
using Test::ListWorld;

// Everything but the icon and the disabled flag keeps its default, so the buttons in a list differ
// in nothing else and a test's result can be traced to one of the two.
Button Use(int iconID, bool disabled = false) {
  Button b;
  b.iconID = iconID;
  b.isDisabled = disabled;
  return b;
}

// Gives each test a fresh world and a cursor manager with three icons. KickStarter holds a bare
// pointer to the cursor member, so the constructor registers it and the destructor takes it back.
class HotspotTest : public ::testing::Test {
 protected:
  HotspotTest() {
    // The IDs equal the positions here, so cursorIcons[2] is also the icon with ID 2. The label
    // tests count on these words, and on no icon having the ID 9.
    cursor.cursorIcons = {Icon(0, "Examine"), Icon(1, "Use"), Icon(2, "Push")};
    KickStarter::SetCursorManager(&cursor);
  }
  // This body runs before the members are destroyed, so KickStarter has let go of the cursor by
  // the time it dies.
  ~HotspotTest() override { KickStarter::SetCursorManager(nullptr); }

  static CursorIcon Icon(int id, std::string label) {
    CursorIcon icon;
    icon.id = id;
    icon.label = std::move(label);
    return icon;
  }
  // Adds a hotspot on a new object of that name. The name doubles as the label text while SetName
  // has not been called. The object belongs to the world, so the reference is good for as long as
  // the test leaves the object in place.
  Hotspot& Make(const std::string& name, std::vector<Button> uses = {}) {
    Object& object = world.engine.GetWorld().CreateObject(name);
    auto* hotspot = object.AddComponent<Hotspot>();
    // Has to come before the next line, which moves the list away and leaves nothing dependable to
    // ask about.
    hotspot->provideUseInteraction = !uses.empty();
    hotspot->useButtons = std::move(uses);
    return *hotspot;
  }
  int LayerOf(const Hotspot& hotspot) const { return hotspot.GetObject().Layer(); }
  // Layers are compared by the numbers the world hands out for their names, so no test fixes a
  // layer number.
  int Layer(const std::string& name) { return world.engine.GetWorld().DefineLayer(name); }

  ListWorld world;
  CursorManager cursor;
};

// FindFirstEnabledInteraction answers 0 even when no button is enabled, and 0 is a valid index
// too. Callers that need to know whether there is a choice must go by the icon -1, the null button
// or HasContextUse.
TEST_F(HotspotTest, AllDisabledButtonsGiveNoChoice) {
  Hotspot& hotspot = Make("Desk", {Use(1, true), Use(2, true)});
  EXPECT_EQ(hotspot.FindFirstEnabledInteraction(), 0);
  EXPECT_EQ(hotspot.GetFirstUseIcon(), -1);
  EXPECT_FALSE(hotspot.HasContextUse());
  EXPECT_EQ(hotspot.GetFirstUseButton(), nullptr);
  EXPECT_EQ(hotspot.GetNumInteractions(0), 0);
  // An index from FindFirstEnabledInteraction on an empty list points past it: no button.
  Hotspot& empty = Make("Wall");
  EXPECT_EQ(empty.GetUseButtonAt(empty.FindFirstEnabledInteraction()), nullptr);
  // A failed lookup can be passed straight on, because the type of a null button is NotFound.
  EXPECT_EQ(empty.GetButtonInteractionType(empty.GetUseButtonAt(0)), HotspotInteractionType::NotFound);
}

// Use buttons and inventory interactions share one run of indices: with three buttons and two
// inventory interactions, 0 to 2 are the buttons and 3 to 4 the inventory. A disabled button is
// skipped but keeps its index, so the inventory starts at the size of the list, not at the number
// of enabled buttons.
TEST_F(HotspotTest, CyclingWrapsBothWaysAndOneClickJumpsToTheInventory) {
  // Use buttons 0 (enabled), 1 (disabled), 2 (enabled); two inventory interactions at 3 and 4.
  Hotspot& hotspot = Make("Desk", {Use(0), Use(1, true), Use(2)});
  struct Case {
    const char* what;
    bool oneClick;
    int from;
    int next;
    // Taken from the same starting index as next, not from next's result. In the first row,
    // stepping back from 0 wraps to 4, the last inventory interaction.
    int previous;
  };
  const Case cases[] = {
      {"skips the disabled button", false, 0, 2, 4},
      {"from the last use button into the inventory", false, 2, 3, 0},
      {"through the inventory", false, 3, 4, 2},
      {"wraps from the last inventory interaction", false, 4, 0, 3},
      {"one click: straight to the inventory", true, 0, 3, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The rows share one hotspot, so the flag is set for every row. With it on, next from 0 passes
    // over the enabled button 2 and gives 3, while previous still wraps to 4.
    hotspot.oneClick = c.oneClick;
    EXPECT_EQ(hotspot.GetNextInteraction(c.from, 2), c.next);
    EXPECT_EQ(hotspot.GetPreviousInteraction(c.from, 2), c.previous);
  }
  // The last row leaves the flag on, and the checks below are about ordinary cycling.
  hotspot.oneClick = false;
  // Two enabled buttons and two inventory interactions make 4. This is a count without the
  // disabled button; the last index below is also 4, but by another sum: 3 buttons + 2 inventory -
  // 1.
  EXPECT_EQ(hotspot.GetNumInteractions(2), 4);
  EXPECT_EQ(hotspot.FindLastEnabledInteraction(0), 2);
  EXPECT_EQ(hotspot.FindLastEnabledInteraction(2), 4);
  EXPECT_EQ(hotspot.GetPreviousInteraction(0, 0), 2) << "back from the start, no inventory: the last use";
  EXPECT_EQ(hotspot.GetNextInteraction(2, 0), 0) << "forward from the end, no inventory: the first use";
}

// Each button is classified by the place it holds in the hotspot, so the test passes addresses of
// the hotspot's own members. A button that is not part of the hotspot gives NotFound, as null
// does.
TEST_F(HotspotTest, ButtonTypesAndLookups) {
  Hotspot& hotspot = Make("Door", {Use(1), Use(2, true)});
  Button key;
  key.invID = 7;
  hotspot.invButtons = {key};
  EXPECT_EQ(hotspot.GetButtonInteractionType(&hotspot.lookButton), HotspotInteractionType::Examine);
  // Pointers into the lists are taken after the lists are filled. Adding to a vector may move its
  // elements and leave earlier pointers dangling.
  EXPECT_EQ(hotspot.GetButtonInteractionType(&hotspot.useButtons[1]), HotspotInteractionType::Use);
  EXPECT_EQ(hotspot.GetButtonInteractionType(&hotspot.invButtons[0]), HotspotInteractionType::Inventory);
  EXPECT_EQ(hotspot.GetButtonInteractionType(&hotspot.unhandledUseButton),
            HotspotInteractionType::UnhandledUse);
  EXPECT_EQ(hotspot.GetButtonInteractionType(&hotspot.unhandledInvButton),
            HotspotInteractionType::UnhandledInventory);
  Button stranger;
  EXPECT_EQ(hotspot.GetButtonInteractionType(&stranger), HotspotInteractionType::NotFound);
  EXPECT_EQ(hotspot.GetButtonInteractionType(nullptr), HotspotInteractionType::NotFound);
  EXPECT_EQ(hotspot.GetUseButton(2), &hotspot.useButtons[1]) << "disabled or not";
  EXPECT_EQ(hotspot.GetInvButton(7), &hotspot.invButtons[0]);
  // The argument is an icon ID, not an index: ID 1 belongs to the enabled button, ID 2 to the
  // disabled one, and -1 matches none.
  EXPECT_TRUE(hotspot.HasEnabledUseInteraction(1));
  EXPECT_FALSE(hotspot.HasEnabledUseInteraction(2));
  EXPECT_FALSE(hotspot.HasEnabledUseInteraction(-1));
}

// A label is an optional prefix followed by the hotspot's name. The rows settle where the prefix
// comes from: the first enabled use icon, the cursor passed in, or the walk prefix when a
// context-sensitive hotspot has no enabled use.
TEST_F(HotspotTest, LabelsAcrossMethodsPrefixesAndTheWalkPrefix) {
  struct Case {
    const char* what;
    PX_InteractionMethod method;
    bool addHotspotPrefix;
    bool addWalkPrefix;
    bool oneClick;
    std::vector<Button> uses;
    // -1 stands for no cursor. In the row with cursor 2 the button's own icon is 1, so "Push"
    // rather than "Use" shows that the cursor passed in decides.
    int cursorID;
    std::string expected;
  };
  // "Walk to" is set nowhere in this test, so it is a default, and changing that default breaks
  // the walk row. The single-interaction row has the walk prefix on as well, yet its icon 1 wins
  // and gives "Use Desk".
  const Case cases[] = {
      {"no prefixes", PX_InteractionMethod::ContextSensitive, false, false, false, {Use(1)}, -1, "Desk"},
      {"context: the first use icon",
       PX_InteractionMethod::ContextSensitive,
       true,
       false,
       false,
       {Use(2)},
       -1,
       "Push Desk"},
      {"context, no enabled use: walk to",
       PX_InteractionMethod::ContextSensitive,
       true,
       true,
       false,
       {Use(2, true)},
       -1,
       "Walk to Desk"},
      {"context with a use button: no walk prefix",
       PX_InteractionMethod::ContextSensitive,
       false,
       true,
       false,
       {Use(2)},
       -1,
       "Desk"},
      {"choose interaction: the given cursor",
       PX_InteractionMethod::ChooseInteractionThenHotspot,
       true,
       false,
       false,
       {Use(1)},
       2,
       "Push Desk"},
      {"single interaction: its icon without a cursor",
       PX_InteractionMethod::ChooseHotspotThenInteraction,
       true,
       true,
       true,
       {Use(1)},
       -1,
       "Use Desk"},
      {"an icon that matches nothing: no prefix",
       PX_InteractionMethod::ChooseInteractionThenHotspot,
       true,
       false,
       false,
       {Use(1)},
       9,
       "Desk"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    world.settings.interactionMethod = c.method;
    cursor.addHotspotPrefix = c.addHotspotPrefix;
    cursor.addWalkPrefix = c.addWalkPrefix;
    // Earlier rows' objects stay in the world under the same name. That does no harm, since the
    // label is asked of this row's hotspot directly.
    Hotspot& hotspot = Make("Desk", c.uses);
    hotspot.oneClick = c.oneClick;
    EXPECT_EQ(hotspot.GetFullLabel(0, c.cursorID), c.expected);
  }
}

TEST_F(HotspotTest, LabelsAreEmptyDuringDialogueOptionsUnlessGameplayIsAllowed) {
  cursor.addHotspotPrefix = true;
  Hotspot& hotspot = Make("Desk", {Use(1)});
  world.handler->SetGameState(GameState::DialogOptions);
  EXPECT_EQ(hotspot.GetFullLabel(0), "");
  // Nothing but this setting changes between the two calls, so the label has to be worked out
  // afresh on each call; a label kept from the first would still be empty.
  world.settings.allowInventoryInteractionsDuringConversations = true;
  EXPECT_EQ(hotspot.GetFullLabel(0), "Use Desk");
}

TEST_F(HotspotTest, RenamingKeepsTheNewNameAndLineAndButtonLabelsNameTheirInteraction) {
  Hotspot& hotspot = Make("Desk", {Use(2)});
  hotspot.lineID = 4;
  hotspot.SetName("Old desk", 12);
  EXPECT_EQ(hotspot.GetName(0), "Old desk");
  EXPECT_EQ(hotspot.displayLineID, 12);
  hotspot.SetName("Desk again", -1);
  EXPECT_EQ(hotspot.displayLineID, 4) << "a negative line falls back to the hotspot's own";
  EXPECT_EQ(hotspot.GetFullLabel(0), "Desk again");

  // The look button takes its word from the icon named here, a use button from its own iconID, and
  // the unhandled button has none. These labels carry their prefix although addHotspotPrefix is
  // not turned on, which is why the hotspot's own label above is the bare name.
  cursor.lookCursor_ID = 0;
  EXPECT_EQ(hotspot.lookButton.GetFullLabel(&hotspot, 0), "Examine Desk again");
  EXPECT_EQ(hotspot.useButtons[0].GetFullLabel(&hotspot, 0), "Push Desk again");
  EXPECT_EQ(hotspot.unhandledUseButton.GetFullLabel(&hotspot, 0), "Desk again");
  EXPECT_EQ(hotspot.lookButton.GetFullLabel(nullptr, 0), "");
}

// Right-to-left text: the label stays in logical order (prefix, then name); the text layout draws it from
// the right.
TEST_F(HotspotTest, RightToLeftLabelsKeepLogicalOrder) {
  cursor.addHotspotPrefix = true;
  cursor.cursorIcons[2].label = "השתמש";
  Hotspot& hotspot = Make("Desk", {Use(2)});
  hotspot.SetName("שולחן", -1);
  EXPECT_EQ(hotspot.GetFullLabel(0), "השתמש שולחן");
  // An empty part leaves no stray space at either end. With false as the last argument the two
  // parts run together.
  EXPECT_EQ(LanguageText::CombineLanguageString("", "b", true), "b");
  EXPECT_EQ(LanguageText::CombineLanguageString("a", "", true), "a");
  EXPECT_EQ(LanguageText::CombineLanguageString("a", "b", false), "ab");
}

// Being on is held in two places, the manual flag and the object's layer. The distance and
// unhandled checks change the layer alone, and they must respect the flag, or a hotspot that was
// turned off would come back by itself.
TEST_F(HotspotTest, TurningOffAndOnMovesBetweenLayersAndKeepsTheFlag) {
  Hotspot& hotspot = Make("Desk", {Use(1)});
  const int on = Layer("Default"), off = Layer("Ignore Raycast"), distant = Layer("DistantHotspot");
  hotspot.TurnOff();
  EXPECT_EQ(LayerOf(hotspot), off);
  EXPECT_FALSE(hotspot.IsOn());
  EXPECT_FALSE(hotspot.GetIsOnFlag());
  // Turned off, it stays off whatever the distance or unhandled checks do.
  hotspot.PlaceOnHotspotLayer();
  hotspot.PlaceOnDistantLayer();
  EXPECT_FALSE(hotspot.UpdateUnhandledVisibility());
  EXPECT_EQ(LayerOf(hotspot), off);
  hotspot.TurnOn();
  EXPECT_EQ(LayerOf(hotspot), on);
  EXPECT_TRUE(hotspot.IsOn());
  // No cursor icon selected: an unhandled hotspot moves to the distant layer and back only from there.
  EXPECT_FALSE(hotspot.UpdateUnhandledVisibility());
  EXPECT_EQ(LayerOf(hotspot), distant);
  // The distant layer still counts as on, since IsOn follows the flag.
  EXPECT_TRUE(hotspot.IsOn());
  // Turned off without the manual flag (a camera limit), IsOn stays true.
  hotspot.TurnOn();
  // With false the flag is left alone, so IsOn says nothing about which layer the object is on.
  // Code that needs the layer has to ask for it.
  hotspot.TurnOff(false);
  EXPECT_EQ(LayerOf(hotspot), off);
  EXPECT_TRUE(hotspot.IsOn());
}

// The names are strings looked up at run time, so renaming either method would still compile and
// fail here. TurnOff called this way clears the flag, as a plain call without arguments does.
TEST_F(HotspotTest, TurnOnAndTurnOffAreCallableByName) {
  Hotspot& hotspot = Make("Desk", {Use(1)});
  auto& types = Platform::Runtime::Current().Types();
  EXPECT_TRUE(types.Call(hotspot, "TurnOff"));
  EXPECT_FALSE(hotspot.IsOn());
  EXPECT_TRUE(types.Call(hotspot, "TurnOn"));
  EXPECT_TRUE(hotspot.IsOn());
}

// The move happens when the hotspot wakes, so each row fills in the old button while the object is
// inactive and then activates it. The table lists which fields count as a modification.
TEST_F(HotspotTest, TheOldUseButtonMovesIntoTheListWhenModified) {
  struct Case {
    const char* what;
    // Lambdas that capture nothing convert to a plain function pointer, so each row can carry its
    // own change.
    void (*modify)(Button&);
    bool migrates;
  };
  const Case cases[] = {
      {"unmodified", [](Button&) {}, false},
      {"an asset", [](Button& b) { b.assetFile = "actionlists/UseDesk"; }, true},
      {"a function name", [](Button& b) { b.customScriptFunction = "Open"; }, true},
      {"disabled", [](Button& b) { b.isDisabled = true; }, true},
      {"a player action", [](Button& b) { b.playerAction = PlayerAction::WalkTo; }, true},
      {"set proximity", [](Button& b) { b.setProximity = true; }, true},
      {"another proximity", [](Button& b) { b.proximity = 2.f; }, true},
      {"face after", [](Button& b) { b.faceAfter = true; }, true},
      {"blocking", [](Button& b) { b.isBlocking = true; }, true},
      {"only the item mode", [](Button& b) { b.selectItemMode = SelectItemMode::Give; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Platform::LogCapture log;
    Object& object = world.engine.GetWorld().CreateObject("Old");
    // Must come before the component is added; on an active object the check could run before the
    // row's change is made.
    object.SetActive(false);
    auto* hotspot = object.AddComponent<Hotspot>();
    c.modify(hotspot->useButton);
    // Set in every row, the unmodified one included, so an icon alone does not count as a
    // modification. It also marks the button, to be recognised in the list afterwards.
    hotspot->useButton.iconID = 3;
    object.SetActive(true);
    EXPECT_EQ(hotspot->useButtons.size(), c.migrates ? 1u : 0u);
    EXPECT_EQ(hotspot->provideUseInteraction, c.migrates);
    if (c.migrates) {
      EXPECT_EQ(hotspot->useButtons[0].iconID, 3);
      EXPECT_EQ(hotspot->useButtons[0].selectItemMode, SelectItemMode::Use);
      // The old button is reset once it has moved, so it would not qualify for a second move and
      // end up in the list twice.
      EXPECT_FALSE(hotspot->useButton.IsButtonModified());
      EXPECT_TRUE(log.Contains(LogLevel::Info,
                               "Hotspot 'Old' has been temporarily upgraded - please view its "
                               "Inspector when the game ends and save the scene."))
          << log.Joined();
    }
  }
}

// The manual flag matters in the two ViaScriptOnly rows. Always and Never both run with it off and
// still give 1 and 0.
TEST_F(HotspotTest, IconAlphaPerDisplayMode) {
  Hotspot& hotspot = Make("Desk", {Use(1)});
  struct Case {
    HotspotIconDisplay display;
    bool manual;
    float expected;
  };
  const Case cases[] = {
      {HotspotIconDisplay::Always, false, 1.f},
      {HotspotIconDisplay::Never, false, 0.f},
      {HotspotIconDisplay::ViaScriptOnly, true, 1.f},
      {HotspotIconDisplay::ViaScriptOnly, false, 0.f},
  };
  // Without a camera the icon is never drawn.
  EXPECT_FALSE(hotspot.UpdateIcon());
  Object& cameraObject = world.engine.GetWorld().CreateObject("MainCamera");
  // The tag is set along with the camera, because the icon's update needs a main camera to be
  // found.
  cameraObject.SetTag("MainCamera");
  cameraObject.AddComponent<Platform::Camera>();
  for (const Case& c : cases) {
    world.settings.hotspotIconDisplay = c.display;
    hotspot.SetIconVisibility(c.manual, 0.f);
    EXPECT_TRUE(hotspot.UpdateIcon());
    EXPECT_FLOAT_EQ(hotspot.GetIconAlpha(), c.expected);
  }
  // Flashing or highlighting icons need a highlight: a warning, and the alpha stays.
  world.settings.hotspotIconDisplay = HotspotIconDisplay::OnlyWhenHighlighting;
  {
    Platform::LogCapture log;
    hotspot.UpdateIcon();
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Cannot display correct Hotspot Icon alpha on Desk because it "
                             "has no associated Highlight object."));
  }
  auto* glow = hotspot.GetObject().AddComponent<Highlight>();
  hotspot.highlight = glow;
  glow->HighlightOnInstant();
  hotspot.UpdateIcon();
  // A highlight rests at 1, so the icon's alpha is what lies above that: a maximum of 2 would give
  // an alpha of 1.
  EXPECT_FLOAT_EQ(hotspot.GetIconAlpha(), glow->maxHighlight - 1.f);
  // Off, or outside gameplay: nothing.
  hotspot.TurnOff();
  EXPECT_FALSE(hotspot.UpdateIcon());
  EXPECT_FLOAT_EQ(hotspot.GetIconAlpha(), 0.f);
}

TEST_F(HotspotTest, ProximityOutsideGameplayLeavesTheHighlightAtRest) {
  Hotspot& hotspot = Make("Desk", {Use(1)});
  auto* glow = hotspot.GetObject().AddComponent<Highlight>();
  hotspot.highlight = glow;
  hotspot.SetProximity(false);
  EXPECT_FLOAT_EQ(glow->GetMinHighlight(), 1.f);
}

// The screen icon keeps its collider and texture from frame to frame; a collider replaced or a texture
// changed in the settings is what the next frame draws.
TEST_F(HotspotTest, TheScreenIconFollowsAReplacedColliderAndAChangedTexture) {
  Platform::LogCapture log;  // the icon files do not exist: each draws as a placeholder
  ASSERT_TRUE(world.engine.Open());
  Platform::World& scene = world.engine.GetWorld();
  Object& cameraObject = scene.CreateObject("MainCamera");
  cameraObject.SetTag("MainCamera");
  auto* camera = cameraObject.AddComponent<Platform::Camera>();
  world.settings.hotspotIconDisplay = HotspotIconDisplay::Always;
  world.settings.hotspotIconTexture = "icons/first.png";
  Hotspot& hotspot = Make("Desk", {Use(1)});
  // The object is left at its default place, so the collider's offset alone decides where the icon
  // is drawn.
  hotspot.GetObject().AddComponent<Platform::BoxCollider2D>()->SetOffset({-1.f, 0.f});
  // The cast is unchecked: it holds as long as this world runs on the recording backend, and the
  // engine must be open first.
  const auto& backend = static_cast<const Platform::RecordingBackend&>(*world.engine.Backend());
  // Gives -1 when the texture was not drawn, which fails the comparison with a place on the screen
  // instead of crashing on null.
  auto iconCentreX = [&](const char* texture) {
    const Platform::DrawEntry* icon = backend.FindByTexture(texture);
    return icon ? icon->dest.x + icon->dest.width / 2.f : -1.f;
  };
  // Projects through the scene's own camera, so the expected place follows the screen size and the
  // camera's defaults.
  auto expectedX = [&](float worldX) {
    return camera->WorldToScreenPoint({worldX, 0.f, 0.f}, world.engine.ScreenSize()).x;
  };

  world.RunFrames(2);
  EXPECT_NEAR(iconCentreX("icons/first.png"), expectedX(-1.f), 0.5f);

  // The run's settings, which scripts change.
  KickStarter::settingsManagerForRun()->hotspotIconTexture = "icons/second.png";
  // Fetched before the replacement is added, while it is the sole collider. Destruction waits for
  // the end of the frame, so for one frame the object has both.
  auto* old = hotspot.GetComponent<Platform::BoxCollider2D>();
  scene.Destroy(*old);
  hotspot.GetObject().AddComponent<Platform::BoxCollider2D>()->SetOffset({1.5f, 0.f});
  world.RunFrame();
  EXPECT_NEAR(iconCentreX("icons/second.png"), expectedX(-1.f), 0.5f)
      << "a collider destroyed stays until the frame ends, and so does the icon's place";
  world.RunFrame();
  // The first texture was drawn in earlier frames and is not found now, so the backend's record
  // does not pile up from frame to frame.
  EXPECT_EQ(backend.FindByTexture("icons/first.png"), nullptr);
  EXPECT_NEAR(iconCentreX("icons/second.png"), expectedX(1.5f), 0.5f);
}

}  // namespace
}  // namespace PX
