/*
 * Checks the token that Event::Subscribe returns. Resetting, destroying or assigning over a token
 * ends its subscription, while a move carries the subscription along. A token may outlive its
 * event: it turns inactive but stays counted until it is itself reset. A null callback gives an
 * inactive token that is not counted.
 */
#include "platform/base/Subscription.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Event.h"

namespace PX::Platform {
namespace {

TEST(Subscription, MovedTokensKeepTheirListenersSubscribed) {
  Event<> ping;
  std::string calls;
  std::vector<Subscription> tokens;
  for (char c = 'a'; c <= 'z'; ++c) tokens.push_back(ping.Subscribe([&calls, c] { calls += c; }));  // regrows
  tokens.erase(tokens.begin() + 2);  // moves every later token down one place
  tokens[0] = std::move(tokens[1]);  // drops 'a', keeps 'b'
  tokens[1].Reset();                 // moved-from: does nothing
  ping.Raise();
  EXPECT_EQ(calls, "bdefghijklmnopqrstuvwxyz");

  tokens.clear();
  calls.clear();
  ping.Raise();
  EXPECT_EQ(calls, "");
}

TEST(Subscription, TokenMayOutliveItsEvent) {
  Subscription token;
  {
    Event<int> shortLived;
    token = shortLived.Subscribe([](int) {});
    EXPECT_TRUE(token.IsActive());
  }
  EXPECT_FALSE(token.IsActive());
  Subscription moved = std::move(token);
  moved.Reset();
}

TEST(Subscription, CountsTokensUntilResetOrDestroyed) {
  // LiveCount is static, so the test measures differences from a starting value instead of
  // absolute numbers.
  const std::size_t before = Subscription::LiveCount();
  Subscription outlives;
  {
    Event<> ping;
    Subscription a = ping.Subscribe([] {});
    Subscription b = ping.Subscribe([] {});
    Subscription none = ping.Subscribe(nullptr);
    EXPECT_FALSE(none.IsActive());
    EXPECT_EQ(Subscription::LiveCount(), before + 2);
    Subscription moved = std::move(a);
    EXPECT_EQ(Subscription::LiveCount(), before + 2);
    b.Reset();
    EXPECT_EQ(Subscription::LiveCount(), before + 1);
    // Carries the first subscription out of the block. The moved-from tokens and the reset `b` add
    // nothing, which leaves exactly one counted token after `ping` is gone.
    outlives = std::move(moved);
  }
  EXPECT_EQ(Subscription::LiveCount(), before + 1) << "a token whose event is gone is still left behind";
  outlives.Reset();
  EXPECT_EQ(Subscription::LiveCount(), before);
}

}  // namespace
}  // namespace PX::Platform
