/*
 * Lists and counts a scene's live objects by walking objects_, where null and destroyed entries
 * can linger, so its size may exceed ObjectCount().
 */
#include "platform/world/Scene.h"

#include "platform/world/Transform.h"

namespace PX::Platform {

std::vector<Object*> Scene::Objects() const {
  std::vector<Object*> out;
  // An upper bound, since dead entries are counted too.
  out.reserve(objects_.size());
  for (const auto& o : objects_)
    if (o && !o->destroyed_) out.push_back(o.get());
  return out;
}

std::vector<Object*> Scene::RootObjects() const {
  std::vector<Object*> out;
  for (const auto& o : objects_)
    if (o && !o->destroyed_ && !o->GetTransform().Parent()) out.push_back(o.get());
  return out;
}

std::size_t Scene::ObjectCount() const {
  std::size_t n = 0;
  for (const auto& o : objects_) n += o && !o->destroyed_;
  return n;
}

}  // namespace PX::Platform
