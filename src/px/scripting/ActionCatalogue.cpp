/*
 * Keeps one constant row of data per kind of action and answers questions about the kinds from it.
 * Action::DescribeKind() looks a kind up by class name and copies its category, title, description
 * and number of endings, so editing a row changes what every new action of that kind reports. A
 * second table names the kinds that do nothing yet; it is linked to the first only by the spelling
 * of the class names. For a name that has no row, Suggest() looks for the likeliest one by title
 * and by spelling. The tables never change, so pointers and spans into them stay valid for the
 * whole run.
 */
#include "px/scripting/ActionCatalogue.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/base/NearestName.h"

namespace PX {
namespace {

// A kind with one ending.
constexpr ActionKindInfo Kind(std::string_view className, ActionCategory category, std::string_view title,
                              std::string_view description) {
  // The last three values are the number of endings, the check flag and the choice flag. With one
  // ending and neither flag, EndingsMark() gives an empty mark, so the kind's line in the listing
  // ends after its title.
  return {className, category, title, description, 1, false, false};
}

// A yes/no test: a pass ending and a fail ending.
constexpr ActionKindInfo Check(std::string_view className, ActionCategory category, std::string_view title,
                               std::string_view description) {
  // DescribeKind() copies the 2 into numSockets, and Action::HasSeveralEndings() is true from two
  // upwards, so a skipped action of this kind counts as a check. The flag matters as well: without
  // it, EndingsMark() would see two endings and answer "choice".
  return {className, category, title, description, 2, true, false};
}

// A choice: a new one starts with two endings; designers add one per further outcome.
constexpr ActionKindInfo Choice(std::string_view className, ActionCategory category, std::string_view title,
                                std::string_view description) {
  // The 2 is only what a new action starts with. The row is constant, so endings that designers
  // add to one action never show here, and the number of endings of an actual action has to be
  // asked of that action.
  return {className, category, title, description, 2, false, true};
}

// Runs every ending at once; a new one starts with two branches.
constexpr ActionKindInfo Branches(std::string_view className, ActionCategory category, std::string_view title,
                                  std::string_view description) {
  // Both flags stay false although there are two endings, so code that reads isChoice can tell
  // this kind from a real choice. EndingsMark() still marks it "choice", because it also looks at
  // the number of endings.
  return {className, category, title, description, 2, false, false};
}

// The class name is the key: it must be spelled exactly as the kind passes it to DescribeKind(),
// or that call logs an error and fills in nothing. A class name entered twice would hide the later
// row, since Find() stops at the first. Titles may repeat, and "Check" does in several categories;
// Suggest() then names the row that stands first, so moving rows can change its answer. Row order
// is also the order of All() and of the designers' listing. The array takes its size from the
// rows, so adding one needs no count to be updated.
constexpr std::array kKinds = {
    // ActionList
    Check("ActionCheckActionList", ActionCategory::ActionList, "Check running",
          "Tests whether another action list or action-list asset is running."),
    Kind("ActionComment", ActionCategory::ActionList, "Comment",
         "A note for whoever reads the list; it can also write its text to the log when it runs."),
    Branches("ActionParallel", ActionCategory::ActionList, "Run in parallel",
             "Carries on along several branches at once, one per ending."),
    Check("ActionParamCheck", ActionCategory::ActionList, "Check parameter",
          "Compares one of the list's parameters with a value or with another parameter."),
    Kind("ActionParamSet", ActionCategory::ActionList, "Set parameter",
         "Gives one of a list's parameters a new value, or copies another parameter's."),
    Kind("ActionPauseActionList", ActionCategory::ActionList, "Pause or resume",
         "Pauses a running action list or asset, or resumes a paused one."),
    Kind("ActionRunActionList", ActionCategory::ActionList, "Run",
         "Runs another action list or action-list asset, from its start or a chosen action, with parameter "
         "values if it takes any."),
    Kind("ActionStopActionList", ActionCategory::ActionList, "Kill",
         "Stops a running action list or action-list asset."),
    Kind("ActionWaitMultiple", ActionCategory::ActionList, "Wait for preceding",
         "Joins parallel branches: the list carries on once, after every branch leading here has arrived."),

    // Camera
    Kind("ActionCamera", ActionCategory::Camera, "Switch",
         "Makes another camera the active one, cutting or blending to it."),
    Kind("ActionCameraCrossfade", ActionCategory::Camera, "Crossfade",
         "Cross-fades from the current view to another camera."),
    Kind("ActionCameraShake", ActionCategory::Camera, "Shake",
         "Shakes the view with a chosen strength for a while."),
    Kind("ActionCameraSplit", ActionCategory::Camera, "Split-screen",
         "Shows two cameras at once, side by side or one above the other, or ends the split."),
    Kind("ActionCameraTP", ActionCategory::Camera, "Rotate third-person",
         "Turns a third-person camera to a chosen angle."),
    Kind("ActionFade", ActionCategory::Camera, "Fade", "Fades the screen out to a colour, or back in."),

    // Character
    Kind("ActionCharAnim", ActionCategory::Character, "Animate",
         "Plays an animation on a character, or changes its standing, walking or talking animation."),
    Kind("ActionCharFace", ActionCategory::Character, "Face object",
         "Turns a character to face an object or another character."),
    Kind("ActionCharFaceDirection", ActionCategory::Character, "Face direction",
         "Turns a character to face a direction."),
    Kind("ActionCharFollow", ActionCategory::Character, "NPC follow",
         "Makes a non-player character follow another character, or stop following."),
    Kind("ActionCharHold", ActionCategory::Character, "Hold object", "Puts an object in a character's hand."),
    Kind("ActionCharMove", ActionCategory::Character, "Move along path",
         "Sends a character along a path of points, or stops it where it is."),
    Kind("ActionCharPathFind", ActionCategory::Character, "Move to point",
         "Walks or runs a character to a marker, finding a way across the walkable area."),
    Kind("ActionCharPortrait", ActionCategory::Character, "Switch Portrait",
         "Changes the portrait shown beside a character's lines."),
    Kind("ActionCharRename", ActionCategory::Character, "Rename",
         "Changes the name shown for a character in subtitles."),
    Kind("ActionCharRender", ActionCategory::Character, "Change rendering",
         "Changes how a character is drawn: its sorting, its scale and whether the tint map colours it."),

    // Container
    Check("ActionContainerCheck", ActionCategory::Container, "Check",
          "Tests whether a container holds an item."),
    Kind("ActionContainerOpen", ActionCategory::Container, "Open",
         "Opens a container, so the player can take items from it."),
    Kind("ActionContainerSet", ActionCategory::Container, "Add or remove",
         "Puts items into a container or takes them out."),

    // Dialogue
    Check("ActionCheckConversationExhausted", ActionCategory::Dialogue, "Check Conv exhausted",
          "Tests whether a conversation has no dialogue options left to choose."),
    Choice("ActionConversation", ActionCategory::Dialogue, "Start conversation",
           "Shows a conversation's dialogue options; when it overrides them, each option leads to its own "
           "ending."),
    Kind("ActionDialogOption", ActionCategory::Dialogue, "Toggle option",
         "Turns dialogue options of a conversation on or off."),
    Kind("ActionDialogOptionRename", ActionCategory::Dialogue, "Rename option",
         "Changes the text of a dialogue option."),
    Kind("ActionSpeech", ActionCategory::Dialogue, "Play speech",
         "A character, or the narrator, says a line, with subtitles and voice."),
    Kind("ActionSpeechStop", ActionCategory::Dialogue, "Stop speech", "Ends the lines being spoken now."),
    Kind("ActionSpeechWait", ActionCategory::Dialogue, "Wait for speech",
         "Waits until a character has finished speaking."),

    // Document
    Check("ActionDocumentCheck", ActionCategory::Document, "Check",
          "Tests whether the player has collected a document."),
    Kind("ActionDocumentCollection", ActionCategory::Document, "Add or remove",
         "Adds a document to the player's collection or removes it."),
    Kind("ActionDocumentOpen", ActionCategory::Document, "Open", "Opens a document for reading."),

    // Engine
    Kind("ActionEndGame", ActionCategory::Engine, "End game",
         "Quits the game, loads the autosave, starts the current scene afresh or restarts the whole game."),
    Kind("ActionMovie", ActionCategory::Engine, "Play movie clip",
         "Plays a movie clip, full screen or on an object."),
    Kind("ActionPause", ActionCategory::Engine, "Wait",
         "Waits a number of seconds before the list carries on."),
    Check("ActionPlatformCheck", ActionCategory::Engine, "Check platform",
          "Tests what the game runs on: a phone or tablet, a desktop computer, or a chosen platform."),
    Kind("ActionSystemLock", ActionCategory::Engine, "Manage systems",
         "Turns the game's systems (cursor, input, interaction, dragging, menus, movement, camera, triggers, "
         "player) on or off, and can change the movement method."),
    Kind("ActionSequencer", ActionCategory::Engine, "Control sequence",
         "Plays, pauses, resumes or stops a sequence of the engine's sequencer."),
    Kind("ActionTimescale", ActionCategory::Engine, "Change timescale",
         "Slows game time down or speeds it up; 1 is normal speed and 0 stands still."),

    // Hotspot
    Kind("ActionHotspotEnable", ActionCategory::Hotspot, "Enable or disable", "Turns a hotspot on or off."),
    Kind("ActionInteraction", ActionCategory::Hotspot, "Change interaction",
         "Turns one of a hotspot's interactions on or off."),
    Check("ActionInteractionCheck", ActionCategory::Hotspot, "Check interaction enabled",
          "Tests whether one of a hotspot's interactions is on."),
    Kind("ActionRename", ActionCategory::Hotspot, "Rename", "Changes the name shown for a hotspot."),

    // Input
    Kind("ActionInputActive", ActionCategory::Input, "Toggle active",
         "Turns an active input (a button that runs a list when pressed) on or off."),
    Check("ActionInputCheck", ActionCategory::Input, "Check",
          "Tests whether a button is pressed or an axis is moved."),
    Check("ActionQTE", ActionCategory::Input, "QTE",
          "Runs a quick-time event; passes when the player wins it."),

    // Inventory
    Kind("ActionInvProperty", ActionCategory::Inventory, "Property to Variable",
         "Copies the value of one of an item's properties into a variable."),
    Check("ActionInventoryCheck", ActionCategory::Inventory, "Check",
          "Tests whether the player carries an item, and optionally how many of it."),
    Check("ActionInventoryCheckSelected", ActionCategory::Inventory, "Check selected",
          "Tests whether a given item, or any item, is selected."),
    Kind("ActionInventoryCrafting", ActionCategory::Inventory, "Crafting",
         "Crafts what the ingredients make, or clears the ingredients."),
    Kind("ActionInventorySelect", ActionCategory::Inventory, "Select",
         "Selects an item, or deselects the selected one."),
    Kind("ActionInventorySet", ActionCategory::Inventory, "Add or remove",
         "Gives the player an item, takes one away, or swaps one item for another."),

    // Menu
    Check("ActionMenuCheck", ActionCategory::Menu, "Check state",
          "Tests whether a menu is on, or whether it is locked."),
    Kind("ActionMenuJournal", ActionCategory::Menu, "Set Journal page", "Turns a journal to a chosen page."),
    Kind("ActionMenuSelect", ActionCategory::Menu, "Select element",
         "Gives a menu element the keyboard or controller focus."),
    Kind("ActionMenuSetInputBox", ActionCategory::Menu, "Set Input box text",
         "Sets the text of a menu's input box."),
    Check("ActionMenuSlotCheck", ActionCategory::Menu, "Check num slots",
          "Compares the number of slots a menu element shows with a number."),
    Kind("ActionMenuState", ActionCategory::Menu, "Change state",
         "Turns a menu on or off, locks or unlocks it, or shows or hides one of its elements."),

    // Moveable
    Check("ActionMoveableCheck", ActionCategory::Moveable, "Check held by player",
          "Tests whether the player is holding a draggable object."),
    Check("ActionTrackCheck", ActionCategory::Moveable, "Check track position",
          "Tests how far along its track a draggable object is."),
    Kind("ActionTrackSet", ActionCategory::Moveable, "Set track position",
         "Moves a draggable object to a position along its track."),

    // Object
    Kind("ActionAnim", ActionCategory::Object, "Animate", "Plays an animation on an object."),
    Kind("ActionBlendShape", ActionCategory::Object, "Blend shape",
         "Changes the weight of one of an object's blend shapes."),
    Kind("ActionChangeMaterial", ActionCategory::Object, "Change material",
         "Changes the material an object is drawn with."),
    Kind("ActionEvent", ActionCategory::Object, "Call event",
         "Calls methods that an object's components offer for calling, in order."),
    Kind("ActionHighlight", ActionCategory::Object, "Highlight",
         "Turns the highlight of an object or item on or off, or flashes it."),
    Kind("ActionInstantiate", ActionCategory::Object, "Add or remove",
         "Adds an object to the scene from a template, or removes one from the scene."),
    Check("ActionObjectCheck", ActionCategory::Object, "Check presence",
          "Tests whether an object is in the scene."),
    Kind("ActionParent", ActionCategory::Object, "Set parent",
         "Attaches an object to another one, or frees it."),
    Kind("ActionSendMessage", ActionCategory::Object, "Send message",
         "Calls a method by name on an object's components, from those they offer, optionally with a value."),
    Kind("ActionSpriteFade", ActionCategory::Object, "Fade sprite", "Fades a sprite in or out."),
    Check("ActionTagCheck", ActionCategory::Object, "Check tag", "Tests whether an object has a given tag."),
    Kind("ActionTeleport", ActionCategory::Object, "Teleport",
         "Puts an object or character at a marker at once."),
    Kind("ActionTintMap", ActionCategory::Object, "Change Tint map",
         "Changes the tint map that colours characters."),
    Kind("ActionTransform", ActionCategory::Object, "Transform",
         "Moves, turns or scales an object, at once or over time."),
    Kind("ActionTransformRecord", ActionCategory::Object, "Record transform",
         "Stores an object's position, rotation or scale in a variable."),
    Kind("ActionVisible", ActionCategory::Object, "Visibility", "Shows or hides an object."),
    Check("ActionVisibleCheck", ActionCategory::Object, "Check visibility",
          "Tests whether an object is visible."),

    // Objective
    Choice("ActionObjectiveCheck", ActionCategory::Objective, "Check state",
           "Takes the ending of the state an objective is in."),
    Choice("ActionObjectiveCheckType", ActionCategory::Objective, "Check state type",
           "Takes an ending by the kind of state an objective is in: active, completed or failed."),
    Kind("ActionObjectiveSet", ActionCategory::Objective, "Set state",
         "Begins an objective or changes its state."),

    // Player
    Check("ActionPlayerCheck", ActionCategory::Player, "Check", "Tests which character the player controls."),
    Kind("ActionPlayerLock", ActionCategory::Player, "Constrain",
         "Stops the player from walking, running or moving in chosen directions, or lifts those limits."),
    Kind("ActionPlayerSwitch", ActionCategory::Player, "Switch",
         "Gives the player control of another character."),
    Kind("ActionPlayerTeleportInactive", ActionCategory::Player, "Teleport inactive",
         "Moves a player character that is not in control to a marker or another scene."),

    // Save
    Kind("ActionManageProfiles", ActionCategory::Save, "Manage profiles",
         "Creates, renames, deletes or switches options profiles."),
    Kind("ActionManageSaves", ActionCategory::Save, "Manage saves", "Renames or deletes a saved game."),
    Kind("ActionOptionSet", ActionCategory::Save, "Set Option",
         "Changes one of the player's options: a language, subtitles or a volume."),
    Check("ActionSaveCheck", ActionCategory::Save, "Check",
          "Tests the saved games: how many there are, whether a slot is used, or whether the game was just "
          "loaded."),
    Kind("ActionSaveHandle", ActionCategory::Save, "Save or load", "Saves the game in a slot, or loads one."),

    // Scene
    Kind("ActionNavMesh", ActionCategory::Scene, "Change setting",
         "Changes a setting of the scene: its walkable area, player start, sorting map, tint map or start-up "
         "lists."),
    Kind("ActionScene", ActionCategory::Scene, "Switch",
         "Changes to another scene, chosen by number or by name."),
    Kind("ActionSceneAdd", ActionCategory::Scene, "Add or remove",
         "Opens another scene beside the current one, or closes it."),
    Check("ActionSceneCheck", ActionCategory::Scene, "Check",
          "Tests which scene is open now, or which one was open before."),
    Check("ActionSceneCheckAttribute", ActionCategory::Scene, "Check attribute",
          "Tests one of the current scene's attributes."),
    Kind("ActionSceneSwitchPrevious", ActionCategory::Scene, "Switch previous",
         "Changes back to the scene that was open before."),

    // Sound
    Kind("ActionAmbience", ActionCategory::Sound, "Play ambience",
         "Plays, cross-fades to or stops an ambience track."),
    Kind("ActionFootstepSounds", ActionCategory::Sound, "Change footsteps",
         "Changes the footstep sounds a character makes."),
    Kind("ActionMixerSnapshot", ActionCategory::Sound, "Set Mixer snapshot",
         "Blends the audio mixer to a snapshot over time."),
    Kind("ActionMusic", ActionCategory::Sound, "Play music", "Plays, cross-fades to or stops a music track."),
    Kind("ActionSound", ActionCategory::Sound, "Play", "Plays, fades or stops a sound object."),
    Kind("ActionSoundShot", ActionCategory::Sound, "Play one-shot",
         "Plays a sound clip once, without a sound object."),
    Kind("ActionVolume", ActionCategory::Sound, "Change volume",
         "Changes a sound object's volume, at once or over time."),

    // ThirdParty
    Kind("ActionCinemaDirector", ActionCategory::ThirdParty, "Cinema Director",
         "Would drive another vendor's cutscene tool; this game does not contain it, so it does nothing."),
    Kind("ActionPlayMaker", ActionCategory::ThirdParty, "PlayMaker",
         "Would drive another vendor's visual scripting tool; this game does not contain it, so it does "
         "nothing."),

    // Variable
    Choice("ActionRandomCheck", ActionCategory::Variable, "Check random number",
           "Takes one of its endings at random; it can avoid taking the same one twice in a row."),
    Check("ActionVarCheck", ActionCategory::Variable, "Check",
          "Compares a variable with a value or with another variable."),
    Kind("ActionVarCopy", ActionCategory::Variable, "Copy",
         "Copies one variable's value into another variable."),
    Choice("ActionVarPopup", ActionCategory::Variable, "Pop Up switch",
           "Takes the ending whose number is the value of a pop-up variable."),
    Kind("ActionVarPreset", ActionCategory::Variable, "Assign preset",
         "Gives variables the values of one of their presets."),
    Choice(
        "ActionVarSequence", ActionCategory::Variable, "Run sequence",
        "Takes the ending whose number is an integer variable's value, then counts the variable on for next "
        "time."),
    Kind("ActionVarSet", ActionCategory::Variable, "Set",
         "Sets a variable: to a value, increased by a value, to a random value or to a formula's result."),

    // Custom
    Check("ActionCheckLanguage", ActionCategory::Custom, "Check Language",
          "Checks which language is currently set."),
    Choice("ActionCheckMultipleTemplate", ActionCategory::Custom, "Check multiple template",
           "An example choice among several endings, to copy when writing a new kind."),
    Check("ActionCheckTemplate", ActionCategory::Custom, "Check template",
          "An example yes/no test, to copy when writing a new kind."),
    Kind("ActionTemplate", ActionCategory::Custom, "Template",
         "An example action with one ending, to copy when writing a new kind."),
    Kind("ActionUnlockAchievement", ActionCategory::Custom, "Unlock Steam Achievement",
         "Would unlock an achievement in an online store; this game has no store link, so it does nothing."),
};

// The kinds whose part of the game is still to come: running one says it "has no effect yet" and does
// nothing else. One line leaves this list when its kind is built (a test holds the list against running
// each kind).
constexpr std::array kWithoutEffectYet = {
    "ActionAmbience",
    "ActionAnim",
    "ActionBlendShape",
    "ActionCamera",
    "ActionCameraCrossfade",
    "ActionCameraShake",
    "ActionCameraSplit",
    "ActionCameraTP",
    "ActionChangeMaterial",
    "ActionCharAnim",
    "ActionCharHold",
    "ActionCharPortrait",
    "ActionCharRender",
    "ActionCheckConversationExhausted",
    "ActionConversation",
    "ActionDialogOption",
    "ActionDialogOptionRename",
    "ActionDocumentCheck",
    "ActionDocumentCollection",
    "ActionDocumentOpen",
    "ActionFade",
    "ActionFootstepSounds",
    "ActionInstantiate",
    "ActionManageProfiles",
    "ActionManageSaves",
    "ActionMenuCheck",
    "ActionMenuJournal",
    "ActionMenuSelect",
    "ActionMenuSetInputBox",
    "ActionMenuSlotCheck",
    "ActionMenuState",
    "ActionMixerSnapshot",
    "ActionMoveableCheck",
    "ActionMovie",
    "ActionMusic",
    "ActionObjectCheck",
    "ActionObjectiveCheck",
    "ActionObjectiveCheckType",
    "ActionObjectiveSet",
    "ActionParent",
    "ActionPlayerCheck",
    "ActionPlayerSwitch",
    "ActionPlayerTeleportInactive",
    "ActionQTE",
    "ActionSaveCheck",
    "ActionSaveHandle",
    "ActionSceneAdd",
    "ActionSceneCheck",
    "ActionSceneCheckAttribute",
    "ActionSceneSwitchPrevious",
    "ActionSequencer",
    "ActionSound",
    "ActionSoundShot",
    "ActionSpriteFade",
    "ActionTagCheck",
    "ActionTintMap",
    "ActionTrackCheck",
    "ActionTrackSet",
    "ActionTransform",
    "ActionTransformRecord",
    "ActionVisible",
    "ActionVisibleCheck",
    "ActionVolume",
};

// Gives the word that ends a kind's line in the listing, or an empty view for a kind with a single
// ending. The results are views of string literals, so callers may keep them. For example,
// ActionVarCheck gives "check", ActionRandomCheck gives "choice" in spite of its name, and
// ActionPause gives nothing.
std::string_view EndingsMark(const ActionKindInfo& info) {
  // This test has to come first: a check has two endings, so the test on the number of endings
  // below would otherwise mark it "choice".
  if (info.isCheck) return "check";
  // The listing marks every kind with more than one ending: a parallel action's several endings are
  // marked like a choice's.
  if (info.isChoice || info.endings != 1) return "choice";
  // Reached only with exactly one ending and neither flag set. DesignerListing() takes the empty
  // view as the sign to leave the fourth column out.
  return "";
}

}  // namespace

// Hands out a view of the table itself, not a copy: nothing to free, rows in table order, and no
// way to change them through it. Because the table lives as long as the program, a caller may keep
// the span or a pointer to one of its rows.
std::span<const ActionKindInfo> ActionCatalogue::All() {
  return kKinds;
}

// Returns the row with exactly this class name, or null if there is none, so callers must test the
// result before using it, as DescribeKind() does. Upper and lower case count as different, and the
// "Action" prefix is part of the name: "ActionPause" is found, "Pause" and "actionpause" are not.
const ActionKindInfo* ActionCatalogue::Find(std::string_view className) {
  // Walks the rows from the top and compares whole names. The table need not be sorted by class
  // name for this, so a new row can go wherever it reads best within its category.
  auto found = std::find_if(kKinds.begin(), kKinds.end(),
                            [className](const ActionKindInfo& info) { return info.className == className; });
  // The end position is not a row and must not be dereferenced, so it becomes null. Otherwise the
  // iterator is turned into a plain pointer to the row inside the table.
  return found == kKinds.end() ? nullptr : &*found;
}

// Answers only whether the name is missing from the list of kinds without effect; it does not look
// at the catalogue. "ActionFade" gives false and "ActionPause" true, but a name that belongs to no
// kind at all gives true as well. Where that matters, call Find() first.
bool ActionCatalogue::HasEffectYet(std::string_view className) {
  // The list holds plain character pointers, but className is a string_view, so each comparison is
  // made on the characters. Were className a plain pointer too, the search would compare addresses
  // and could miss equal names.
  return std::find(kWithoutEffectYet.begin(), kWithoutEffectYet.end(), className) == kWithoutEffectYet.end();
}

// Builds the category's name, a colon with a space, and the title, the same form that
// Action::CategoryAndTitle() builds from an action's own fields. Keep the two alike, so that a
// kind reads the same in a suggestion and in a log message. A title alone would not be enough to
// tell kinds apart, as several categories have a "Check".
std::string ActionCatalogue::FullTitle(const ActionKindInfo& info) {
  std::string label(Platform::EnumName(info.category));
  label += ": ";
  label += info.title;
  return label;
}

// Writes one line per kind in table order: class name, category and title separated by tabs, then
// a tab and the mark if the kind has one. A line therefore has three or four columns, and whoever
// splits it must allow for both. No title or class name in the table contains a tab or a line
// break, which would upset the columns; new rows have to keep to that.
std::string ActionCatalogue::DesignerListing() {
  std::string listing;
  for (const ActionKindInfo& info : kKinds) {
    listing.append(info.className)
        .append("\t")
        .append(Platform::EnumName(info.category))
        .append("\t")
        .append(info.title);
    // The tab is added together with the mark, so a kind with one ending leaves no empty column
    // and no tab at the end of its line.
    if (std::string_view mark = EndingsMark(info); !mark.empty()) listing.append("\t").append(mark);
    // Every line is closed, the last one too, so splitting the text at line breaks yields an empty
    // piece at the end.
    listing += '\n';
  }
  return listing;
}

// Turns a mistyped kind into a hint such as "ActionPause (Engine: Wait)", or an empty string when
// nothing comes close. Three searches run from the surest to the loosest, and each later one
// starts only if found is still null. The result is text for a message, not a class name that
// could be passed to Find().
std::string ActionCatalogue::Suggest(std::string_view typeName) {
  // NearestName() is given lists of std::string, while the rows hold views, so both columns are
  // copied out first. The copies are made anew on each call, which suits an error message but not
  // a path that runs often.
  std::vector<std::string> classNames;
  std::vector<std::string> titles;
  for (const ActionKindInfo& info : All()) {
    classNames.emplace_back(info.className);
    titles.emplace_back(info.title);
  }
  // Titles do not carry the "Action" prefix, so they are compared with this shortened view.
  // typeName itself stays whole for the search among class names, which do carry it.
  std::string_view bare = typeName;
  // Searching backwards from position 0 can match only at the very start, so this tests for a
  // prefix, and 6 is the length of "Action". A name that is just "Action" leaves bare empty, which
  // is why both title searches check for that; the class name search still runs.
  if (bare.rfind("Action", 0) == 0) bare.remove_prefix(6);
  // A title given as a class name ("ActionWait" for the kind titled "Wait") first, then the nearest class
  // name, then the nearest title.
  const ActionKindInfo* found = nullptr;
  // Distance 0 lets no typing error through; near misses are left to the searches below. This
  // comes first because a title written as a class name can be far from the real one in spelling:
  // "ActionWait" becomes "Wait", the title of ActionPause. The loop runs on after a match, but
  // testing found first keeps the earliest row and skips further comparisons. So "ActionCheck"
  // leads to ActionContainerCheck, the first row titled plain "Check".
  for (const ActionKindInfo& info : All())
    if (!found && !bare.empty() && Platform::EditDistance(bare, info.title) == 0) found = &info;
  // An empty result means that no class name was near enough. Otherwise Find() turns the name back
  // into its row; found then points into the table and not into byName, which is gone after this
  // statement.
  if (!found)
    if (std::string byName = Platform::NearestName(typeName, classNames); !byName.empty())
      found = Find(byName);
  // The last resort catches a title that was itself mistyped. NearestName() returns only the text,
  // so the rows are walked again to find the one that bears it, and for a title used more than
  // once the first row wins.
  if (!found && !bare.empty())
    if (std::string byTitle = Platform::NearestName(bare, titles); !byTitle.empty())
      for (const ActionKindInfo& info : All())
        if (!found && info.title == byTitle) found = &info;
  // The empty string tells the caller that there is nothing to suggest, so it should be tested
  // before it is built into a message.
  if (!found) return {};
  // The class name comes first because that is what belongs in the data; the title in brackets
  // lets a designer see whether it is the kind that was meant.
  return std::string(found->className) + " (" + FullTitle(*found) + ")";
}

}  // namespace PX
