#include "platform/base/Runtime.h"

#include "platform/world/TypeRegistry.h"

namespace PX::Platform {

namespace {
Runtime* g_current = nullptr;
}

Runtime::Runtime() : Runtime(std::make_shared<TypeRegistry>()) {}

Runtime::Runtime(std::shared_ptr<TypeRegistry> types) : types_(std::move(types)), outer_(g_current) {
  g_current = this;
}

Runtime::~Runtime() {
  // Framework state may refer to state made before it; tear down newest first.
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
    for (auto& [key, holder] : states_) {
      if (holder.get() == *it) {
        holder.reset();
        break;
      }
    }
  }
  states_.clear();
  if (g_current == this) g_current = outer_;
}

Runtime& Runtime::Current() {
  if (!g_current) {
    // The application's runtime: made on first use, lives until exit.
    static Runtime appRuntime;
  }
  return *g_current;
}

bool Runtime::Exists() {
  return g_current != nullptr;
}

}  // namespace PX::Platform
