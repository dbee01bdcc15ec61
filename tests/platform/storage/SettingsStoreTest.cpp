// What every stored-settings store must do, run against each implementation.

#include "platform/storage/SettingsStore.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/storage/DataFolder.h"
#include "platform/storage/FileSettingsStore.h"
#include "platform/storage/MemorySettingsStore.h"

namespace PX::Platform {
namespace {

// Builds one store of the given type for each test and hands it out only as a SettingsStore, so
// the tests below can use nothing but the shared interface.
template <class Store>
class SettingsStoreContract : public testing::Test {
 protected:
  SettingsStoreContract() {
    // The file store needs a folder to write to. The branch not taken is not instantiated, so only
    // the other types need a default constructor.
    if constexpr (std::is_same_v<Store, FileSettingsStore>) {
      store_ = std::make_unique<FileSettingsStore>(folder_);
    } else {
      store_ = std::make_unique<Store>();
    }
  }
  SettingsStore& store() { return *store_; }

 private:
  // Declared before store_, so it is built first and destroyed last: the file store has its folder
  // for its whole life.
  DataFolder folder_ = DataFolder::CreateTemporary();
  std::unique_ptr<SettingsStore> store_;
};

using Stores = testing::Types<MemorySettingsStore, FileSettingsStore>;
// Runs each TYPED_TEST below once for each type in Stores.
TYPED_TEST_SUITE(SettingsStoreContract, Stores);

TYPED_TEST(SettingsStoreContract, MissingKeysGiveTheDefault) {
  // `this->` is required because the base class depends on the template parameter.
  SettingsStore& s = this->store();
  EXPECT_FALSE(s.HasKey("volume"));
  EXPECT_EQ(s.GetInt("volume"), 0);
  EXPECT_EQ(s.GetInt("volume", 7), 7);
  EXPECT_EQ(s.GetString("name"), "");
  EXPECT_EQ(s.GetString("name", "Holmes"), "Holmes");
}

TYPED_TEST(SettingsStoreContract, ReadingAsTheOtherTypeGivesTheDefault) {
  SettingsStore& s = this->store();
  s.SetInt("slot", 3);
  s.SetString("language", "zh");
  EXPECT_EQ(s.GetInt("slot", -1), 3);
  // No conversion takes place: the stored 3 does not come back as "3".
  EXPECT_EQ(s.GetString("slot", "fallback"), "fallback");
  EXPECT_EQ(s.GetString("language", "en"), "zh");
  EXPECT_EQ(s.GetInt("language", -1), -1);
  EXPECT_TRUE(s.HasKey("slot"));
  EXPECT_TRUE(s.HasKey("language"));
}

TYPED_TEST(SettingsStoreContract, SettingReplacesValueAndType) {
  SettingsStore& s = this->store();
  s.SetInt("k", 1);
  s.SetInt("k", 2);
  EXPECT_EQ(s.GetInt("k"), 2);
  s.SetString("k", "now text");
  EXPECT_EQ(s.GetInt("k", -5), -5);
  EXPECT_EQ(s.GetString("k"), "now text");
  // The smallest int. It is written as a difference because the literal 2147483648 does not fit an
  // int.
  s.SetInt("k", -2147483647 - 1);
  EXPECT_EQ(s.GetInt("k"), -2147483647 - 1);
  EXPECT_EQ(s.GetString("k", "d"), "d");
}

TYPED_TEST(SettingsStoreContract, DeletesOneKeyOrAll) {
  SettingsStore& s = this->store();
  s.SetInt("a", 1);
  s.SetString("b", "2");
  s.DeleteKey("a");
  // Deleting a key that was never set does nothing.
  s.DeleteKey("never set");
  EXPECT_FALSE(s.HasKey("a"));
  EXPECT_EQ(s.GetInt("a", 9), 9);
  EXPECT_EQ(s.GetString("b"), "2");
  s.DeleteAll();
  EXPECT_FALSE(s.HasKey("b"));
  EXPECT_TRUE(s.Save());
}

TYPED_TEST(SettingsStoreContract, KeepsUnicodeAndEmptyStrings) {
  SettingsStore& s = this->store();
  s.SetString("玩家名字", "福尔摩斯");
  s.SetString("empty", "");
  s.SetString("", "empty key");
  EXPECT_EQ(s.GetString("玩家名字"), "福尔摩斯");
  EXPECT_TRUE(s.HasKey("empty"));
  // A stored empty string counts as a value, so the default "d" is not used. The empty key is
  // valid as well.
  EXPECT_EQ(s.GetString("empty", "d"), "");
  EXPECT_EQ(s.GetString(""), "empty key");
}

}  // namespace
}  // namespace PX::Platform
