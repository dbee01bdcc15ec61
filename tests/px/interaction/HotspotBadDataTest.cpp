// Bad values in hotspot, highlight and settings data: negative sizes, distances and times, wrong value kinds
// and unknown enum names. Each is an error at its field's JSON Pointer, the default stands in for it and the
// rest of the value still loads.
#include "px/core/NonNegativeField.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "game/GameTypes.h"
#include "platform/base/Runtime.h"
#include "platform/data/DataReport.h"
#include "platform/data/JsonFieldReader.h"
#include "platform/world/World.h"
#include "px/core/SettingsManager.h"
#include "px/interaction/Highlight.h"
#include "px/interaction/Hotspot.h"

namespace PX {
namespace {

// Reads small pieces of JSON into real components and checks two things side by side: which
// pointers the report names, and what the fields hold afterwards. Each test gets a fresh report,
// so problems never carry over.
class HotspotBadDataTest : public ::testing::Test {
 protected:
  // The component types must be registered before ReadComponent can create them by name.
  HotspotBadDataTest() { RegisterAllGameTypes(Platform::Runtime::Current().Types()); }

  // Reads `json` into a fresh component of that type on a new object, as a scene file's component 0.
  template <class T>
  T& ReadComponent(const char* type, const char* json) {
    Platform::JsonFieldReader reader(kFile, report, Platform::Runtime::Current().Types());
    auto made = Platform::Runtime::Current().Types().Create(type, Component::StaticType());
    // A fatal ASSERT cannot be used in a function that returns a reference, so a failed creation
    // is recorded but does not stop the test here.
    EXPECT_TRUE(made);
    reader.Read(nlohmann::json::parse(json), "/objects/0/components/0", *made);
    Object& o = world.CreateObject("Desk");
    // Ownership passes from made through the unique_ptr to the object, so the returned reference
    // is valid as long as the world keeps that object. T must match the type name given, since the
    // static_cast does not check it.
    return *static_cast<T*>(
        o.AdoptComponent(std::unique_ptr<Component>(static_cast<Component*>(made.release()))));
  }

  // The errors' pointers, in order.
  std::vector<std::string> ErrorPointers() const {
    std::vector<std::string> pointers;
    for (const Platform::DataProblem& p : report.Problems()) {
      EXPECT_EQ(p.file, kFile);
      // The file name is checked for every problem, but just errors are returned, so a problem of
      // another severity does not show up in the comparisons.
      if (p.severity == Platform::DataProblem::Severity::Error) pointers.push_back(p.pointer);
    }
    return pointers;
  }

  static constexpr const char* kFile = "scenes/Study.json";
  Platform::DataReport report{Platform::DataMode::Check};
  Platform::World world;
};

TEST_F(HotspotBadDataTest, NegativeButtonProximitiesKeepTheDefaultAndTheHotspotLoads) {
  Hotspot& hotspot = ReadComponent<Hotspot>("Hotspot", R"({
      "hotspotName": "Desk",
      "useButtons": [{"iconID": 1, "setProximity": true, "proximity": 0.5},
                     {"iconID": 2, "setProximity": true, "proximity": -2}],
      "lookButton": {"proximity": -0.1},
      "invButtons": [{"invID": 3, "proximity": -1}],
      "unhandledUseButton": {"proximity": 0}})");
  // The order expected is lookButton, useButtons, invButtons, although the JSON text gives
  // useButtons first. The 0 of unhandledUseButton is absent because zero is allowed.
  EXPECT_EQ(ErrorPointers(), (std::vector<std::string>{"/objects/0/components/0/lookButton/proximity",
                                                       "/objects/0/components/0/useButtons/1/proximity",
                                                       "/objects/0/components/0/invButtons/0/proximity"}));
  EXPECT_EQ(hotspot.hotspotName, "Desk");
  // The bad entry stays in the list, and the size must be certain before the entries are indexed.
  // In entry 1 the proximity falls back from -2 to 1 while its iconID of 2 is kept.
  ASSERT_EQ(hotspot.useButtons.size(), 2u);
  EXPECT_FLOAT_EQ(hotspot.useButtons[0].proximity, 0.5f);
  EXPECT_FLOAT_EQ(hotspot.useButtons[1].proximity, 1.f);
  EXPECT_EQ(hotspot.useButtons[1].iconID, 2);
  EXPECT_FLOAT_EQ(hotspot.lookButton.proximity, 1.f);
  EXPECT_FLOAT_EQ(hotspot.invButtons[0].proximity, 1.f);
  EXPECT_EQ(hotspot.invButtons[0].invID, 3);
  EXPECT_FLOAT_EQ(hotspot.unhandledUseButton.proximity, 0.f) << "zero is a distance";
}

TEST_F(HotspotBadDataTest, NegativeHighlightBrightnessAndHoldKeepTheDefaults) {
  Highlight& glow = ReadComponent<Highlight>(
      "Highlight", R"({"maxHighlight": -3, "flashHoldTime": -1, "fadeTime": -1, "callEvents": true})");
  // Three values are negative but two errors are expected, because fadeTime accepts negative
  // numbers and keeps its -1.
  EXPECT_EQ(ErrorPointers(), (std::vector<std::string>{"/objects/0/components/0/maxHighlight",
                                                       "/objects/0/components/0/flashHoldTime"}));
  EXPECT_FLOAT_EQ(glow.maxHighlight, Highlight::kDefaultMaxHighlight);
  EXPECT_FLOAT_EQ(glow.flashHoldTime, 0.f);
  EXPECT_FLOAT_EQ(glow.fadeTime, -1.f) << "a fade time of zero or less ends the fade at once";
  EXPECT_TRUE(glow.callEvents);
}

TEST_F(HotspotBadDataTest, NegativeSizesAndFactorsInSettingsKeepTheDefaults) {
  SettingsManager settings;
  // This reader has a file name of its own, so ErrorPointers, which insists on kFile, cannot be
  // used. The loop below collects problems of every severity instead.
  Platform::JsonFieldReader reader("managers/SettingsManager.json", report,
                                   Platform::Runtime::Current().Types());
  reader.Read(nlohmann::json::parse(
                  R"({"hotspotIconSize": -0.05, "highlightProximityFactor": -4, "cacheCameraMain": true,
                      "dragLineWidth": -2})"),
              "", settings);
  std::vector<std::string> pointers;
  for (const Platform::DataProblem& p : report.Problems()) pointers.push_back(p.file + ":" + p.pointer);
  EXPECT_EQ(pointers, (std::vector<std::string>{"managers/SettingsManager.json:/hotspotIconSize",
                                                "managers/SettingsManager.json:/highlightProximityFactor",
                                                "managers/SettingsManager.json:/dragLineWidth"}));
  // Compared with a freshly made SettingsManager rather than with literals, so the test goes on
  // working when a default is changed.
  EXPECT_FLOAT_EQ(settings.hotspotIconSize, SettingsManager().hotspotIconSize);
  EXPECT_FLOAT_EQ(settings.highlightProximityFactor, SettingsManager().highlightProximityFactor);
  EXPECT_FLOAT_EQ(settings.dragLineWidth, SettingsManager().dragLineWidth);
  EXPECT_TRUE(settings.cacheCameraMain);
}

TEST_F(HotspotBadDataTest, WrongKindsAndUnknownEnumNamesKeepTheDefaults) {
  // Three kinds of mismatch are mixed: a number for a string, a string for a number and an enum
  // name that does not exist. playerAction and oneClick are valid neighbours, and they must load
  // despite the errors around them.
  Hotspot& hotspot = ReadComponent<Hotspot>("Hotspot", R"({
      "hotspotName": 7,
      "doubleClickingHotspot": "Sprints",
      "useButtons": [{"iconID": "two", "playerAction": "WalkTo"}],
      "oneClick": true})");
  EXPECT_EQ(ErrorPointers(), (std::vector<std::string>{"/objects/0/components/0/hotspotName",
                                                       "/objects/0/components/0/useButtons/0/iconID",
                                                       "/objects/0/components/0/doubleClickingHotspot"}));
  EXPECT_EQ(hotspot.hotspotName, "");
  EXPECT_EQ(hotspot.doubleClickingHotspot, DoubleClickingHotspot::MakesPlayerRun);
  ASSERT_EQ(hotspot.useButtons.size(), 1u);
  // The default -1 replaces "two" in this field alone; WalkTo from the same button is still read.
  EXPECT_EQ(hotspot.useButtons[0].iconID, -1);
  EXPECT_EQ(hotspot.useButtons[0].playerAction, PlayerAction::WalkTo);
  EXPECT_TRUE(hotspot.oneClick);
}

TEST_F(HotspotBadDataTest, MessageNamesTheValueFoundAndTheDefaultKept) {
  std::vector<Platform::ReadProblem> problems;
  float size = -2.5f;
  // Called directly, without a reader, to pin the exact wording. The value is changed in place
  // from -2.5 to 0.04, so the message has to name the number found before it is overwritten. Both
  // floats must print in short form, as 0.04 and not as a long run of digits.
  KeepNonNegative(size, 0.04f, "/hotspotIconSize", problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].message, "cannot be negative (found -2.5); the default 0.04 is kept");
  EXPECT_FLOAT_EQ(size, 0.04f);
}

}  // namespace
}  // namespace PX
