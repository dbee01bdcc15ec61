// Designers name speech lines, speech tags, cursor icons, inventory items and categories, and active inputs
// by ID or by label; a label is settled to the ID as the data is read, including fields of the very file that
// defines the records (an item combining with another, a line naming a tag listed after it).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "px/core/SettingsManager.h"
#include "px/interaction/CursorManager.h"
#include "px/interaction/Hotspot.h"
#include "px/inventory/Container.h"
#include "px/inventory/InventoryManager.h"
#include "px/scripting/VariablesManager.h"
#include "px/scripting/actions/ActionInputActive.h"
#include "px/scripting/actions/ActionSpeech.h"
#include "px/speech/SpeechManager.h"
#include "support/FieldReading.h"

namespace PX {
namespace {

// The managers of a small game, read in the order the game reads them, each naming records of the ones
// before it (and of itself) by label.
class RecordLabelsTest : public ::testing::Test, public Testing::FieldReading {
 public:
  RecordLabelsTest() {
    Read(
        R"({"lines": [{"lineID": 4, "label": "DoorLocked", "tagID": "Angry"}, {"lineID": 9, "label": "Rain"}],
             "speechTags": [{"ID": 0, "label": "Calm"}, {"ID": 2, "label": "Angry"}]})",
        "", speech, "managers/SpeechManager.json");
    Read(R"({"cursorIcons": [{"id": 0, "label": "Examine"}, {"id": 1, "label": "Use", "lineID": "Rain"}]})",
         "", cursor, "managers/CursorManager.json");
    Read(
        R"({"items": [{"id": 0, "label": "Glass", "binID": "Clues", "combineID": ["Letter", 7], "useIconID": "Use",
                        "lineID": "Rain", "interactions": [{"iconID": "Examine"}, {"iconID": "Use"}]},
                       {"id": 5, "label": "Letter"}],
             "bins": [{"id": 3, "label": "Clues"}],
             "recipes": [{"resultID": "Letter", "ingredients": [{"itemID": "Glass"}, {"itemID": "5"}]}]})",
        "", inventory, "managers/InventoryManager.json");
    Read(R"({"activeInputs": [{"ID": 6, "label": "OpenMap", "inputName": "Map"}],
             "selectInvWithIconID": "Use", "giveInvWithIconID": 0})",
         "", settings, "managers/SettingsManager.json");
  }

  SpeechManager speech;
  CursorManager cursor;
  InventoryManager inventory;
  SettingsManager settings;
};

TEST_F(RecordLabelsTest, TheManagersNameEachOthersRecordsAndTheirOwnByLabel) {
  EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
  EXPECT_EQ(speech.lines.at(0).tagID, 2);  // a tag listed after the line
  EXPECT_EQ(cursor.cursorIcons.at(1).lineID, 9);
  const InvItem& glass = inventory.items.at(0);
  EXPECT_EQ(glass.binID, 3);  // a category listed after the item
  EXPECT_EQ(glass.combineID, (std::vector<int>{5, 7}));
  EXPECT_EQ(glass.useIconID, 1);
  EXPECT_EQ(glass.lineID, 9);
  EXPECT_EQ(glass.interactions.at(0).iconID, 0);
  EXPECT_EQ(glass.interactions.at(1).iconID, 1);
  EXPECT_EQ(inventory.recipes.at(0).resultID, 5);
  EXPECT_EQ(inventory.recipes.at(0).ingredients.at(0).itemID, 0);
  EXPECT_EQ(inventory.recipes.at(0).ingredients.at(1).itemID, 5);
  EXPECT_EQ(settings.selectInvWithIconID, 1);
  EXPECT_EQ(settings.giveInvWithIconID, 0);
}

// Reads `given` (a JSON value: an ID or a label) into one field of a scene or list and gives the ID it holds.
struct NamingField {
  const char* name;
  std::function<int(RecordLabelsTest&, const std::string& given)> read;
  const char* label;  // a label of the kind the field names
  int id;             // that label's record
};

std::vector<NamingField> NamingFields() {
  auto with = []<class T>(std::string before, std::string after, auto get) {
    return [=](RecordLabelsTest& test, const std::string& given) {
      T target;
      test.Read("{" + before + given + after + "}", "/objects/0/components/0", target);
      return get(target);
    };
  };
  return {
      {"a hotspot's line", with.operator()<Hotspot>(R"("lineID": )", "", [](auto& h) { return h.lineID; }),
       "Rain", 9},
      {"a speech's later piece",
       with.operator()<ActionSpeech>(R"("multiLineIDs": [4, )", "]",
                                     [](auto& a) { return a.multiLineIDs.at(1); }),
       "DoorLocked", 4},
      {"a variable's text line",
       with.operator()<VariablesManager>(R"("vars": [{"textValLineID": )", "}]",
                                         [](auto& m) { return m.vars.at(0).textValLineID; }),
       "Rain", 9},
      {"the active input turned on",
       with.operator()<ActionInputActive>(R"("activeInputID": )", "",
                                          [](auto& a) { return a.activeInputID; }),
       "OpenMap", 6},
      {"a container's category",
       with.operator()<Container>(R"("categoryIDs": [)", "]", [](auto& c) { return c.categoryIDs.at(0); }),
       "Clues", 3},
  };
}

TEST_F(RecordLabelsTest, EveryNamingFieldTakesTheIDOrTheLabel) {
  for (const NamingField& field : NamingFields()) {
    EXPECT_EQ(field.read(*this, "\"" + std::string(field.label) + "\""), field.id) << field.name;
    EXPECT_EQ(field.read(*this, "12"), 12) << field.name;
    EXPECT_EQ(field.read(*this, R"("12")"), 12) << field.name << ": digits are an ID";
  }
  EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

TEST_F(RecordLabelsTest, AnUnknownLabelIsAnErrorAtItsFieldInTheDefiningFileAndElsewhere) {
  ClearReport();
  InventoryManager misspelt;
  Read(R"({"items": [{"id": 0, "label": "Glass", "combineID": ["Leter"]}, {"id": 5, "label": "Letter"}],
           "recipes": [{"resultID": "Glas"}]})",
       "", misspelt, "managers/InventoryManager.json");
  EXPECT_EQ(misspelt.items.at(0).combineID, std::vector<int>{-1});
  EXPECT_EQ(misspelt.recipes.at(0).resultID, -1);
  Hotspot hotspot;
  Read(R"({"lineID": "Rian"})", "/objects/2/components/0", hotspot);
  EXPECT_EQ(hotspot.lineID, -1);
  EXPECT_EQ(
      Errors(),
      (std::vector<std::string>{
          "/items/0/combineID/0: no inventory item has the label 'Leter' (did you mean 'Letter'?)",
          "/recipes/0/resultID: no inventory item has the label 'Glas' (did you mean 'Glass'?)",
          "/objects/2/components/0/lineID: no speech line has the label 'Rian' (did you mean 'Rain'?)"}));
}

// Values of the wrong kind, numbers too long to be IDs and empty text among labels that wait for their own
// file: each is an error at its place, and the good entries beside them still settle.
TEST_F(RecordLabelsTest, BadValuesAmongWaitingLabelsAreErrorsAndTheRestSettle) {
  ClearReport();
  InventoryManager hostile;
  Read(R"({"items": [{"id": 0, "label": "Glass", "combineID": [true, "Letter", "12345678901", "", {"a": 1}]},
                     {"id": 5, "label": "Letter"}]})",
       "", hostile, "managers/InventoryManager.json");
  EXPECT_EQ(hostile.items.at(0).combineID.at(1), 5);
  const std::vector<std::string> errors = Errors();
  ASSERT_EQ(errors.size(), 4u) << testing::PrintToString(errors);
  for (const char* place : {"/items/0/combineID/0:", "/items/0/combineID/2: no inventory item has the label",
                            "/items/0/combineID/3:", "/items/0/combineID/4:"})
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(),
                            [&](const std::string& e) { return e.rfind(place, 0) == 0; }))
        << place << " in " << testing::PrintToString(errors);
}

}  // namespace
}  // namespace PX
