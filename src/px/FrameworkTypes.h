#pragma once
namespace PX::Platform {
class TypeRegistry;
}

namespace PX {
// Registers every framework type that designers' data can name (components, actions, menu elements,
// strategies), with the engine's own types. Idempotent.
void RegisterFrameworkTypes(Platform::TypeRegistry& registry);
}  // namespace PX
