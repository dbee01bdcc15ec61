#pragma once
// A behaviour attached to an Object. The hooks below are the engine's (named apart from the framework's own
// OnAwake/OnStart, which the framework's start-up calls). Per-frame hooks are called only on types that
// override them, in object order then component order, and only while the component is active and enabled.

#include <string>

#include "platform/world/Ref.h"
#include "platform/world/Reflected.h"

namespace PX::Platform {

class Object;
class Transform;
class World;

class Component : public RefTarget, public Reflected {
  PX_TYPE(Component, Reflected)
  using HookRoot = Component;

  Component() = default;

  Object& GetObject() const { return *object_; }
  // False only while a component is being made, before its object takes it.
  bool HasObject() const { return object_ != nullptr; }
  Transform& GetTransform() const;
  World& GetWorld() const;
  const std::string& Name() const;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object active in its hierarchy, in a running scene, and not destroyed.
  bool IsActiveAndEnabled() const { return enabledHookState_; }
  bool IsDestroyed() const { return destroyed_; }

  template <class T>
  T* GetComponent() const;

  // Life-cycle hooks.
  virtual void Created() {}    // once, when the object first becomes active in a running scene
  virtual void Enabled() {}    // each time it becomes active and enabled
  virtual void Started() {}    // once, before its first Tick, after every Created of its scene
  virtual void Disabled() {}   // each time it stops being active and enabled
  virtual void Destroyed() {}  // once, when destroyed (only if Created ran)

  // Trigger hooks, called by physics for trigger colliders on this object.
  virtual void Entered(Component& /*otherCollider*/) {}
  virtual void Stayed(Component& /*otherCollider*/) {}
  virtual void Exited(Component& /*otherCollider*/) {}

  // Engine-level per-frame hooks.
  virtual void Tick() {}
  virtual void LateTick() {}
  virtual void FixedTick() {}
  virtual void Draw() {}

 private:
  friend class Object;
  friend class World;

  Object* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool enabledHookState_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyed_ = false;
};

}  // namespace PX::Platform
