#pragma once
// The listeners of one event, shared by Event (no answer) and RequestEvent (an answer). Subscribing gives a
// Subscription token; a listener may have an owner Ref, and once the owner is gone the listener is skipped
// and dropped.
//
// Changes during delivery (the list is a TombstoneList):
// - a listener unsubscribed during delivery (itself or another) is not called again, not even by the
//   delivery in progress; its callable stays alive until the outermost delivery ends, so a listener may
//   reset its own token and still use its captures;
// - a listener subscribed during delivery is first called by the next delivery to begin (a nested Raise
//   from a later listener counts);
// - a listener may raise the same event again (deliveries nest) or Clear it;
// - a listener may destroy the event itself (say, by destroying the object that holds it): delivery stops
//   once that listener returns, and the listeners' callables are destroyed when the outermost delivery
//   ends, so the running listener's captures stay valid until it returns. The tokens are detached at once.
// What is not supported: subscribing to an event from the destructor of one of its own listeners' captures
// while the event is being destroyed.
//
// Argument types may be forward-declared where the event is declared: pass them by reference or pointer.
// Events are used from the main thread only.

#include <cstdint>
#include <type_traits>
#include <utility>

#include "platform/base/Callback.h"
#include "platform/base/Subscription.h"
#include "platform/base/TombstoneList.h"
#include "platform/world/Ref.h"

namespace PX::Platform {

template <class Signature>
class ListenerList;

template <class R, class... Args>
class ListenerList<R(Args...)> : private SubscriptionSource {
  static_assert((!std::is_rvalue_reference_v<Args> && ...),
                "every listener receives the same arguments: pass by value, reference or pointer");

 public:
  using Listener = Callback<R(Args...)>;

  ListenerList(const ListenerList&) = delete;
  ListenerList& operator=(const ListenerList&) = delete;

  // Calls `listener` on every delivery until the token goes. With an owner, the listener is skipped (and
  // dropped, detaching its token) once the owner is no longer alive. An empty listener gives an empty token.
  [[nodiscard]] Subscription Subscribe(Listener listener, RefBase owner = {}) {
    if (!listener) return Subscription();
    return Attach(std::move(listener), owner);
  }

  // Subscribed listeners, including any whose owner died since the last delivery.
  std::size_t ListenerCount() const { return entries_.Size(); }
  bool HasListeners() const { return !entries_.Empty(); }

  // Drops every listener and detaches their tokens; during delivery the rest of it calls nobody.
  void Clear() {
    DetachTokens();
    entries_.Clear();
  }

 protected:
  ListenerList() = default;
  ~ListenerList() {
    DetachTokens();
    if (delivering_) HandOverToOutermostDelivery();
  }

  // Calls deliver(listener) for each live listener, in subscription order.
  template <class Deliver>
  void DeliverToEach(Deliver&& deliver) {
    DeliveryFrame frame(*this);
    auto walk = entries_.Walk();
    for (Entry& entry : walk) {
      if (!entry.owner.IsNull() && !entry.owner.IsAlive()) {
        DropListener(entry.id);
        continue;
      }
      deliver(entry.listener);
      if (frame.eventGone) {
        walk.Abandon();
        return;
      }
    }
  }

 private:
  struct Entry {
    std::uint64_t id;
    RefBase owner;
    Subscription* token;  // null once the token has let go
    Listener listener;
  };

  // One delivery in progress, on its caller's stack; nested deliveries chain through `outer`.
  struct DeliveryFrame {
    explicit DeliveryFrame(ListenerList& list) : list(&list), outer(list.delivering_) {
      list.delivering_ = this;
    }
    ~DeliveryFrame() {
      if (!eventGone) list->delivering_ = outer;
    }
    DeliveryFrame(const DeliveryFrame&) = delete;
    DeliveryFrame& operator=(const DeliveryFrame&) = delete;

    ListenerList* list;
    DeliveryFrame* outer;
    bool eventGone = false;
    TombstoneList<Entry> orphans;  // the listeners of an event destroyed during this (outermost) delivery
  };

  Subscription Attach(Listener listener, RefBase owner) {
    const std::uint64_t id = nextId_++;
    Entry& entry = entries_.Emplace(Entry{id, owner, nullptr, std::move(listener)});
    Subscription token = MakeToken(id);
    entry.token = &token;  // if the return below moves the token after all, Rebind fixes this
    return token;
  }

  // Linear in the number of listeners, as is Rebind: events have tens of listeners, not thousands.
  void Unsubscribe(std::uint64_t id) noexcept override {
    entries_.RemoveFirstIf([id](Entry& entry) {
      if (entry.id != id) return false;
      entry.token = nullptr;  // the token is going away
      return true;
    });
  }

  void Rebind(std::uint64_t id, Subscription* token) noexcept override {
    if (Entry* entry = entries_.FindIf([id](const Entry& e) { return e.id == id; })) entry->token = token;
  }

  void DropListener(std::uint64_t id) {
    entries_.RemoveFirstIf([id](Entry& entry) {
      if (entry.id != id) return false;
      if (entry.token) Detach(*entry.token);
      return true;
    });
  }

  void DetachTokens() {
    entries_.ForEach([](Entry& entry) {
      if (entry.token) Detach(*std::exchange(entry.token, nullptr));
    });
  }

  // The event is being destroyed by one of its own listeners: stop every delivery in progress and let the
  // outermost one destroy the listeners once the running ones have returned.
  void HandOverToOutermostDelivery() {
    DeliveryFrame* outermost = delivering_;
    for (DeliveryFrame* frame = delivering_; frame; frame = frame->outer) {
      frame->eventGone = true;
      outermost = frame;
    }
    outermost->orphans = std::move(entries_);
  }

  TombstoneList<Entry> entries_;
  DeliveryFrame* delivering_ = nullptr;
  std::uint64_t nextId_ = 1;
};

}  // namespace PX::Platform
