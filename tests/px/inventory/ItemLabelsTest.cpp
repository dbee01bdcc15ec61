// Fields that name an inventory item take the item's ID or its label; the label is settled to the ID as
// the data is read, once the inventory's definitions have been read.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "px/interaction/Hotspot.h"
#include "px/inventory/Container.h"
#include "px/inventory/InventoryManager.h"
#include "px/scripting/actions/ActionHighlight.h"
#include "px/scripting/actions/ActionInventoryCheck.h"
#include "px/scripting/actions/ActionInventorySet.h"
#include "support/FieldReading.h"

namespace PX {
namespace {

constexpr const char* kFile = "scenes/Study.json";
constexpr const char* kPointer = "/objects/0/components/0";

class ItemLabelsTest : public ::testing::Test, public Testing::FieldReading {
 public:
  ItemLabelsTest() {
    // "12" is a label of digits only: in a field it reads as the ID 12, never as this item.
    Read(R"({"items": [{"id": 2, "label": "Stone Key"}, {"id": 5, "label": "Signed Letter"},
                       {"id": 3, "label": "12"}]})",
         "", inventory, kFile);
  }

  InventoryManager inventory;
};

// Reads `item` (a JSON value: an ID or a label) into one item field and gives the ID the field holds.
struct ItemField {
  const char* name;
  const char* field;  // below kPointer
  std::function<int(ItemLabelsTest&, const std::string& item)> read;
};

std::vector<ItemField> ItemFields() {
  auto with = []<class T>(std::string before, std::string after, auto get) {
    return [=](ItemLabelsTest& test, const std::string& item) {
      T target;
      test.Read("{" + before + item + after + "}", kPointer, target, kFile);
      return get(target);
    };
  };
  return {
      {"an inventory kind's item", "/invID",
       with.operator()<ActionInventoryCheck>(R"("invID": )", "", [](auto& a) { return a.item.invID; })},
      {"the item added", "/invID",
       with.operator()<ActionInventorySet>(R"("invID": )", "", [](auto& a) { return a.invID; })},
      {"the item a replace takes away", "/invIDReplace",
       with.operator()<ActionInventorySet>(R"("invAction": "Replace", "invIDReplace": )", "",
                                           [](auto& a) { return a.invIDReplace; })},
      {"the item highlighted", "/invID",
       with.operator()<ActionHighlight>(R"("invID": )", "", [](auto& a) { return a.invID; })},
      {"a hotspot's inventory button", "/invButtons/0/invID",
       with.operator()<Hotspot>(R"("invButtons": [{"invID": )", "}]",
                                [](auto& h) { return h.invButtons.at(0).invID; })},
      {"a container's item", "/items/0/linkedID",
       with.operator()<Container>(R"("items": [{"count": 2, "linkedID": )", "}]",
                                  [](auto& c) { return c.items.at(0).linkedID; })},
  };
}

TEST_F(ItemLabelsTest, EveryItemFieldTakesTheIDOrTheLabel) {
  const std::vector<ItemField> fields = ItemFields();
  struct Given {
    const char* item;
    int id;
  };
  const Given given[] = {
      {"5", 5}, {R"("Signed Letter")", 5}, {R"("Stone Key")", 2}, {R"("12")", 12}, {"0", 0}};
  for (const ItemField& field : fields)
    for (const Given& g : given)
      EXPECT_EQ(field.read(*this, g.item), g.id) << field.name << " given " << g.item;
  EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

TEST_F(ItemLabelsTest, AnUnknownLabelIsAnErrorAtItsFieldAndNamesNoItem) {
  const std::vector<ItemField> fields = ItemFields();
  for (const ItemField& field : fields) {
    ClearReport();
    EXPECT_EQ(field.read(*this, R"("Stone Kye")"), -1) << field.name;
    EXPECT_EQ(Errors(), std::vector<std::string>{std::string(kPointer) + field.field +
                                                 ": no inventory item has the label 'Stone Kye' (did "
                                                 "you mean 'Stone Key'?)"})
        << field.name;
  }
}

TEST_F(ItemLabelsTest, ReadingTheInventoryAgainReplacesTheLabels) {
  Read(R"({"items": [{"id": 7, "label": "Coin"}]})", "", inventory, kFile);
  ActionInventorySet add;
  Read(R"({"invID": "Coin", "invIDReplace": "Stone Key"})", "/actions/0", add, kFile);
  EXPECT_EQ(add.invID, 7);
  EXPECT_EQ(add.invIDReplace, -1);
  EXPECT_EQ(Errors().size(), 1u) << testing::PrintToString(Errors());
}

}  // namespace
}  // namespace PX
