#pragma once
// The token Subscribe returns. While it lives its listener stays subscribed; destroying it or calling Reset
// unsubscribes. Move-only. A token may outlive its event: the event detaches its tokens when it goes, and a
// detached token does nothing.
//
// Every token handed out and not yet reset or destroyed is counted, detached ones included, so a test can
// fail when a subscription outlives it (a token left behind in a leaked or static object).

#include <cstddef>
#include <cstdint>

namespace PX::Platform {

class Subscription;

// What a token points back at: one event's listener list. Implemented by ListenerList.
class SubscriptionSource {
 protected:
  SubscriptionSource() = default;
  ~SubscriptionSource() = default;
  SubscriptionSource(const SubscriptionSource&) = delete;
  SubscriptionSource& operator=(const SubscriptionSource&) = delete;

  // A counted token for listener `id` (ids start at 1).
  Subscription MakeToken(std::uint64_t id);
  // Leaves the token counted but pointing nowhere: its listener or its event is gone.
  static void Detach(Subscription& token);

 private:
  friend class Subscription;
  virtual void Unsubscribe(std::uint64_t id) noexcept = 0;
  // The token for listener `id` now lives at `token` (it was moved).
  virtual void Rebind(std::uint64_t id, Subscription* token) noexcept = 0;
};

class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  Subscription(Subscription&& other) noexcept;
  Subscription& operator=(Subscription&& other) noexcept;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  // Unsubscribes now (safe during delivery: the listener is skipped from here on) and stops counting.
  void Reset() noexcept;

  // Still subscribed: not reset, and neither the listener nor its event has gone away.
  bool IsActive() const { return source_ != nullptr; }

  // Tokens handed out and not yet reset or destroyed, in the whole process.
  static std::size_t LiveCount();

 private:
  friend class SubscriptionSource;
  Subscription(SubscriptionSource* source, std::uint64_t id);

  SubscriptionSource* source_ = nullptr;
  std::uint64_t id_ = 0;  // non-zero while this token is counted
};

inline Subscription SubscriptionSource::MakeToken(std::uint64_t id) {
  return Subscription(this, id);
}
inline void SubscriptionSource::Detach(Subscription& token) {
  token.source_ = nullptr;
}

}  // namespace PX::Platform
