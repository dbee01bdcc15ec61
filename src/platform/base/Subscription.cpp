/*
 * Keeps three things in step as a token is made, moved and reset: its link to the source, its id
 * and the process-wide count. A move hands the registration over and leaves the count unchanged.
 */
#include "platform/base/Subscription.h"

#include <utility>

namespace PX::Platform {

namespace {
// Diagnostics only (the tests' leak check): a plain counter, as events belong to the main thread.
std::size_t g_liveTokens = 0;
}  // namespace

Subscription::Subscription(SubscriptionSource* source, std::uint64_t id) : source_(source), id_(id) {
  ++g_liveTokens;
}

Subscription::Subscription(Subscription&& other) noexcept
    : source_(std::exchange(other.source_, nullptr)), id_(std::exchange(other.id_, 0)) {
  if (source_) source_->Rebind(id_, this);
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this == &other) return *this;
  Reset();
  source_ = std::exchange(other.source_, nullptr);
  id_ = std::exchange(other.id_, 0);
  if (source_) source_->Rebind(id_, this);
  return *this;
}

void Subscription::Reset() noexcept {
  // Tests id_, not source_: a detached token has no source but must still leave the count.
  if (id_ == 0) return;
  // Both fields are cleared before the call out, so a nested Reset on this token returns at once.
  SubscriptionSource* source = std::exchange(source_, nullptr);
  const std::uint64_t id = std::exchange(id_, 0);
  --g_liveTokens;
  if (source) source->Unsubscribe(id);
}

std::size_t Subscription::LiveCount() {
  return g_liveTokens;
}

}  // namespace PX::Platform
