/*
 * Checks how a character's name is chosen and how its settings are read from scene data. The name
 * test builds a small world by hand so that it can supply its own translations, then changes label
 * and line step by step, each expectation resting on the steps before. The data test loads a scene
 * through the game fixture and compares the fields with what the JSON says.
 */
#include "px/characters/Char.h"

#include <gtest/gtest.h>

#include "platform/world/World.h"
#include "px/core/KickStarter.h"
#include "px/core/StateHandler.h"
#include "px/speech/RuntimeLanguages.h"
#include "support/GameFixture.h"

namespace PX {
namespace {

// Translations for line 4 only: language 1 has one, language 2 an empty one.
class TwoLanguages : public RuntimeLanguages {
  PX_TYPE(TwoLanguages, RuntimeLanguages)
  std::vector<std::string> GetTranslations(int line) const override {
    // The list starts at language 1, as language 0 is the untranslated name: entry 0 answers
    // GetName(1), entry 1 GetName(2).
    if (line == 4) return {"侦探", ""};
    return {};
  }
};

TEST(CharName, SpeechLabelOrObjectNameTranslatedByTheDisplayLine) {
  Platform::World world;
  Object& persistent = world.CreateObject("PersistentEngine", &world.PersistentSet());
  persistent.AddComponent<StateHandler>();
  persistent.AddComponent<TwoLanguages>();
  KickStarter::SetPersistentEngine();
  Platform::Scene& study = *world.CreateScene("Study", 0);
  Char& detective = *world.CreateObject("Detective", &study).AddComponent<Char>();
  world.StartScene(study);

  EXPECT_EQ(detective.GetName(0), "Detective") << "no label: the object's name";
  detective.speechLabel = "The detective";
  // Changing lineID does not touch displayLineID, which is the one GetName translates by, so
  // language 1 still gives the label.
  detective.lineID = 4;
  EXPECT_EQ(detective.GetName(1), "The detective") << "the display line is still the one set at creation";

  detective.SetName("The detective", -1);
  EXPECT_EQ(detective.displayLineID, 4) << "a negative line means the character's own";
  EXPECT_EQ(detective.GetName(0), "The detective");
  EXPECT_EQ(detective.GetName(1), "侦探");
  EXPECT_EQ(detective.GetName(2), "The detective") << "an empty translation falls back";
  EXPECT_EQ(detective.GetName(9), "The detective") << "a language without a translation falls back";

  detective.SetName("Mr Lu", 7);
  EXPECT_EQ(detective.GetName(1), "Mr Lu") << "line 7 has no translation";
}

TEST(CharFields, DesignersWriteTheCharactersSettingsAndTheDisplayLineStartsAsItsOwn) {
  PX::Test::GameFixture game;
  game.files["scenes/Study.json"] = R"({"objects": [
      {"template": "GameEngine"},
      {"name": "Detective", "components": [{"type": "Char", "speechLabel": "Detective", "lineID": 12,
        "walkSpeedScale": 1.5, "runSpeedScale": 4, "turnSpeed": -1, "animationEngine": "SpritesEngineComplex",
        "frameFlipping": "LeftMirrorsRight", "idleAnimSprite": "stand", "retroPathfinding": true,
        "speechColor": [1, 0.5, 0, 1]}]}]})";
  game.Start();
  Object* object = game.GetEngine().GetWorld().FindObject("Detective");
  ASSERT_NE(object, nullptr);
  const Char* detective = object->GetComponent<Char>();
  ASSERT_NE(detective, nullptr);
  EXPECT_EQ(detective->GetName(0), "Detective");
  // Here lineID is in the data before the character starts, so the display line takes it over; in
  // the test above it was set too late for that.
  EXPECT_EQ(detective->displayLineID, 12);
  EXPECT_FLOAT_EQ(detective->walkSpeedScale, 1.5f);
  EXPECT_FLOAT_EQ(detective->runSpeedScale, 4.f);
  EXPECT_FLOAT_EQ(detective->turnSpeed, -1.f);
  EXPECT_EQ(detective->animationEngine, AnimationEngine::SpritesEngineComplex);
  EXPECT_EQ(detective->frameFlipping, PX_2DFrameFlipping::LeftMirrorsRight);
  EXPECT_EQ(detective->idleAnimSprite, "stand");
  EXPECT_EQ(detective->walkAnimSprite, "walk") << "a missing key keeps its default";
  EXPECT_TRUE(detective->retroPathfinding);
  EXPECT_FLOAT_EQ(detective->speechColor.g, 0.5f);
  EXPECT_EQ(detective->charState, CharState::Idle);
}

}  // namespace
}  // namespace PX
