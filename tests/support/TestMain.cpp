// Test entry point. Every test runs against a fresh Runtime and fails when it leaves scene objects,
// event listeners or routines behind.

#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/base/Runtime.h"
#include "platform/world/Ref.h"
#include "support/LeakChecks.h"

namespace {

class FreshRuntimePerTest : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo&) override {
    baseline_ = PX::Test::TakeLeakSnapshot();
    runtime_ = std::make_unique<PX::Platform::Runtime>();
  }
  void OnTestEnd(const testing::TestInfo& info) override {
    runtime_.reset();
    std::string leaks = PX::Test::DescribeLeaks(baseline_, PX::Test::TakeLeakSnapshot());
    if (!leaks.empty()) {
      ADD_FAILURE() << info.test_suite_name() << "." << info.name() << " left behind: " << leaks;
    }
  }

 private:
  PX::Test::LeakSnapshot baseline_;
  std::unique_ptr<PX::Platform::Runtime> runtime_;
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  PX::Platform::Log::SetConsoleLevel(PX::Platform::LogLevel::Warning);
  testing::UnitTest::GetInstance()->listeners().Append(new FreshRuntimePerTest);
  return RUN_ALL_TESTS();
}
