#pragma once
// An event that asks for an answer. Raise calls every live listener in subscription order and returns the
// last one's answer; with nobody listening it returns the fallback: the one given at construction (R{} when
// none was), or the one given to RaiseOr.
//
//   RequestEvent<bool(const Hotspot&)> canInteract{true};
//   bool allowed = canInteract.Raise(hotspot);    // true unless some listener says otherwise

#include <concepts>
#include <type_traits>
#include <utility>

#include "platform/base/ListenerList.h"

namespace PX::Platform {

template <class Signature>
class RequestEvent;

template <class R, class... Args>
class RequestEvent<R(Args...)> : public ListenerList<R(Args...)> {
  static_assert(std::is_object_v<R>, "a request answers with a value");

 public:
  RequestEvent() requires std::default_initializable<R> : fallback_() {}
  explicit RequestEvent(R fallback) : fallback_(std::move(fallback)) {}

  R Raise(Args... args) { return RaiseOr(fallback_, args...); }

  R RaiseOr(R fallback, Args... args) {
    R answer = std::move(fallback);
    this->DeliverToEach([&](const Callback<R(Args...)>& listener) { answer = listener(args...); });
    return answer;
  }

  const R& Fallback() const { return fallback_; }

 private:
  R fallback_;
};

}  // namespace PX::Platform
