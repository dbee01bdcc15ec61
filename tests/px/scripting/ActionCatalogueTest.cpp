/*
 * Holds the catalogue of action kinds against a table written out by hand, so that a kind dropped,
 * renamed or moved fails here until the table follows. The tests compare ActionCatalogue::All() by
 * index with kPromisedKinds and by category with kPromisedCategories, then check lookup, titles,
 * endings and the tab-separated listing. The last two join the catalogue to the rest of the
 * program: to the numbers of the category enum and, in both directions, to the type registry,
 * where an action is made from each row and compared with it.
 */
#include "px/scripting/ActionCatalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/GameTypes.h"
#include "platform/base/Runtime.h"
#include "platform/world/TypeRegistry.h"
#include "px/scripting/Action.h"
#include "px/scripting/ActionCategory.h"
#include "px/scripting/ActionCheck.h"
#include "px/scripting/ActionCheckMultiple.h"

namespace PX {
namespace {

// One mark per row in place of two flags, so that a kind cannot be promised as both a check and a
// choice. kOne means neither of them, not always one ending: ActionParallel is kOne and has two.
enum Mark { kOne, kCheck, kChoice };

// One expected row. The category is kept as text and compared with the name of the enum value, so
// a renamed category fails as well as a kind moved to another one. The views point at string
// literals, which last for the whole run.
struct Row {
  std::string_view className;
  std::string_view category;
  std::string_view title;
  Mark mark;
};

// The catalogue as designers were promised it: every kind by category, in the categories' order, with its
// title and whether it is a check (pass and fail endings) or a choice (several endings).
const std::vector<Row> kPromisedKinds = {
    // ActionList (9)
    {"ActionCheckActionList", "ActionList", "Check running", kCheck},
    {"ActionComment", "ActionList", "Comment", kOne},
    {"ActionParallel", "ActionList", "Run in parallel", kOne},
    {"ActionParamCheck", "ActionList", "Check parameter", kCheck},
    {"ActionParamSet", "ActionList", "Set parameter", kOne},
    {"ActionPauseActionList", "ActionList", "Pause or resume", kOne},
    {"ActionRunActionList", "ActionList", "Run", kOne},
    {"ActionStopActionList", "ActionList", "Kill", kOne},
    {"ActionWaitMultiple", "ActionList", "Wait for preceding", kOne},
    // Camera (6)
    {"ActionCamera", "Camera", "Switch", kOne},
    {"ActionCameraCrossfade", "Camera", "Crossfade", kOne},
    {"ActionCameraShake", "Camera", "Shake", kOne},
    {"ActionCameraSplit", "Camera", "Split-screen", kOne},
    {"ActionCameraTP", "Camera", "Rotate third-person", kOne},
    {"ActionFade", "Camera", "Fade", kOne},
    // Character (10)
    {"ActionCharAnim", "Character", "Animate", kOne},
    {"ActionCharFace", "Character", "Face object", kOne},
    {"ActionCharFaceDirection", "Character", "Face direction", kOne},
    {"ActionCharFollow", "Character", "NPC follow", kOne},
    {"ActionCharHold", "Character", "Hold object", kOne},
    {"ActionCharMove", "Character", "Move along path", kOne},
    {"ActionCharPathFind", "Character", "Move to point", kOne},
    {"ActionCharPortrait", "Character", "Switch Portrait", kOne},
    {"ActionCharRename", "Character", "Rename", kOne},
    {"ActionCharRender", "Character", "Change rendering", kOne},
    // Container (3)
    {"ActionContainerCheck", "Container", "Check", kCheck},
    {"ActionContainerOpen", "Container", "Open", kOne},
    {"ActionContainerSet", "Container", "Add or remove", kOne},
    // Dialogue (7)
    {"ActionCheckConversationExhausted", "Dialogue", "Check Conv exhausted", kCheck},
    {"ActionConversation", "Dialogue", "Start conversation", kChoice},
    {"ActionDialogOption", "Dialogue", "Toggle option", kOne},
    {"ActionDialogOptionRename", "Dialogue", "Rename option", kOne},
    {"ActionSpeech", "Dialogue", "Play speech", kOne},
    {"ActionSpeechStop", "Dialogue", "Stop speech", kOne},
    {"ActionSpeechWait", "Dialogue", "Wait for speech", kOne},
    // Document (3)
    {"ActionDocumentCheck", "Document", "Check", kCheck},
    {"ActionDocumentCollection", "Document", "Add or remove", kOne},
    {"ActionDocumentOpen", "Document", "Open", kOne},
    // Engine (7)
    {"ActionEndGame", "Engine", "End game", kOne},
    {"ActionMovie", "Engine", "Play movie clip", kOne},
    {"ActionPause", "Engine", "Wait", kOne},
    {"ActionPlatformCheck", "Engine", "Check platform", kCheck},
    {"ActionSystemLock", "Engine", "Manage systems", kOne},
    {"ActionSequencer", "Engine", "Control sequence", kOne},  // the table leaves it untitled
    {"ActionTimescale", "Engine", "Change timescale", kOne},
    // Hotspot (4)
    {"ActionHotspotEnable", "Hotspot", "Enable or disable", kOne},
    {"ActionInteraction", "Hotspot", "Change interaction", kOne},
    {"ActionInteractionCheck", "Hotspot", "Check interaction enabled", kCheck},
    {"ActionRename", "Hotspot", "Rename", kOne},
    // Input (3)
    {"ActionInputActive", "Input", "Toggle active", kOne},
    {"ActionInputCheck", "Input", "Check", kCheck},
    {"ActionQTE", "Input", "QTE", kCheck},
    // Inventory (6)
    {"ActionInvProperty", "Inventory", "Property to Variable", kOne},
    {"ActionInventoryCheck", "Inventory", "Check", kCheck},
    {"ActionInventoryCheckSelected", "Inventory", "Check selected", kCheck},
    {"ActionInventoryCrafting", "Inventory", "Crafting", kOne},
    {"ActionInventorySelect", "Inventory", "Select", kOne},
    {"ActionInventorySet", "Inventory", "Add or remove", kOne},
    // Menu (6)
    {"ActionMenuCheck", "Menu", "Check state", kCheck},
    {"ActionMenuJournal", "Menu", "Set Journal page", kOne},
    {"ActionMenuSelect", "Menu", "Select element", kOne},
    {"ActionMenuSetInputBox", "Menu", "Set Input box text", kOne},
    {"ActionMenuSlotCheck", "Menu", "Check num slots", kCheck},
    {"ActionMenuState", "Menu", "Change state", kOne},
    // Moveable (3)
    {"ActionMoveableCheck", "Moveable", "Check held by player", kCheck},
    {"ActionTrackCheck", "Moveable", "Check track position", kCheck},
    {"ActionTrackSet", "Moveable", "Set track position", kOne},
    // Object (17)
    {"ActionAnim", "Object", "Animate", kOne},
    {"ActionBlendShape", "Object", "Blend shape", kOne},
    {"ActionChangeMaterial", "Object", "Change material", kOne},
    {"ActionEvent", "Object", "Call event", kOne},
    {"ActionHighlight", "Object", "Highlight", kOne},
    {"ActionInstantiate", "Object", "Add or remove", kOne},
    {"ActionObjectCheck", "Object", "Check presence", kCheck},
    {"ActionParent", "Object", "Set parent", kOne},
    {"ActionSendMessage", "Object", "Send message", kOne},
    {"ActionSpriteFade", "Object", "Fade sprite", kOne},
    {"ActionTagCheck", "Object", "Check tag", kCheck},
    {"ActionTeleport", "Object", "Teleport", kOne},
    {"ActionTintMap", "Object", "Change Tint map", kOne},
    {"ActionTransform", "Object", "Transform", kOne},
    {"ActionTransformRecord", "Object", "Record transform", kOne},
    {"ActionVisible", "Object", "Visibility", kOne},
    {"ActionVisibleCheck", "Object", "Check visibility", kCheck},
    // Objective (3)
    {"ActionObjectiveCheck", "Objective", "Check state", kChoice},
    {"ActionObjectiveCheckType", "Objective", "Check state type", kChoice},
    {"ActionObjectiveSet", "Objective", "Set state", kOne},
    // Player (4)
    {"ActionPlayerCheck", "Player", "Check", kCheck},
    {"ActionPlayerLock", "Player", "Constrain", kOne},
    {"ActionPlayerSwitch", "Player", "Switch", kOne},
    {"ActionPlayerTeleportInactive", "Player", "Teleport inactive", kOne},
    // Save (5)
    {"ActionManageProfiles", "Save", "Manage profiles", kOne},
    {"ActionManageSaves", "Save", "Manage saves", kOne},
    {"ActionOptionSet", "Save", "Set Option", kOne},
    {"ActionSaveCheck", "Save", "Check", kCheck},
    {"ActionSaveHandle", "Save", "Save or load", kOne},
    // Scene (6)
    {"ActionNavMesh", "Scene", "Change setting", kOne},
    {"ActionScene", "Scene", "Switch", kOne},
    {"ActionSceneAdd", "Scene", "Add or remove", kOne},
    {"ActionSceneCheck", "Scene", "Check", kCheck},
    {"ActionSceneCheckAttribute", "Scene", "Check attribute", kCheck},
    {"ActionSceneSwitchPrevious", "Scene", "Switch previous", kOne},
    // Sound (7)
    {"ActionAmbience", "Sound", "Play ambience", kOne},
    {"ActionFootstepSounds", "Sound", "Change footsteps", kOne},
    {"ActionMixerSnapshot", "Sound", "Set Mixer snapshot", kOne},
    {"ActionMusic", "Sound", "Play music", kOne},
    {"ActionSound", "Sound", "Play", kOne},
    {"ActionSoundShot", "Sound", "Play one-shot", kOne},
    {"ActionVolume", "Sound", "Change volume", kOne},
    // ThirdParty (2)
    {"ActionCinemaDirector", "ThirdParty", "Cinema Director", kOne},
    {"ActionPlayMaker", "ThirdParty", "PlayMaker", kOne},
    // Variable (7)
    {"ActionRandomCheck", "Variable", "Check random number", kChoice},
    {"ActionVarCheck", "Variable", "Check", kCheck},
    {"ActionVarCopy", "Variable", "Copy", kOne},
    {"ActionVarPopup", "Variable", "Pop Up switch", kChoice},
    {"ActionVarPreset", "Variable", "Assign preset", kOne},
    {"ActionVarSequence", "Variable", "Run sequence", kChoice},
    {"ActionVarSet", "Variable", "Set", kOne},
    // Custom (5)
    {"ActionCheckLanguage", "Custom", "Check Language", kCheck},
    {"ActionCheckMultipleTemplate", "Custom", "Check multiple template", kChoice},
    {"ActionCheckTemplate", "Custom", "Check template", kCheck},
    {"ActionTemplate", "Custom", "Template", kOne},
    {"ActionUnlockAchievement", "Custom", "Unlock Steam Achievement", kOne},
};

// The categories in the order of their numbers, with how many kinds each holds.
const std::vector<std::pair<std::string_view, int>> kPromisedCategories = {
    {"ActionList", 9}, {"Camera", 6},   {"Character", 10}, {"Container", 3},  {"Dialogue", 7},
    {"Document", 3},   {"Engine", 7},   {"Hotspot", 4},    {"Input", 3},      {"Inventory", 6},
    {"Menu", 6},       {"Moveable", 3}, {"Object", 17},    {"Objective", 3},  {"Player", 4},
    {"Save", 5},       {"Scene", 6},    {"Sound", 7},      {"ThirdParty", 2}, {"Variable", 7},
    {"Custom", 5},
};

// Compares the two lists by index, so a kind in the wrong place fails even if its own data is
// right. A new kind needs its row at the same position in kPromisedKinds, a new total here and a
// new count in kPromisedCategories.
TEST(ActionCatalogueTest, HoldsEveryPromisedKindInOrder) {
  const auto all = ActionCatalogue::All();
  // The total is written out as well as taken from the table: the counts by category, 9 + 6 + 10
  // and so on down to the 5 custom kinds, add up to 123.
  ASSERT_EQ(all.size(), 123u);
  // Fatal when it fails, because the loop uses the catalogue's index on the table and would read
  // past the end of a shorter one.
  ASSERT_EQ(all.size(), kPromisedKinds.size());
  for (std::size_t i = 0; i < all.size(); ++i) {
    const Row& row = kPromisedKinds[i];
    const ActionKindInfo& info = all[i];
    // Names the row in each failure message; without it a failed flag would print only true and
    // false.
    SCOPED_TRACE(std::string(row.className));
    EXPECT_EQ(info.className, row.className);
    EXPECT_EQ(Platform::EnumName(info.category), row.category);
    EXPECT_EQ(info.title, row.title);
    // Each flag is compared with the mark in both directions: a missing flag fails, and so does
    // one set on a kind that should not have it.
    EXPECT_EQ(info.isCheck, row.mark == kCheck);
    EXPECT_EQ(info.isChoice, row.mark == kChoice);
    // Compares addresses, not contents: Find must return the very element that All lists, and so
    // must not stop at another row of the same name.
    EXPECT_EQ(ActionCatalogue::Find(row.className), &info);
  }
}

// Ties the number of endings to the flags: two for checks and choices, two for ActionParallel, one
// for all other kinds. ActionParallel is singled out by name because neither flag is set for it.
TEST(ActionCatalogueTest, EndingsFollowTheKindOfAction) {
  for (const ActionKindInfo& info : ActionCatalogue::All()) {
    SCOPED_TRACE(std::string(info.className));
    // The two marks exclude each other; the table relies on this, having one mark for each row.
    EXPECT_FALSE(info.isCheck && info.isChoice);
    if (info.isCheck || info.isChoice) {
      EXPECT_EQ(info.endings, 2);  // a choice starts with two; designers add more
    } else if (info.className == "ActionParallel") {
      EXPECT_EQ(info.endings, 2);  // one ending per branch, all followed at once
    } else {
      EXPECT_EQ(info.endings, 1);
    }
  }
}

// Counts the kinds by walking the catalogue once and grouping neighbours, so the order of the
// categories and their unbroken runs are checked along with the numbers.
TEST(ActionCatalogueTest, CategoriesComeInTheirOrderWithTheirCounts) {
  std::vector<std::pair<std::string_view, int>> runs;
  for (const ActionKindInfo& info : ActionCatalogue::All()) {
    const std::string_view category = Platform::EnumName(info.category);
    // A new entry begins whenever the category differs from the one before. Nine ActionList kinds
    // in a row give one entry of 9; a stray tenth after Camera would open a second ActionList
    // entry, and the comparison below would fail.
    if (runs.empty() || runs.back().first != category) runs.emplace_back(category, 0);
    ++runs.back().second;
  }
  EXPECT_EQ(runs, kPromisedCategories);
}

TEST(ActionCatalogueTest, ClassNamesAreUniqueAndFoundOnlyExactly) {
  // A set keeps one copy of equal names, so its size falls below the catalogue's as soon as a name
  // is used twice.
  std::set<std::string_view> names;
  for (const ActionKindInfo& info : ActionCatalogue::All()) names.insert(info.className);
  EXPECT_EQ(names.size(), ActionCatalogue::All().size());

  ASSERT_NE(ActionCatalogue::Find("ActionVarSet"), nullptr);
  EXPECT_EQ(ActionCatalogue::Find("ActionVarSet")->title, "Set");
  // Near misses of a real name: nothing at all, other case, one letter short, a trailing space, a
  // namespace in front and the prefix the names share. None may be found, so lookup must neither
  // trim, fold case nor match by prefix.
  for (std::string_view unknown :
       {"", "actionvarset", "ActionVarSe", "ActionVarSet ", "PX::ActionVarSet", "Action"})
    EXPECT_EQ(ActionCatalogue::Find(unknown), nullptr) << "'" << unknown << "'";
}

TEST(ActionCatalogueTest, FullTitleIsCategoryThenTitle) {
  struct Case {
    std::string_view className;
    std::string_view label;
  };
  // Samples with a plain title, a title of several words and a custom kind; the label is the
  // category, a colon and a space, then the title with its capitals kept as they are.
  const std::vector<Case> cases = {
      {"ActionVarCheck", "Variable: Check"},
      {"ActionPause", "Engine: Wait"},
      {"ActionSequencer", "Engine: Control sequence"},
      {"ActionCheckLanguage", "Custom: Check Language"},  // custom kinds sort last only in tools' lists
      {"ActionCharPortrait", "Character: Switch Portrait"},
  };
  for (const Case& c : cases) {
    const ActionKindInfo* info = ActionCatalogue::Find(c.className);
    // Fatal because the next line dereferences the pointer; the class name tells which case
    // failed.
    ASSERT_NE(info, nullptr) << c.className;
    EXPECT_EQ(ActionCatalogue::FullTitle(*info), c.label);
  }
}

// Checks that no kind lacks a title or a description and that no text holds a tab or a line break.
TEST(ActionCatalogueTest, EveryKindIsDescribedInTextThatFitsOneLine) {
  for (const ActionKindInfo& info : ActionCatalogue::All()) {
    SCOPED_TRACE(std::string(info.className));
    EXPECT_FALSE(info.title.empty());
    EXPECT_FALSE(info.description.empty());
    // DesignerListing parts its columns with tabs and its kinds with line breaks, so either
    // character in a class name or title would shift a column or split a row. The description is
    // held to the same rule though it is not a column there.
    for (std::string_view text : {info.className, info.title, info.description})
      EXPECT_EQ(text.find_first_of("\t\n"), std::string_view::npos) << text;
  }
  EXPECT_EQ(ActionCatalogue::Find("ActionCheckLanguage")->description,
            "Checks which language is currently set.");
}

// Rebuilds each line of the listing from the catalogue and compares it whole, then compares a few
// lines with fixed text.
TEST(ActionCatalogueTest, DesignerListingHasOneTabSeparatedLinePerKind) {
  const std::string listing = ActionCatalogue::DesignerListing();
  // Fatal when empty, since back() on an empty string is undefined.
  ASSERT_FALSE(listing.empty());
  EXPECT_EQ(listing.back(), '\n');

  std::vector<std::string> lines;
  std::istringstream in(listing);
  // The final line break ends the last line and getline makes no empty line after it, so the
  // number of lines equals the number of kinds.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  const auto all = ActionCatalogue::All();
  // Keeps lines[i] in range in the loop below.
  ASSERT_EQ(lines.size(), all.size());

  for (std::size_t i = 0; i < all.size(); ++i) {
    const ActionKindInfo& info = all[i];
    // Class name, category and title with a tab between them; a plain kind such as ActionPause
    // ends there, with no trailing tab.
    std::string expected = std::string(info.className) + "\t" +
                           std::string(Platform::EnumName(info.category)) + "\t" + std::string(info.title);
    // Only a check or a choice has a fourth column. At most one of these two applies to a row, as
    // the flags exclude each other.
    if (info.isCheck) expected += "\tcheck";
    if (info.isChoice) expected += "\tchoice";
    // ActionParallel does not have the isChoice flag, yet its line is marked as a choice, so the
    // mark in the listing cannot be read back as that flag.
    if (info.className == "ActionParallel") expected += "\tchoice";
    EXPECT_EQ(lines[i], expected);
  }
  // Written out in full, these lines also catch a mistake that the loop would miss because it
  // takes its expected text from the same catalogue.
  EXPECT_EQ(lines.front(), "ActionCheckActionList\tActionList\tCheck running\tcheck");
  EXPECT_EQ(lines.back(), "ActionUnlockAchievement\tCustom\tUnlock Steam Achievement");
  // The line breaks on both sides pin down the whole line: a mark after the title or text before
  // the name would not match.
  EXPECT_NE(listing.find("\nActionPause\tEngine\tWait\n"), std::string::npos);
  EXPECT_NE(listing.find("\nActionRandomCheck\tVariable\tCheck random number\tchoice\n"), std::string::npos);
}

}  // namespace
}  // namespace PX

namespace PX {
namespace {

// Compares the enum's numbers, where the test of the categories above goes by their names.
// Reordering the enum without reordering the catalogue fails here.
TEST(ActionCatalogueJoin, CategoriesComeInActionCategoryOrder) {
  // Starts below zero so that a first category numbered 0 passes.
  int previous = -1;
  for (const ActionKindInfo& info : ActionCatalogue::All()) {
    // Equal is allowed, since neighbours share a category; only a step back to a lower number
    // fails.
    EXPECT_GE(static_cast<int>(info.category), previous) << info.className;
    previous = static_cast<int>(info.category);
  }
}

// Every kind of the catalogue is registered and made with its row's category, title and endings, from the
// base its endings call for; and the registry knows no other action kind.
TEST(ActionCatalogueJoin, EveryKindIsRegisteredAsItsRow) {
  Platform::TypeRegistry& types = Platform::Runtime::Current().Types();
  // Create finds kinds by name, so the game's types must be in the registry before the loop.
  RegisterAllGameTypes(types);
  for (const ActionKindInfo& row : ActionCatalogue::All()) {
    SCOPED_TRACE(std::string(row.className));
    // Made from the catalogue's name with Action as the base asked for; a name that the registry
    // does not know as an action gives null, and the test stops there.
    std::unique_ptr<Platform::Reflected> made = types.Create(row.className, Action::StaticType());
    ASSERT_NE(made, nullptr);
    // The cast is unchecked and rests on Create having been asked for an Action.
    const auto& action = static_cast<const Action&>(*made);
    // The made object must also report the row's name itself, which catches a class registered
    // under the name of another.
    EXPECT_EQ(action.Type().name, row.className);
    EXPECT_EQ(action.CategoryAndTitle(), ActionCatalogue::FullTitle(row));
    EXPECT_EQ(action.description, row.description);
    // Read from a fresh action, before anyone adds endings, so a choice must begin with the two
    // that its row states.
    EXPECT_EQ(action.NumEndings(), row.endings);
    EXPECT_TRUE(action.isDisplayed);
    // The comparison works both ways: a row marked as a check must derive from ActionCheck, and a
    // kind deriving from it must be so marked. The next line does the same for choices, so
    // ActionParallel, with no flag, must derive from neither base.
    EXPECT_EQ(dynamic_cast<const ActionCheck*>(&action) != nullptr, row.isCheck);
    EXPECT_EQ(dynamic_cast<const ActionCheckMultiple*>(&action) != nullptr, row.isChoice);
  }
  // The other direction: the loop above finds rows without a class, this one finds classes without
  // a row.
  for (const Platform::TypeInfo* type : types.TypesDerivedFrom(Action::StaticType())) {
    // Abstract types cannot be made and MissingAction is no kind for designers to pick, so neither
    // needs a row.
    if (type->IsAbstract() || type->name == "MissingAction") continue;
    EXPECT_NE(ActionCatalogue::Find(type->name), nullptr) << type->name << " is not in the catalogue";
  }
}

}  // namespace
}  // namespace PX
