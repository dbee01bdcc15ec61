#include "platform/base/Runtime.h"

#include <atomic>

#include "platform/world/TypeRegistry.h"

namespace PX::Platform {

Runtime::Runtime() : Runtime(std::make_shared<TypeRegistry>()) {}

Runtime::Runtime(std::shared_ptr<TypeRegistry> types) : types_(std::move(types)), outer_(current_) {
  current_ = this;
}

Runtime::~Runtime() {
  // Framework state may refer to state made before it; tear down newest first. A state that asks for
  // another while it goes is given a fresh one, which goes next.
  while (!order_.empty()) {
    const std::size_t slot = order_.back();
    order_.pop_back();
    std::unique_ptr<HolderBase> dying = std::move(slots_[slot]);
  }
  slots_.clear();
  if (current_ == this) current_ = outer_;
}

std::size_t Runtime::NextSlot() {
  static std::atomic<std::size_t> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}

Runtime& Runtime::ApplicationRuntime() {
  // The application's runtime: made on first use, lives until exit.
  static Runtime appRuntime;
  return *current_;
}

}  // namespace PX::Platform
