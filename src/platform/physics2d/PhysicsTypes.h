#pragma once
namespace PX::Platform {
class TypeRegistry;
// Registers the 2D physics component types (the colliders). Idempotent.
void RegisterPhysicsTypes(TypeRegistry& registry);
}  // namespace PX::Platform
