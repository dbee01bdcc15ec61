/*
 * Adds the camera and sprite renderer components to the caller's registry; no other type is
 * registered here.
 */
#include "platform/render/RenderTypes.h"

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/world/TypeRegistry.h"

namespace PX::Platform {

void RegisterRenderTypes(TypeRegistry& registry) {
  registry.Register<Camera>();
  registry.Register<SpriteRenderer>();
}

}  // namespace PX::Platform
