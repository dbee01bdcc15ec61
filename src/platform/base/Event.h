#pragma once
// A program-wide event: listeners subscribe (ListenerList.h tells what is safe during delivery) and Raise
// calls the live ones in subscription order.
//
//   Event<const Scene&> sceneLoaded;              // Scene may be forward-declared here
//   Subscription token = sceneLoaded.Subscribe([this](const Scene& s) { Refresh(s); }, Handle());
//   sceneLoaded.Raise(scene);

#include "platform/base/ListenerList.h"

namespace PX::Platform {

template <class... Args>
class Event : public ListenerList<void(Args...)> {
 public:
  Event() = default;

  // Allocates nothing.
  void Raise(Args... args) {
    this->DeliverToEach([&](const Callback<void(Args...)>& listener) { listener(args...); });
  }
};

}  // namespace PX::Platform
