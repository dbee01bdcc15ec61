// The caption above the selected hotspot, drawn in the study (recording back end) with hotspots selected
// by hand as player interaction selects them.

#include "game/HotspotCaption.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/GameTypes.h"
#include "game/InventoryBar.h"
#include "game/Subtitles.h"
#include "platform/app/Engine.h"
#include "platform/base/Log.h"
#include "platform/base/Runtime.h"
#include "platform/data/SceneLoader.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/RecordingBackend.h"
#include "platform/render/ScreenPoint.h"
#include "platform/world/Object.h"
#include "platform/world/Transform.h"
#include "platform/world/World.h"
#include "px/core/KickStarter.h"
#include "px/core/StateHandler.h"
#include "px/interaction/Hotspot.h"
#include "px/interaction/PlayerInteraction.h"
#include "px/persistence/Options.h"
#include "px/speech/RuntimeLanguages.h"

namespace PX::Platform {
namespace {

// SetUp leaves the configured screen at its default, so these must equal that size: DrawRectOf
// flips points made from the engine's ScreenSize with kHeight.
constexpr float kWidth = 1280.f;
constexpr float kHeight = 720.f;

// Brings up the demo's study and skips its opening, so that each test starts in normal play with a
// scripted input source and a recording back end whose draw list can be searched by text.
class CaptionInTheStudy : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAllGameTypes(Runtime::Current().Types());
    EngineConfig config;
    config.dataRoot = PX_SOURCE_DIR "/data/demo";
    config.render = RenderMode::Recording;
    engine = std::make_unique<Engine>(config);
    auto source = std::make_unique<ScriptedInputSource>();
    // The engine takes ownership of the source on the next line. This plain pointer is good only
    // while the engine keeps that source.
    input = source.get();
    engine->SetInputSource(std::move(source));
    ASSERT_TRUE(engine->Open() && engine->Scenes().Load(0)) << log.Joined();
    Frames(30);
    // Escape ends the opening cutscene.
    input->KeyDown(input->NextFrame(), Key::Escape);
    // No frame runs between the two calls, so both count from the same frame: if the next one is
    // 31, the key goes down at 31 and up at 33.
    input->KeyUp(input->NextFrame() + 2, Key::Escape);
    // The limit of 4000 frames turns a cutscene that never ends into a failed assertion below
    // instead of a test that hangs.
    for (int i = 0; i < 4000 && KickStarter::stateHandler()->GetGameState() != GameState::Normal; ++i)
      Frames(1);
    ASSERT_EQ(KickStarter::stateHandler()->GetGameState(), GameState::Normal) << log.Joined();
    interaction = KickStarter::playerInteraction();
    ASSERT_NE(interaction, nullptr);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->RunFrame(Engine::kHeadlessFrameTicks);
  }
  // Gives null both when no object has the name and when the object has no Hotspot.
  Hotspot* HotspotNamed(const std::string& name) {
    Object* object = engine->GetWorld().FindObject(name);
    return object ? object->GetComponent<Hotspot>() : nullptr;
  }
  // Selects it as a tap would, and draws a frame.
  void Select(Hotspot* hotspot) {
    // The old selection is cleared first. Then both sides are set, the hotspot's own state and the
    // interaction's reference to it, and one frame is run so that the draw list shows the new
    // selection.
    interaction->DeselectHotspot(true);
    hotspot->Select();
    interaction->hotspot = Ref<Hotspot>(hotspot);
    Frames(1);
  }
  // The cast holds because SetUp asks for RenderMode::Recording.
  const RecordingBackend& Backend() const { return static_cast<const RecordingBackend&>(*engine->Backend()); }
  // The hotspot's collider in draw pixels.
  Rect DrawRectOf(const Hotspot& hotspot) const {
    const Bounds2D b = hotspot.GetObject().GetComponent<Collider2D>()->Bounds();
    const Camera& camera = *engine->GetWorld().FindObject("MainCamera")->GetComponent<Camera>();
    const Vector2 low = InputToDrawPoint(camera.WorldToScreenPoint(b.min, engine->ScreenSize()), kHeight);
    const Vector2 high = InputToDrawPoint(camera.WorldToScreenPoint(b.max, engine->ScreenSize()), kHeight);
    // World y grows upwards and draw y downwards, so the collider's lowest corner has the larger
    // draw y. With low.y 520 and high.y 220 the rectangle starts at 220 and is 300 high.
    return {low.x, high.y, high.x - low.x, low.y - high.y};
  }
  Rect BarArea() const { return engine->GetWorld().FindFirst<PX::Game::InventoryBar>()->Area(); }
  Rect SubtitleBand() const {
    const Rect a = engine->GetWorld().FindFirst<Subtitles>()->area;
    // The area is in fractions of the screen, so a y of 0.75 becomes pixel 540 of 720.
    return {a.x * kWidth, a.y * kHeight, a.width * kWidth, a.height * kHeight};
  }

  // Declared before the engine, so it is capturing before the engine is built and is destroyed
  // after it.
  LogCapture log;
  std::unique_ptr<Engine> engine;
  ScriptedInputSource* input = nullptr;
  PlayerInteraction* interaction = nullptr;
};

// Each of the study's hotspots: its label drawn once, outlined, centred over it and just above it, unless
// that would cover the inventory bar, in which case just below the bar. Never over the bar or the subtitles.
TEST_F(CaptionInTheStudy, SitsAboveEachHotspotClearOfTheBarAndTheSubtitles) {
  struct Case {
    const char* object;
    const char* label;
    bool underTheBar;  // its top is too near the top of the screen
  };
  for (const Case& c : {Case{"Window", "Window", true}, Case{"Door", "Door", false},
                        Case{"Dictionary", "Dictionary", false}, Case{"Bookcase", "Bookcase", true},
                        Case{"Cabinet", "Cabinet", false}, Case{"Desk", "Writing desk", false}}) {
    SCOPED_TRACE(c.object);
    Hotspot* hotspot = HotspotNamed(c.object);
    ASSERT_NE(hotspot, nullptr);
    Select(hotspot);
    // Looked up by label, not object name: the object Desk is captioned "Writing desk".
    const DrawEntry* drawn = Backend().FindText(c.label);
    ASSERT_NE(drawn, nullptr) << "no caption '" << c.label << "'";
    EXPECT_TRUE(drawn->style.HasOutline());
    const Rect target = DrawRectOf(*hotspot);
    const Rect caption = drawn->dest;
    // Only the centre is compared, to within a pixel, since the caption's width depends on its
    // text and not on the hotspot.
    EXPECT_NEAR(caption.x + caption.width / 2, target.x + target.width / 2, 1.f);
    if (c.underTheBar)
      EXPECT_FLOAT_EQ(caption.y, BarArea().y + BarArea().height);
    else
      EXPECT_LE(caption.y + caption.height, target.y) << "above the hotspot";
    EXPECT_FALSE(caption.Overlaps(BarArea()));
    EXPECT_FALSE(caption.Overlaps(SubtitleBand()));
  }
}

TEST_F(CaptionInTheStudy, AHotspotLowOnTheScreenPutsItAboveTheSubtitles) {
  Hotspot* desk = HotspotNamed("Desk");
  // Moves the desk so far down that the place just above it would run into the subtitles. The
  // caption's bottom edge must then rest exactly on the top of their band.
  desk->GetObject().GetTransform().SetPosition({-0.85f, -2.f, 0.f});
  Select(desk);
  const DrawEntry* drawn = Backend().FindText("Writing desk");
  ASSERT_NE(drawn, nullptr);
  EXPECT_FLOAT_EQ(drawn->dest.y + drawn->dest.height, SubtitleBand().y);
}

TEST_F(CaptionInTheStudy, ShowsTheWalkedToInteractionOnlyWhileNothingIsSelected) {
  interaction->DeselectHotspot(true);
  // Sets by hand the two fields that describe a walk towards a hotspot. The caption must show the
  // label given here, not the door's own name.
  interaction->hotspotMovingTo = Ref<Hotspot>(HotspotNamed("Door"));
  interaction->movingToHotspotLabel = "Use Door";
  Frames(1);
  EXPECT_NE(Backend().FindText("Use Door"), nullptr);
  // The test has not cleared the walk's fields itself, so this checks that a selected hotspot
  // takes the caption over from them.
  Select(HotspotNamed("Cabinet"));
  EXPECT_EQ(Backend().FindText("Use Door"), nullptr);
  EXPECT_NE(Backend().FindText("Cabinet"), nullptr);

  interaction->DeselectHotspot(true);
  // The test empties only the reference and leaves the label text alone, so the text by itself
  // must not bring up a caption.
  interaction->hotspotMovingTo = {};
  Frames(1);
  // A caption is recognised by the font size of a default HotspotCaption, so this check needs the
  // study's other text to be drawn at a different size.
  for (const DrawEntry& entry : Backend().DrawList())
    EXPECT_TRUE(entry.kind != DrawKind::Text || entry.style.size != HotspotCaption().style.size)
        << "a caption with nothing selected: " << entry.text;
}

// The caption follows the game's language: the name's translation, the language's tag, its direction.
TEST_F(CaptionInTheStudy, TakesTheLanguagesNameTagAndDirection) {
  RuntimeLanguages& languages = *KickStarter::runtimeLanguages();
  // One entry per language index. Index 1 is Chinese, normally written left to right, so the check
  // below passes only if the direction is taken from this list.
  languages.languageIsRightToLeft = {0, 1};
  Options::SetLanguage(1);
  Select(HotspotNamed("Door"));
  const DrawEntry* drawn = Backend().FindText("\xE9\x97\xA8");  // 门
  ASSERT_NE(drawn, nullptr) << log.Joined();
  EXPECT_EQ(drawn->style.language, "zh-Hans");
  EXPECT_EQ(drawn->style.direction, TextDirection::RightToLeft);
  // The door is not selected again: one frame after the change, the caption must already have the
  // new name, tag and direction.
  Options::SetLanguage(0);
  Frames(1);
  drawn = Backend().FindText("Door");
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->style.language, "en");
  EXPECT_EQ(drawn->style.direction, TextDirection::LeftToRight);
}

}  // namespace
}  // namespace PX::Platform
