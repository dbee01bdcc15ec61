// The study's tour (data/demo/tours/Study.tour) played headless through the game's own input, as a player
// would: taps on hotspots, two-finger taps, taps on the inventory bar. The story it tells is checked from
// the framework's events, the variables and the inventory it leaves, the path of the walk round the desk,
// and the lines the real player binary prints.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "platform/app/Engine.h"
#include "platform/base/Log.h"
#include "platform/base/Runtime.h"
#include "platform/base/Subscription.h"
#include "platform/data/SceneLoader.h"
#include "platform/world/Object.h"
#include "platform/world/Transform.h"
#include "px/characters/Paths.h"
#include "px/characters/Player.h"
#include "px/core/KickStarter.h"
#include "px/core/StateHashParts.h"
#include "px/core/TourPlayer.h"
#include "px/events/EventManager.h"
#include "px/interaction/Hotspot.h"
#include "px/interaction/PlayerInput.h"
#include "px/inventory/Container.h"
#include "px/inventory/InvItem.h"
#include "px/inventory/RuntimeInventory.h"
#include "px/persistence/Options.h"
#include "px/scripting/ActionList.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/GVar.h"
#include "px/scripting/LocalVariables.h"
#include "px/scripting/RuntimeVariables.h"
#include "support/CommandRun.h"
#include "support/TempDir.h"

namespace PX::Platform {
namespace {

std::string DemoTour() {
  std::ifstream in(PX_SOURCE_DIR "/data/demo/tours/Study.tour");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// What the tour did, as the events, the printed lines and the player's walks tell it.
struct Story {
  TourResult result;
  std::vector<std::string> events;
  std::vector<std::string> said;
  // The player's position when each line was printed.
  std::vector<Vector3> playerAt;
  std::vector<std::vector<Vector3>> walks;
  std::map<std::string, int> variablesAtFirstTap;
  std::map<std::string, int> variablesAtEnd;
  std::string carried;
  int language = -1;
};

std::map<std::string, int> Variables() {
  std::map<std::string, int> values;
  for (const GVar& var : KickStarter::runtimeVariables()->globalVars) values[var.label] = var.val;
  for (const GVar& var : KickStarter::localVariables()->localVars) values[var.label] = var.val;
  return values;
}

std::string Carried() {
  std::string text;
  for (const auto& item : KickStarter::runtimeInventory()->localItems)
    if (item) text += (text.empty() ? "" : ", ") + item->label;
  return text;
}

Story PlayTheTour() {
  RegisterAllGameTypes(Runtime::Current().Types());
  EngineConfig config;
  config.dataRoot = PX_SOURCE_DIR "/data/demo";
  config.render = RenderMode::Recording;
  Engine engine(config);
  Story story;
  if (!engine.Open() || !engine.Scenes().Load(0)) return story;
  RegisterStateHashParts(engine);

  // Each event as a word or two; the drawer's opening (no event of its own) is noted before the first
  // event that follows it.
  const Container* openSeen = nullptr;
  auto note = [&](const std::string& what) {
    const PlayerInput* input = KickStarter::playerInput();
    const Container* open = input ? input->activeContainer.Get() : nullptr;
    if (open && open != openSeen) story.events.push_back(open->GetObject().Name() + " opened");
    openSeen = open;
    story.events.push_back(what);
  };
  auto name = [](const Hotspot* h) { return h ? h->GetName(0) : std::string("none"); };
  PXEvents& events = EventManager::Events();
  std::vector<Subscription> tokens;
  tokens.push_back(events.OnHotspotSelect.Subscribe([&](Hotspot* h) { note("select " + name(h)); }));
  tokens.push_back(
      events.OnHotspotInteract.Subscribe([&](Hotspot* h, Button*) { note("interact " + name(h)); }));
  tokens.push_back(events.OnEnterGameState.Subscribe([&](GameState s) {
    note("state " + std::string(EnumInfoOf<GameState>().NameOf(static_cast<int>(s))));
  }));
  tokens.push_back(events.OnStartSpeech.Subscribe([&](Char*, const std::string& text, int line) {
    note("speech " + std::to_string(line) + " " + text);
  }));
  tokens.push_back(events.OnVariableChange.Subscribe([&](GVar* var) { note("variable " + var->label); }));
  tokens.push_back(
      events.OnEndActionList.Subscribe([&](ActionList* list, const ActionListAsset* asset, bool) {
        note("end " + (asset ? asset->name : list ? list->GetObject().Name() : std::string("?")));
      }));
  tokens.push_back(events.OnInventoryAdd.Subscribe([&](InvItem* item, int) { note("add " + item->label); }));
  tokens.push_back(events.OnCharacterReachNode.Subscribe([&](Char* who, Paths* path, int node) {
    if (node == 0 && path && who == KickStarter::player()) story.walks.push_back(path->nodes);
  }));

  story.result = TourPlayer("Study.tour", DemoTour()).Play(engine, false, [&](const std::string& line) {
    story.said.push_back(line);
    const Player* player = KickStarter::player();
    story.playerAt.push_back(player ? player->GetObject().GetTransform().Position() : Vector3{});
    if (story.variablesAtFirstTap.empty() && line.rfind("tour: tap Desk", 0) == 0)
      story.variablesAtFirstTap = Variables();
  });
  story.variablesAtEnd = Variables();
  story.carried = Carried();
  story.language = Options::GetLanguage();
  return story;
}

// True when `wanted` appears in `all` in order, each entry matched by its start.
bool InOrder(const std::vector<std::string>& all, const std::vector<std::string>& wanted,
             std::string& missing) {
  std::size_t at = 0;
  for (const std::string& w : wanted) {
    while (at < all.size() && all[at].rfind(w, 0) != 0) ++at;
    if (at == all.size()) {
      missing = w;
      return false;
    }
    ++at;
  }
  return true;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(StudyTour, PlaysTheStudysStoryThroughTheGamesInput) {
  LogCapture log;
  const Story story = PlayTheTour();
  ASSERT_TRUE(story.result.ok) << story.result.failure << "\n" << Joined(story.said);

  // The desk: a first tap selects it, two fingers examine it, a second tap walks there and opens the
  // drawer; then the tap on the letter's row takes the letter.
  std::string missing;
  EXPECT_TRUE(InOrder(
      story.events,
      {"select Writing desk", "interact Writing desk", "speech 15", "end Examine Desk", "select Writing desk",
       "interact Writing desk", "state Cutscene", "speech 25", "variable DeskVisits", "DeskDrawer opened",
       "end OpenDrawer", "end Use Desk", "state Normal", "add Signed Letter"},
      missing))
      << "missing " << missing << " in\n"
      << Joined(story.events);
  EXPECT_TRUE(InOrder(
      story.said,
      {"tour: tap Desk: selected Writing desk", "tour: tap2 Desk: Examine Writing desk",
       "tour: tap Desk: selected Writing desk", "tour: tap Desk: Use Writing desk", "tour: tap screen 40 608",
       "tour: item Signed Letter added", "tour: item Magnifying Glass combined with Signed Letter",
       "tour: item Stone Key added", "tour: item Stone Key removed"},
      missing))
      << "missing " << missing << " in\n"
      << Joined(story.said);

  // The dictionary's use speaks its line in Chinese, then in English again.
  EXPECT_TRUE(
      InOrder(story.events, {"speech 22 \xE8\xAF\x8D\xE5\x85\xB8", "speech 22 The dictionary"}, missing))
      << "missing " << missing << " in\n"
      << Joined(story.events);
  EXPECT_EQ(story.language, 0);

  // Every hotspot examined and used.
  for (const char* line : {"speech 10", "speech 11", "speech 12", "speech 13", "speech 14", "speech 15",
                           "speech 20", "speech 21", "speech 23", "speech 24", "speech 26"})
    EXPECT_TRUE(InOrder(story.events, {line}, missing)) << line;

  // The story's state.
  std::map<std::string, int> at = story.variablesAtFirstTap, end = story.variablesAtEnd;
  for (const char* flag : {"CabinetOpen", "KeyFound", "WindowTried"}) EXPECT_EQ(at[flag], 0) << flag;
  // (The opening's casebook has already had a first look at the desk.)
  for (const char* flag : {"DeskSearched", "CabinetOpen", "KeyFound", "WindowTried"})
    EXPECT_EQ(end[flag], 1) << flag;
  EXPECT_EQ(end["CluesFound"], at["CluesFound"] + 2);
  EXPECT_EQ(end["DeskVisits"], at["DeskVisits"] + 1);
  EXPECT_EQ(story.carried, "Magnifying Glass, Magnified Message");

  // The walk from behind the desk to the floor in front of it goes round one of the desk's ends, and the
  // walk to the drawer ends at its marker.
  auto behindToFront = [](const std::vector<Vector3>& walk) {
    return walk.size() >= 2 && walk.front().y > -0.55f && walk.back().y < -1.1f;
  };
  const auto round = std::find_if(story.walks.begin(), story.walks.end(), behindToFront);
  ASSERT_NE(round, story.walks.end()) << "no walk from behind the desk to its front";
  EXPECT_TRUE(std::any_of(round->begin(), round->end(), [](const Vector3& p) {
    return p.x <= -1.0f || p.x >= 1.05f;
  })) << "the walk cut through the desk";
  EXPECT_TRUE(std::any_of(story.walks.begin(), story.walks.end(), [](const std::vector<Vector3>& walk) {
    return !walk.empty() && std::abs(walk.back().x - 0.05f) < 0.05f && std::abs(walk.back().y + 1.3f) < 0.05f;
  })) << "no walk to the drawer's marker";

  // A tap on the bar moves nobody: the detective stands where it stood before the tap.
  for (std::size_t i = 1; i + 2 < story.said.size(); ++i) {
    if (story.said[i].rfind("tour: tap screen 40 680", 0) != 0 ||
        story.said[i + 2].rfind("tour: expect", 0) != 0)
      continue;
    EXPECT_NEAR(story.playerAt[i + 2].x, story.playerAt[i - 1].x, 0.01f) << story.said[i];
    EXPECT_NEAR(story.playerAt[i + 2].y, story.playerAt[i - 1].y, 0.01f) << story.said[i];
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Joined();
}

// The real player binary plays the tour (software back end, a screenshot a step), printing a line per
// step, and reaches the hash the in-process run reaches on the recording back end.
TEST(StudyTour, ThePlayerBinaryPrintsEachStepAndReachesTheSameHash) {
  const PX::Test::TempDir folder;
  const std::string command = "cd " + PX::Test::Quoted(folder.Path()) + " && " +
                              PX::Test::Quoted(PX_BINARY_DIR "/pennatrix") + " --data " +
                              PX::Test::Quoted(PX_SOURCE_DIR "/data/demo") + " --tour " +
                              PX::Test::Quoted(PX_SOURCE_DIR "/data/demo/tours/Study.tour") + " --hash";
  const PX::Test::CommandResult run = PX::Test::RunCommand(command);
  ASSERT_EQ(run.status, 0) << run.output;
  for (const char* line :
       {"tour: tap Desk: selected Writing desk\n", "tour: tap2 Desk: Examine Writing desk\n",
        "tour: tap Desk: Use Writing desk\n", "tour: item Signed Letter added\n",
        "tour: tap Dictionary: \xE4\xBD\xBF\xE7\x94\xA8 \xE8\xAF\x8D\xE5\x85\xB8\n",
        "pennatrix: tour passed\n"})
    EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
  // A picture a step that plays frames, named by the step: the two-finger tap on the desk's among them.
  std::vector<std::string> pictures;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path() + "/out/tour"))
    pictures.push_back(entry.path().filename().string());
  EXPECT_GT(pictures.size(), 50u);
  EXPECT_TRUE(std::any_of(pictures.begin(), pictures.end(), [](const std::string& name) {
    return name.size() > 14 && name.compare(name.size() - 14, 14, "-tap2-Desk.png") == 0;
  }));

  RegisterAllGameTypes(Runtime::Current().Types());
  EngineConfig config;
  config.dataRoot = PX_SOURCE_DIR "/data/demo";
  config.render = RenderMode::Recording;
  Engine engine(config);
  ASSERT_TRUE(engine.Open() && engine.Scenes().Load(0));
  RegisterStateHashParts(engine);
  ASSERT_TRUE(TourPlayer("Study.tour", DemoTour()).Play(engine, false, [](const std::string&) {}).ok);
  EXPECT_NE(run.output.find("state hash: " + StateHasher::Hex(engine.StateHash()) + "\n"), std::string::npos)
      << run.output.substr(run.output.size() > 200 ? run.output.size() - 200 : 0);
}

}  // namespace
}  // namespace PX::Platform
