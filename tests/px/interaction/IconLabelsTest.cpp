// A hotspot button names its cursor icon by ID or by the icon's label, settled to the ID as the data is read,
// once the cursor manager's icons have been read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "px/interaction/CursorManager.h"
#include "px/interaction/Hotspot.h"
#include "support/FieldReading.h"

namespace PX {
namespace {

class IconLabelsTest : public ::testing::Test, public Testing::FieldReading {
 public:
  IconLabelsTest() {
    Read(R"({"cursorIcons": [{"id": 0, "label": "Examine"}, {"id": 1, "label": "Use"},
                             {"id": 4, "label": "3"}]})",
         "", cursor);
  }

  // The icon ID a hotspot's first use button holds when its iconID is given as `icon` (JSON).
  int ButtonIcon(const std::string& icon) {
    Hotspot hotspot;
    Read(R"({"useButtons": [{"iconID": )" + icon + "}]}", "/objects/0/components/0", hotspot);
    return hotspot.useButtons.at(0).iconID;
  }

  CursorManager cursor;
};

TEST_F(IconLabelsTest, AButtonTakesTheIconsIDOrItsLabel) {
  struct Given {
    const char* icon;
    int id;
  };
  // "3" is a label of digits only: it reads as the ID 3, never as the icon labelled so.
  for (const Given& g : {Given{"1", 1}, Given{R"("Use")", 1}, Given{R"("Examine")", 0}, Given{R"("3")", 3}})
    EXPECT_EQ(ButtonIcon(g.icon), g.id) << g.icon;
  EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

TEST_F(IconLabelsTest, AnUnknownLabelIsAnErrorAtTheFieldAndNamesNoIcon) {
  EXPECT_EQ(ButtonIcon(R"("Uze")"), -1);
  EXPECT_EQ(Errors(), std::vector<std::string>{"/objects/0/components/0/useButtons/0/iconID: no cursor icon "
                                               "has the label 'Uze' (did you mean 'Use'?)"});
}

}  // namespace
}  // namespace PX
