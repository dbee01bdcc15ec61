// The demo's own tour played headless as `pennatrix --tour` plays it.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "platform/app/Engine.h"
#include "platform/base/Runtime.h"
#include "platform/data/SceneLoader.h"
#include "px/core/StateHashParts.h"
#include "px/core/TourPlayer.h"

namespace PX::Platform {
namespace {

// Reads the whole tour into one string. A file that cannot be opened gives an empty string and no
// error, so the tests notice a missing tour only by what they check afterwards.
std::string DemoTour() {
  std::ifstream in(PX_SOURCE_DIR "/data/demo/tours/Study.tour");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The hash stays 0 when the engine does not open or the scene does not load, which is why a test
// that compares hashes must also rule out 0.
struct Played {
  TourResult result;
  std::uint64_t hash = 0;
};

// Builds a new engine for each call, so two runs share no engine state. The text is always played
// under the name Study.tour, whatever it holds, so expected failures begin with that name and a
// line number.
Played PlayTour(const std::string& text, bool updateHashes = false,
                std::vector<std::string>* said = nullptr) {
  RegisterAllGameTypes(Runtime::Current().Types());
  EngineConfig config;
  config.dataRoot = PX_SOURCE_DIR "/data/demo";
  config.render = RenderMode::Recording;
  Engine engine(config);
  Played played;
  if (!engine.Open() || !engine.Scenes().Load(0)) return played;
  // Comes before Play because the tour checks state hashes on its way, and the final StateHash
  // must cover the same parts.
  RegisterStateHashParts(engine);
  played.result = TourPlayer("Study.tour", text).Play(engine, updateHashes, [said](const std::string& line) {
    if (said) said->push_back(line);
  });
  played.hash = engine.StateHash();
  return played;
}

TEST(Tour, TheDemosTourPassesTwiceWithOneHash) {
  Played first = PlayTour(DemoTour());
  EXPECT_TRUE(first.result.ok) << first.result.failure;
  Played second = PlayTour(DemoTour());
  EXPECT_TRUE(second.result.ok) << second.result.failure;
  EXPECT_EQ(first.hash, second.hash);
  // Two runs that both failed to load would also agree, on 0.
  EXPECT_NE(first.hash, 0u);
}

TEST(Tour, SaysEachInventoryEventAfterTheStepThatCausedIt) {
  std::vector<std::string> said;
  Played played = PlayTour(DemoTour(), false, &said);
  EXPECT_TRUE(played.result.ok) << played.result.failure;
  std::vector<std::string> items;
  // Pairs each item line with the line said just before it, so an item line must never be the
  // first one said. When one step causes several events, the later ones are paired with the event
  // before them: the tap at 112 680 gives combined, then removed, then added.
  for (std::size_t i = 0; i < said.size(); ++i)
    if (said[i].rfind("tour: item ", 0) == 0) items.push_back(said[i - 1] + " / " + said[i]);
  EXPECT_EQ(items,
            (std::vector<std::string>{
                "tour: tap screen 40 680 / tour: item Magnifying Glass selected",
                "tour: tap screen 40 680 / tour: item Magnifying Glass deselected",
                "tour: tap screen 40 608 / tour: item Signed Letter added",
                "tour: tap screen 40 680 / tour: item Magnifying Glass selected",
                "tour: tap screen 112 680 / tour: item Magnifying Glass combined with Signed Letter",
                "tour: item Magnifying Glass combined with Signed Letter / tour: item Signed Letter removed",
                "tour: item Signed Letter removed / tour: item Magnified Message added",
                // The bookcase's use list gives the key while the tour waits for it to end.
                "tour: wait until state Normal 900 / tour: item Stone Key added",
                "tour: tap screen 184 680 / tour: item Stone Key selected",
                "tour: tap Cabinet: Use Stone Key on Cabinet / tour: item Stone Key deselected",
                "tour: wait until state Normal 900 / tour: item Stone Key removed"}));
}

TEST(Tour, AChangedStepFailsNamingTheStep) {
  std::string text = DemoTour();
  // The newlines on both sides make this match a whole step, so "wait 300" would not do. The nine
  // characters replaced include both newlines, and the line numbers stay as they were.
  std::size_t at = text.find("\nwait 30\n");
  ASSERT_NE(at, std::string::npos);
  text.replace(at, 9, "\nwait 31\n");
  Played changed = PlayTour(text);
  EXPECT_FALSE(changed.result.ok);
  EXPECT_NE(changed.result.failure.find("Study.tour:5: expect hash"), std::string::npos)
      << changed.result.failure;

  // Playing the same text with updateHashes passes and returns the tour's lines with new hashes.
  // Joined again and played without the flag, they must pass as an ordinary tour.
  Played updated = PlayTour(text, /*updateHashes=*/true);
  EXPECT_TRUE(updated.result.ok);
  std::string rewritten;
  for (const std::string& line : updated.result.lines) rewritten += line + "\n";
  EXPECT_TRUE(PlayTour(rewritten).result.ok) << "the updated hashes are the run's own";
}

TEST(Tour, StepsThatCannotRunFail) {
  struct Case {
    const char* tour;
    const char* failure;
  };
  for (const Case& c :
       {Case{"tap Unicorn\n", "Study.tour:1: tap Unicorn: there is no active object named 'Unicorn'"},
        Case{"press Jump\n", "input.json defines no button 'Jump'"},
        Case{"wait until state Dancing\n", "'Dancing' is not a game state"},
        Case{"wait until list Forever ended 0\nfly\n", "Study.tour:2: fly: not a step of a tour"},
        // The narrator's first line starts at frame 31 and plays for seconds.
        Case{"wait 40\nwait until no speech 5\n",
             "Study.tour:2: wait until no speech 5: not reached within 5 frames"},
        Case{"# only a comment\n\nwait two\n", "Study.tour:3: wait two: expected a number of frames"}}) {
    Played played = PlayTour(c.tour);
    EXPECT_FALSE(played.result.ok) << c.tour;
    EXPECT_NE(played.result.failure.find(c.failure), std::string::npos) << played.result.failure;
  }
}

}  // namespace
}  // namespace PX::Platform
