// The state hash of the demo played headless: the same run gives the same hash, and what the hash covers
// changes it.

#include <gtest/gtest.h>

#include <memory>

#include "game/GameTypes.h"
#include "platform/app/Engine.h"
#include "platform/base/Runtime.h"
#include "platform/data/SceneLoader.h"
#include "platform/world/World.h"
#include "px/core/KickStarter.h"
#include "px/core/StateHashParts.h"
#include "px/inventory/RuntimeInventory.h"
#include "px/scripting/GVar.h"
#include "px/scripting/GlobalVariables.h"
#include "px/speech/Dialog.h"
#include "px/speech/RuntimeLanguages.h"

namespace PX::Platform {
namespace {

// Plays the demo inside the test process on the recording back end and compares values of the
// engine's StateHash. The coverage tests take a base hash, change one piece of state, expect
// another value and put the state back; where the hash then equals the base again, the difference
// came from that piece alone. StartHashedDemo loads the first scene before it registers the hash
// parts, and the KickStarter getters are used only once it has succeeded.
std::unique_ptr<Engine> StartHashedDemo(std::uint64_t seed) {
  RegisterAllGameTypes(Runtime::Current().Types());
  EngineConfig config;
  config.dataRoot = PX_SOURCE_DIR "/data/demo";
  config.render = RenderMode::Recording;
  config.seed = seed;
  auto engine = std::make_unique<Engine>(config);
  // Load is tried only after Open succeeds; a failure of either reaches the tests as a null
  // engine.
  if (!engine->Open() || !engine->Scenes().Load(0)) return nullptr;
  PX::RegisterStateHashParts(*engine);
  return engine;
}

// Each call plays a new engine from the start. It returns 0 if the demo can't start, which the
// caller must rule out first, since two failed starts would give equal hashes.
std::uint64_t HashAfter(int frames, std::uint64_t seed = 1) {
  std::unique_ptr<Engine> engine = StartHashedDemo(seed);
  if (!engine) return 0;
  engine->Run(frames);
  return engine->StateHash();
}

TEST(StateHash, TheSameDemoRunGivesTheSameHash) {
  std::uint64_t first = HashAfter(150);
  ASSERT_NE(first, 0u);
  EXPECT_EQ(HashAfter(150), first);
  EXPECT_NE(HashAfter(149), first) << "frames and ticks count";
  EXPECT_NE(HashAfter(150, 2), first) << "the generator's state counts";
}

TEST(StateHash, CoversObjectsVariablesAndTheLayersParts) {
  std::unique_ptr<Engine> engine = StartHashedDemo(1);
  ASSERT_TRUE(engine);
  engine->Run(10);
  const std::uint64_t base = engine->StateHash();
  EXPECT_EQ(engine->StateHash(), base) << "hashing changes nothing";

  Object* object = engine->GetWorld().ActiveScene()->Objects().front();
  Transform& moved = object->GetTransform();
  // Saved so that the exact position can be set back. Subtracting the 0.5 again could leave a
  // rounding difference, and with it another hash.
  const Vector3 start = moved.LocalPosition();
  moved.SetLocalPosition(start + Vector3{0.5f, 0, 0});
  EXPECT_NE(engine->StateHash(), base);
  moved.SetLocalPosition(start);
  EXPECT_EQ(engine->StateHash(), base);

  std::vector<GVar>* vars = GlobalVariables::GetAllVars();
  if (vars && !vars->empty()) {
    GVar& v = vars->front();
    int old = v.val;
    v.val = old + 7;
    EXPECT_NE(engine->StateHash(), base) << "global variables count";
    // Put back so that the comparison with the base below measures the added part alone.
    v.val = old;
  }

  int calls = 0;
  // The part adds a higher number at each hash, 1 and then 2, so two hashes in a row must differ.
  // It is not removed, so the base can't be reached again and this step has to stay last.
  engine->AddStateHashPart("test part", [&calls](StateHasher& h) { h.Add(++calls); });
  std::uint64_t withPart = engine->StateHash();
  EXPECT_NE(withPart, base);
  EXPECT_NE(engine->StateHash(), withPart) << "the part's own state counts";
}

TEST(StateHash, CoversTheLiveLinesAndTheSpokenOnceList) {
  std::unique_ptr<Engine> engine = StartHashedDemo(1);
  ASSERT_TRUE(engine);
  engine->Run(40);  // the narrator's first line is scrolling
  Dialog* dialog = KickStarter::dialog();
  ASSERT_TRUE(dialog && dialog->GetLatestSpeech());
  // A reference to the dialog's live line, so the test runs no more frames while it uses it.
  Speech& line = *dialog->GetLatestSpeech();
  const std::uint64_t base = engine->StateHash();

  const int index = line.currentCharIndex;
  line.currentCharIndex = index + 1;
  EXPECT_NE(engine->StateHash(), base) << "how far the line has scrolled counts";
  line.currentCharIndex = index;

  const std::string shown = line.displayText;
  line.displayText += "x";
  EXPECT_NE(engine->StateHash(), base) << "the text shown counts";
  line.displayText = shown;
  // Checks both restorations at once, the character index and the text.
  EXPECT_EQ(engine->StateHash(), base);

  RuntimeLanguages* languages = KickStarter::runtimeLanguages();
  ASSERT_TRUE(languages);
  languages->spokenOnceSpeechLineIDs.push_back(99);
  EXPECT_NE(engine->StateHash(), base) << "the lines spoken once count";
  languages->spokenOnceSpeechLineIDs.pop_back();
  EXPECT_EQ(engine->StateHash(), base);
}

TEST(StateHash, CoversTheCarriedListAndTheSelection) {
  std::unique_ptr<Engine> engine = StartHashedDemo(1);
  ASSERT_TRUE(engine);
  engine->Run(10);
  RuntimeInventory* inventory = KickStarter::runtimeInventory();
  // Slots can be null, so the first one is tested before it is dereferenced.
  ASSERT_TRUE(inventory && !inventory->localItems.empty() && inventory->localItems.front());
  InvItem& glass = *inventory->localItems.front();
  const std::uint64_t base = engine->StateHash();

  glass.count += 1;
  EXPECT_NE(engine->StateHash(), base) << "a slot's count counts";
  glass.count -= 1;
  EXPECT_EQ(engine->StateHash(), base);

  // The vector may reallocate here, but glass refers to the item and not to its slot, so it stays
  // valid.
  inventory->localItems.push_back(nullptr);
  EXPECT_NE(engine->StateHash(), base) << "an empty slot counts";
  inventory->localItems.pop_back();
  EXPECT_EQ(engine->StateHash(), base);

  inventory->SelectItem(&glass);
  // The mode is compared with this hash and not with the base: the selection already differs from
  // the base, so that would prove nothing about the mode.
  const std::uint64_t selected = engine->StateHash();
  EXPECT_NE(selected, base) << "the item in hand counts";
  // The demo gives nothing (no other characters), so the mode is set as a game that gives would.
  inventory->selectItemMode = SelectItemMode::Give;
  EXPECT_NE(engine->StateHash(), selected) << "giving it rather than using it counts";
  inventory->SetNull();
  // Equality here means that SetNull leaves no trace in the hash of either the item or the Give
  // mode.
  EXPECT_EQ(engine->StateHash(), base);
}

TEST(StateHash, HexIsSixteenLowerCaseDigits) {
  // Three digits are padded with thirteen zeros, which keeps each hash at a fixed width in the
  // output.
  EXPECT_EQ(StateHasher::Hex(0xABCull), "0000000000000abc");
  // Nothing has been added, so the value is the one that hashing starts from.
  StateHasher empty;
  EXPECT_EQ(StateHasher::Hex(empty.Value()), "cbf29ce484222325") << "FNV-1a's offset basis";
}

}  // namespace
}  // namespace PX::Platform
