#pragma once
namespace PX::Platform {
class TypeRegistry;
// Registers the engine's own component types (transform, cameras, sprites, ...). Idempotent.
void RegisterPlatformTypes(TypeRegistry& registry);
}  // namespace PX::Platform
