#pragma once
// A named scene object: tag, layer, active flag, transform, and its components in order. The scene owns its
// objects and an object owns its components; everyone else holds Refs.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/world/Component.h"
#include "platform/world/Ref.h"
#include "platform/world/TypeInfo.h"

namespace PX::Platform {

class Scene;
class Transform;
class World;

class Object : public RefTarget {
 public:
  // Objects are not reflected, but fields may hold Ref<Object>; this names that target kind.
  static const TypeInfo& StaticType();
  ~Object() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  int Layer() const { return layer_; }
  void SetLayer(int layer);
  std::string_view LayerName() const;
  // False (and nothing changes) when the world knows no layer of that name.
  bool SetLayerByName(std::string_view name);

  bool IsActiveSelf() const { return activeSelf_; }
  // Active itself and through all its parents.
  bool IsActive() const;
  void SetActive(bool active);

  Transform& GetTransform() const { return *transform_; }
  Scene& GetScene() const { return *scene_; }
  World& GetWorld() const;
  std::uint64_t CreationIndex() const { return creationIndex_; }

  Component* AddComponent(const TypeInfo& type);
  template <class T>
  T* AddComponent() {
    return static_cast<T*>(AddComponent(T::StaticType()));
  }
  // Takes a component made elsewhere (by the data loader, from a class name).
  Component* AdoptComponent(std::unique_ptr<Component> component);

  Component* GetComponent(const TypeInfo& type) const;
  template <class T>
  T* GetComponent() const {
    return static_cast<T*>(GetComponent(T::StaticType()));
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (c && !c->destroyed_ && c->IsA(T::StaticType())) out.push_back(static_cast<T*>(c.get()));
    return out;
  }
  // On this object or, depth first, its children (active ones unless includeInactive).
  Component* GetComponentInChildren(const TypeInfo& type, bool includeInactive = false) const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    return static_cast<T*>(GetComponentInChildren(T::StaticType(), includeInactive));
  }
  Component* GetComponentInParent(const TypeInfo& type) const;
  template <class T>
  T* GetComponentInParent() const {
    return static_cast<T*>(GetComponentInParent(T::StaticType()));
  }

  std::size_t ComponentCount() const;
  // The index-th live component (0 is the transform).
  Component* ComponentAt(std::size_t index) const;

 private:
  friend class World;
  friend class Scene;
  friend class Transform;
  Object(World& world, Scene& scene, std::string name, std::uint64_t creationIndex);
  void MarkPending() { MarkPendingDestroy(); }

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool destroyed_ = false;
  std::uint64_t creationIndex_;
  World* world_;
  Scene* scene_;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;  // null entries are destroyed, compacted later
};

template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}

}  // namespace PX::Platform
