/*
 * Forwards lookups to the owning object, which must be attached first; only SetEnabled works
 * without one, storing the flag and skipping the world's refresh.
 */
#include "platform/world/Component.h"

#include "platform/world/Object.h"
#include "platform/world/World.h"

namespace PX::Platform {

Transform& Component::GetTransform() const {
  return object_->GetTransform();
}

World& Component::GetWorld() const {
  return object_->GetWorld();
}

const std::string& Component::Name() const {
  return object_->Name();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (object_) object_->GetWorld().RefreshComponent(*this);
}

}  // namespace PX::Platform
