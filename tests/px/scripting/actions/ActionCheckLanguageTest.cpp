#include "px/scripting/actions/ActionCheckLanguage.h"

#include <gtest/gtest.h>

namespace PX {
namespace {

// Until translations are loaded the designers' own language (index 0) is the current one.
TEST(ActionCheckLanguageTest, PassesOnlyForTheCurrentLanguageIndex) {
  EXPECT_TRUE(ActionCheckLanguage::CreateNew(0)->CheckCondition());
  EXPECT_FALSE(ActionCheckLanguage::CreateNew(1)->CheckCondition());
}

}  // namespace
}  // namespace PX
