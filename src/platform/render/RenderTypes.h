#pragma once
// The render layer's component types, for creation by class name.

namespace PX::Platform {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& registry);

}  // namespace PX::Platform
