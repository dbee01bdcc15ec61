/*
 * Keeps an object's components in one owning list that starts with the transform made in the
 * constructor. Later components are linked and listed before the world is told of them. Lookups
 * pass over empty entries and components marked destroyed, while activity checks and hierarchy
 * searches follow the transform's parents and children.
 */
#include "platform/world/Object.h"

#include "platform/base/Log.h"
#include "platform/world/Scene.h"
#include "platform/world/Transform.h"
#include "platform/world/World.h"

namespace PX::Platform {

Object::Object(World& world, Scene& scene, std::string name, std::uint64_t creationIndex)
    : name_(std::move(name)), creationIndex_(creationIndex), world_(&world), scene_(&scene) {
  auto transform = std::make_unique<Transform>();
  // Linked by hand because AdoptComponent would return the still null transform_ and destroy the
  // new transform.
  transform->object_ = this;
  transform_ = transform.get();
  components_.push_back(std::move(transform));
}

Object::~Object() = default;

const TypeInfo& Object::StaticType() {
  static const TypeInfo kInfo{.name = "Object"};
  return kInfo;
}

World& Object::GetWorld() const {
  return *world_;
}

void Object::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Error("Layer " + std::to_string(layer) + " is out of range (0 to 31) for object '" + name_ + "'.");
    return;
  }
  layer_ = layer;
}

std::string_view Object::LayerName() const {
  return world_->LayerName(layer_);
}

bool Object::SetLayerByName(std::string_view name) {
  int index = world_->LayerIndex(name);
  if (index < 0) return false;
  layer_ = index;
  return true;
}

bool Object::IsActive() const {
  // One inactive ancestor is enough to make the object inactive, whatever its own flag says.
  for (const Transform* t = transform_; t; t = t->Parent())
    if (!t->GetObject().activeSelf_) return false;
  return true;
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  world_->RefreshObject(*this);
}

Component* Object::AddComponent(const TypeInfo& type) {
  if (!type.IsA(Component::StaticType()) || type.IsAbstract()) {
    Log::Error("Cannot add '" + std::string(type.name) + "' to object '" + name_ +
               "': not a concrete component.");
    return nullptr;
  }
  if (&type == &Transform::StaticType()) return transform_;  // one transform per object
  std::unique_ptr<Component> component(static_cast<Component*>(type.create()));
  return AdoptComponent(std::move(component));
}

Component* Object::AdoptComponent(std::unique_ptr<Component> component) {
  if (!component) return nullptr;
  // Also catches types derived from Transform; the component passed in is destroyed on return and
  // the caller gets the existing transform.
  if (component->IsA(Transform::StaticType())) return transform_;
  Component* raw = component.get();
  raw->object_ = this;
  components_.push_back(std::move(component));
  world_->ComponentAdded(*raw);
  return raw;
}

Component* Object::GetComponent(const TypeInfo& type) const {
  for (const auto& c : components_)
    if (c && !c->destroyed_ && c->IsA(type)) return c.get();
  return nullptr;
}

Component* Object::GetComponentInChildren(const TypeInfo& type, bool includeInactive) const {
  // Descendants of an inactive object are inactive too, so the whole branch can be skipped.
  if (!includeInactive && !IsActive()) return nullptr;
  if (Component* c = GetComponent(type)) return c;
  // Depth first: a child's whole subtree is searched before its next sibling.
  for (Transform* child : transform_->Children())
    if (Component* c = child->GetObject().GetComponentInChildren(type, includeInactive)) return c;
  return nullptr;
}

Component* Object::GetComponentInParent(const TypeInfo& type) const {
  // Starts at this object itself and ignores whether it or its ancestors are active.
  for (const Transform* t = transform_; t; t = t->Parent())
    if (Component* c = t->GetObject().GetComponent(type)) return c;
  return nullptr;
}

std::size_t Object::ComponentCount() const {
  std::size_t n = 0;
  for (const auto& c : components_) n += c && !c->destroyed_;
  return n;
}

Component* Object::ComponentAt(std::size_t index) const {
  for (const auto& c : components_) {
    if (!c || c->destroyed_) continue;
    // The index counts live components only. With entries live, destroyed, live, index 1 drops to
    // 0 at the first, skips the second and returns the third; an index past the end gives null.
    if (index-- == 0) return c.get();
  }
  return nullptr;
}

}  // namespace PX::Platform
