#pragma once
// Registers every kind of action of the catalogue with the type registry, so designers' data can name it.

namespace PX::Platform {
class TypeRegistry;
}

namespace PX {

void RegisterActionKinds(Platform::TypeRegistry& registry);

}  // namespace PX
