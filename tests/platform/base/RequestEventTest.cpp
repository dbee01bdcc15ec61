/*
 * Checks an event whose listeners hand a value back to the raiser. The answer comes from the last
 * subscribed listener that is still live. With none left it is the constructor's fallback, a
 * value-initialised result, or the value given to RaiseOr, which wins over the constructor's.
 * Listeners drop out by token reset, by the death of their owner, or in the middle of a request.
 */
#include "platform/base/RequestEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/world/Ref.h"

namespace PX::Platform {
namespace {

TEST(RequestEvent, AnswersTheFallbackWhenNobodyListens) {
  RequestEvent<int(int)> withFallback{-1};
  EXPECT_EQ(withFallback.Raise(3), -1);
  EXPECT_EQ(withFallback.RaiseOr(7, 3), 7);
  RequestEvent<int()> withDefault;
  EXPECT_EQ(withDefault.Raise(), 0);
  RequestEvent<std::string(const std::string&)> label{std::string("none")};
  EXPECT_EQ(label.Raise("door"), "none");
}

struct Owner : RefTarget {};

TEST(RequestEvent, EveryLiveListenerIsAskedAndTheLastOneAnswers) {
  RequestEvent<std::string(const std::string&)> label{std::string("none")};
  int asked = 0;
  auto owner = std::make_unique<Owner>();
  Subscription first = label.Subscribe([&](const std::string& s) { return ++asked, "first " + s; });
  Subscription second = label.Subscribe([&](const std::string& s) { return ++asked, "second " + s; });
  Subscription third =
      label.Subscribe([&](const std::string& s) { return ++asked, "third " + s; }, owner->Handle());

  EXPECT_EQ(label.Raise("door"), "third door");
  EXPECT_EQ(asked, 3);

  owner.reset();
  EXPECT_EQ(label.Raise("door"), "second door") << "a dead owner's listener does not answer";
  second.Reset();
  EXPECT_EQ(label.RaiseOr("fallback", "door"), "first door");
  first.Reset();
  EXPECT_EQ(label.RaiseOr("fallback", "door"), "fallback");
}

TEST(RequestEvent, ListenerUnsubscribedDuringTheRequestDoesNotAnswer) {
  RequestEvent<int()> pick{-1};
  Subscription last;
  // Captures `last` by reference because that token is filled in only on the next line. It runs
  // first and drops the later listener, so the 2 must not replace the 1.
  Subscription first = pick.Subscribe([&] { return last.Reset(), 1; });
  last = pick.Subscribe([] { return 2; });
  EXPECT_EQ(pick.Raise(), 1);
}

}  // namespace
}  // namespace PX::Platform
