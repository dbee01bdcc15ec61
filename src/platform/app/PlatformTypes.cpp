/*
 * Adds the transform, render, physics and sprite animation component types to the registry it is
 * given, in that order, and keeps no state itself.
 */
#include "platform/app/PlatformTypes.h"

#include "platform/anim/SpriteAnimator.h"
#include "platform/physics2d/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/world/Transform.h"
#include "platform/world/TypeRegistry.h"

namespace PX::Platform {

void RegisterPlatformTypes(TypeRegistry& registry) {
  registry.Register<Transform>();
  RegisterRenderTypes(registry);
  RegisterPhysicsTypes(registry);
  registry.Register<SpriteAnimator>();
}

}  // namespace PX::Platform
