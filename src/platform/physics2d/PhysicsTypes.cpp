/*
 * Hands the three collider classes and Body2D to the given registry, one Register call each; the
 * order of the calls is the order they reach it.
 */
#include "platform/physics2d/PhysicsTypes.h"

#include "platform/physics2d/Body2D.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/PolygonCollider2D.h"
#include "platform/world/TypeRegistry.h"

namespace PX::Platform {

void RegisterPhysicsTypes(TypeRegistry& registry) {
  registry.Register<PolygonCollider2D>();
  registry.Register<BoxCollider2D>();
  registry.Register<CircleCollider2D>();
  registry.Register<Body2D>();
}

}  // namespace PX::Platform
