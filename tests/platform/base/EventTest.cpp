/*
 * Exercises event delivery while listeners change the event under it. A scripted harness turns a
 * table row into subscriptions and actions, raises twice and compares the log of calls; separate
 * tests cover owners, token lifetime and captures. The recurring rule is that a raise reaches the
 * listeners present when it began, minus those removed before their turn. Subscriptions are kept
 * in variables because dropping a token ends its subscription.
 */
#include "platform/base/Event.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/base/RequestEvent.h"
#include "platform/world/Ref.h"

namespace PX::Platform {

// Events name types their declaring header only forward-declares.
struct LateDefined;
struct HubWithForwardDeclaredArguments {
  Event<const LateDefined&> changed;
  Event<LateDefined*, int> pointed;
  RequestEvent<int(const LateDefined&)> measured;
};
static_assert(sizeof(HubWithForwardDeclaredArguments) > 0);

namespace {
// Subscribes before LateDefined is defined, so subscribing too has to compile with an incomplete
// argument type. The caller must keep the returned token, and seen must outlive it.
Subscription CountChanges(HubWithForwardDeclaredArguments& hub, int* seen) {
  return hub.changed.Subscribe([seen](const LateDefined&) { ++*seen; });
}
}  // namespace

struct LateDefined {
  int size = 3;
};

namespace {

TEST(Event, ArgumentTypesMayBeForwardDeclared) {
  HubWithForwardDeclaredArguments hub;
  int seen = 0;
  Subscription changes = CountChanges(hub, &seen);
  Subscription sizes = hub.measured.Subscribe([](const LateDefined& d) { return d.size; });
  LateDefined defined;
  hub.changed.Raise(defined);
  hub.pointed.Raise(&defined, 1);
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(hub.measured.Raise(defined), 3);
}

// Listeners named by letters log their name when called and run their scripted actions the first time
// they are called; a nested raise is logged in brackets.
struct Action {
  enum Kind { Unsubscribe, Subscribe, RaiseAgain, Clear, DestroyEvent };
  char listener;
  Kind kind;
  char target = 0;
};

struct DeliveryCase {
  const char* name;
  std::string listeners;
  std::vector<Action> actions;
  std::string firstRaise;
  std::string secondRaise;
};

// Turns a script into live subscriptions and records who was called. Listeners capture this, so
// the object must stay in place while they exist; it also owns the log, which therefore survives
// an action that destroys the event.
class ScriptedEvent {
 public:
  explicit ScriptedEvent(const DeliveryCase& script)
      : actions_(script.actions), fired_(script.actions.size(), false) {
    for (char name : script.listeners) Listen(name);
  }

  std::string Raise() {
    log_.clear();
    // After DestroyEvent the pointer is null, and a raise then yields an empty string, the
    // expected second result in those cases.
    if (event_) event_->Raise();
    std::string joined;
    for (const std::string& entry : log_) joined += (joined.empty() ? "" : " ") + entry;
    return joined;
  }

 private:
  void Listen(char name) {
    // The label is on the heap, so a listener reading it after its storage was freed shows under ASan.
    tokens_[name] = event_->Subscribe([this, label = std::string(1, name) + " listener"] {
      OnCalled(label[0]);
      // Reads the capture again after the actions have run, when the listener may have
      // unsubscribed itself or destroyed the event. The callable must still be alive at this
      // point.
      returns_ += label[0];
    });
  }

  void OnCalled(char name) {
    log_.push_back(std::string(1, name));
    for (std::size_t i = 0; i < actions_.size(); ++i) {
      if (fired_[i] || actions_[i].listener != name) continue;
      // Set before acting, since RaiseAgain calls this listener again from within Apply. Marking
      // it afterwards would make 'B' raise without end.
      fired_[i] = true;
      Apply(actions_[i]);
    }
  }

  void Apply(const Action& action) {
    switch (action.kind) {
      case Action::Unsubscribe:
        tokens_[action.target].Reset();
        break;
      case Action::Subscribe:
        // A fresh subscription goes to the end of the order, so 'B' resubscribing itself gives "A
        // B C" and then "A C B".
        Listen(action.target);
        break;
      case Action::RaiseAgain: {
        log_.push_back("[");
        event_->Raise();
        log_.push_back("]");
        break;
      }
      case Action::Clear:
        event_->Clear();
        break;
      case Action::DestroyEvent:
        event_.reset();
        break;
    }
  }

  std::vector<Action> actions_;
  std::vector<bool> fired_;
  std::vector<std::string> log_;
  std::string returns_;
  std::map<char, Subscription> tokens_;  // declared first, so they outlive the event
  std::unique_ptr<Event<>> event_ = std::make_unique<Event<>>();
};

// When A subscribes D and B then raises again, the nested raise starts with D present and logs A B
// C D, while the outer one began without D and finishes with C alone.
const DeliveryCase kDeliveryCases[] = {
    {"in subscription order", "ABC", {}, "A B C", "A B C"},
    {"listener unsubscribes itself", "ABC", {{'B', Action::Unsubscribe, 'B'}}, "A B C", "A C"},
    {"unsubscribes a later listener", "ABC", {{'A', Action::Unsubscribe, 'C'}}, "A B", "A B"},
    {"unsubscribes an earlier listener", "ABC", {{'C', Action::Unsubscribe, 'A'}}, "A B C", "B C"},
    {"subscribes a new listener", "ABC", {{'B', Action::Subscribe, 'D'}}, "A B C", "A B C D"},
    {"resubscribes itself",
     "ABC",
     {{'B', Action::Unsubscribe, 'B'}, {'B', Action::Subscribe, 'B'}},
     "A B C",
     "A C B"},
    {"raises again", "ABC", {{'B', Action::RaiseAgain}}, "A B [ A B C ] C", "A B C"},
    {"nested raise calls a listener subscribed before it",
     "ABC",
     {{'A', Action::Subscribe, 'D'}, {'B', Action::RaiseAgain}},
     "A B [ A B C D ] C",
     "A B C D"},
    {"unsubscribing in a nested raise hides the listener from the outer one",
     "ABCD",
     {{'B', Action::RaiseAgain}, {'C', Action::Unsubscribe, 'D'}},
     "A B [ A B C ] C",
     "A B C"},
    {"clears the event", "ABC", {{'B', Action::Clear}}, "A B", ""},
    {"destroys the event", "ABC", {{'B', Action::DestroyEvent}}, "A B", ""},
    {"destroys the event in a nested raise",
     "ABC",
     {{'B', Action::RaiseAgain}, {'C', Action::DestroyEvent}},
     "A B [ A B C ]",
     ""},
};

void PrintTo(const DeliveryCase& script, std::ostream* out) {
  *out << script.name;
}

class EventDelivery : public testing::TestWithParam<DeliveryCase> {};

TEST_P(EventDelivery, CallsTheListenersLiveWhenDeliveryBegan) {
  ScriptedEvent event(GetParam());
  EXPECT_EQ(event.Raise(), GetParam().firstRaise);
  EXPECT_EQ(event.Raise(), GetParam().secondRaise);
}

INSTANTIATE_TEST_SUITE_P(Scripts, EventDelivery, testing::ValuesIn(kDeliveryCases),
                         [](const testing::TestParamInfo<DeliveryCase>& info) {
                           // Test names may hold just letters, digits and underscores, so "raises
                           // again" becomes "raises_again".
                           std::string name;
                           for (const char* c = info.param.name; *c; ++c) name += std::isalnum(*c) ? *c : '_';
                           return name;
                         });

TEST(Event, DestroyingTheEventFromAListenerDetachesTokensAndStopsDelivery) {
  auto event = std::make_unique<Event<>>();
  std::string calls;
  Subscription later;
  // Captures are by reference, and calls and later are still used after the event is gone. The
  // later listener is subscribed second, which puts it next in line, so it shows that delivery
  // stops as well.
  Subscription destroyer = event->Subscribe([&] {
    event.reset();
    calls += later.IsActive() ? "still active " : "detached ";
  });
  later = event->Subscribe([&] { calls += "later "; });
  event->Raise();
  EXPECT_EQ(calls, "detached ");
  EXPECT_FALSE(destroyer.IsActive());
}

TEST(Event, PassesArgumentsToEachListener) {
  Event<int, const std::string&> said;
  std::vector<std::string> heard;
  Subscription first =
      said.Subscribe([&](int n, const std::string& s) { heard.push_back(s + std::to_string(n)); });
  Subscription second =
      said.Subscribe([&](int n, const std::string& s) { heard.push_back(std::to_string(n) + s); });
  said.Raise(1, "x");
  EXPECT_EQ(heard, (std::vector<std::string>{"x1", "1x"}));
}

struct Owner : RefTarget {
  void BeginDestroy() { MarkPendingDestroy(); }
};

TEST(Event, ListenerOfADeadOwnerIsSkippedAndDropped) {
  Event<> ping;
  std::string calls;
  auto owner = std::make_unique<Owner>();
  Subscription owned = ping.Subscribe([&] { calls += "owned "; }, owner->Handle());
  Subscription free = ping.Subscribe([&] { calls += "free "; });

  owner->BeginDestroy();
  ping.Raise();
  EXPECT_EQ(calls, "owned free ") << "an owner whose destroy is deferred still listens";

  owner.reset();
  calls.clear();
  ping.Raise();
  EXPECT_EQ(calls, "free ");
  // No token was reset here; the owner's end alone takes its listener off the list, so the count
  // drops from 2 to 1.
  EXPECT_EQ(ping.ListenerCount(), 1u);
  EXPECT_FALSE(owned.IsActive());
  EXPECT_TRUE(free.IsActive());
}

TEST(Event, UnsubscribingOutsideDeliveryReleasesTheListenerAtOnce) {
  Event<> ping;
  auto capture = std::make_shared<int>(0);
  std::weak_ptr<int> watch = capture;
  // Moving the pointer in leaves the listener as sole owner, so watch expires exactly when the
  // callable is destroyed.
  Subscription token = ping.Subscribe([c = std::move(capture)] { ++*c; });
  ping.Raise();
  EXPECT_EQ(*watch.lock(), 1);
  token.Reset();
  EXPECT_TRUE(watch.expired());
  EXPECT_FALSE(ping.HasListeners());
}

TEST(Event, ListenerThatResetsItsOwnTokenKeepsItsCapturesUntilItReturns) {
  Event<> ping;
  Subscription token;
  std::string seen;
  // The token is captured by reference because it is assigned only after the lambda exists. The
  // label is copied out after Reset, so its storage must last until the call returns.
  token = ping.Subscribe([&token, &seen, label = std::string("still here, long enough to be on the heap")] {
    token.Reset();
    seen = label;
  });
  ping.Raise();
  EXPECT_EQ(seen, "still here, long enough to be on the heap");
  EXPECT_FALSE(ping.HasListeners());
}

TEST(Event, ListenerMayOwnAToken) {
  Event<> outer;
  Event<> inner;
  int innerCalls = 0;
  Subscription innerToken = inner.Subscribe([&] { ++innerCalls; });
  // The inner token now lives inside the closure, so its subscription lasts as long as the outer
  // listener. The first inner raise counts 1, and the second finds nobody.
  Subscription outerToken = outer.Subscribe([owned = std::move(innerToken)] {});
  inner.Raise();
  outerToken.Reset();  // destroys the listener, and with it the inner subscription
  inner.Raise();
  EXPECT_EQ(innerCalls, 1);
}

}  // namespace
}  // namespace PX::Platform
