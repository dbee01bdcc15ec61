#pragma once
// The open scenes and the persistent set, and every object in them. Finds follow one rule: active objects
// only, the open scenes in load order, then the persistent set, each in creation order.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/world/Object.h"
#include "platform/world/Scene.h"
#include "platform/world/Transform.h"

namespace PX::Platform {

class Engine;
class Physics2D;
class Runtime;
class TypeRegistry;

// Makes objects from named templates and copies of objects; the data layer provides it.
class ObjectFactory {
 public:
  virtual ~ObjectFactory() = default;
  virtual Object* Instantiate(World& world, std::string_view templateName, Scene* scene) = 0;
  virtual Object* Clone(World& world, const Object& original, Scene* scene) = 0;
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The engine that runs this world (null for a bare world, as in many tests).
  Engine* GetEngine() const { return engine_; }
  void SetEngine(Engine* engine) { engine_ = engine; }

  // --- Scenes ---
  // A new scene, not yet running: objects made in it get no hooks until StartScene. Every scene has a build
  // index of 0 or more (the framework derives player IDs from it): a negative one is refused (null, logged).
  Scene* CreateScene(std::string name, int buildIndex, std::string path = {});
  // Runs Created and Enabled hooks of everything in it and queues their Started hooks.
  void StartScene(Scene& scene);
  // Destroys the scene's objects at once and closes it.
  void CloseScene(Scene& scene);
  // Open scenes in load order (the persistent set is not among them).
  std::vector<Scene*> Scenes() const;
  Scene* FindScene(std::string_view name) const;
  Scene* FindSceneByBuildIndex(int buildIndex) const;
  Scene* ActiveScene() const { return activeScene_; }
  void SetActiveScene(Scene& scene) { activeScene_ = &scene; }
  Scene& PersistentSet() { return *persistent_; }

  // --- Objects ---
  // In the given scene, else the active scene (an "Untitled" scene is opened when there is none).
  Object& CreateObject(std::string name, Scene* scene = nullptr);
  // Moves a root object (with its children) into the persistent set, which survives scene changes.
  void MakePersistent(Object& object);
  // Destroyed at the end of the frame; until then it reads as alive and IsPendingDestroy() tells.
  void Destroy(Object& object);
  void Destroy(Component& component);
  void DestroyNow(Object& object);
  void DestroyNow(Component& component);
  // Carries out deferred destroys (step 7 of the frame).
  void FlushDestroys();
  bool HasPendingDestroys() const { return !pendingObjects_.empty() || !pendingComponents_.empty(); }

  void SetObjectFactory(ObjectFactory* factory) { factory_ = factory; }
  // "X" is made from the template X and named "X"; null (logged) when there is no such template.
  Object* Instantiate(std::string_view templateName, Scene* scene = nullptr);
  // A copy of an object named "Y" is named "Y(Clone)".
  Object* Clone(const Object& original, Scene* scene = nullptr);

  // --- Finds ---
  Object* FindObject(std::string_view name) const;
  std::vector<Object*> FindObjectsWithTag(std::string_view tag) const;
  Component* FindFirst(const TypeInfo& type) const;
  void FindAll(const TypeInfo& type, std::vector<Component*>& out) const;
  template <class T>
  T* FindFirst() const {
    return static_cast<T*>(FindFirst(T::StaticType()));
  }
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<Component*> found;
    FindAll(T::StaticType(), found);
    std::vector<T*> out;
    out.reserve(found.size());
    for (Component* c : found) out.push_back(static_cast<T*>(c));
    return out;
  }

  // The 2D physics of this world's colliders (made on first use).
  Physics2D& Physics();

  // Counts changes to any transform's local pose or parent: while it stands still, no world pose moved.
  std::uint64_t TransformChanges() const { return transformChanges_; }

  // --- Layers by name (at most 32; "Default" is 0) ---
  int LayerIndex(std::string_view name) const;  // -1 when unknown
  int DefineLayer(std::string_view name);       // existing or new index; -1 when all 32 are taken
  std::string_view LayerName(int index) const;

  // --- Hook passes, called by the engine's frame ---
  void RunPendingStarts();
  void RunTicks();
  void RunLateTicks();
  void RunFixedTicks();
  void RunDraws();

  // Called for every destroyed object and component, after its Destroyed hook (the scheduler stops the
  // routines it owns).
  using DestroyListener = std::function<void(RefBase)>;
  void AddDestroyListener(DestroyListener listener) { destroyListeners_.push_back(std::move(listener)); }

 private:
  friend class Object;
  friend class Component;
  friend class Transform;

  Scene& EnsureActiveScene();
  void RefreshObject(Object& object);
  void RefreshComponent(Component& component);
  void ComponentAdded(Component& component);
  void MarkHooksDirty() { hooksDirty_ = true; }
  void NoteTransformChanged() { ++transformChanges_; }
  void RebuildHookList();
  void RunHookPass(HookMask hook, void (Component::*fn)());
  void DestroyObjectTree(Object& object);
  void DestroyComponentHooks(Component& component);
  void ReleaseComponent(Component& component);
  void NotifyDestroyed(RefBase handle);
  void CompactScenes();
  bool IsSearchable(const Scene& scene) const;
  template <class Fn>
  void ForEachSearchable(Fn&& fn) const;

  std::unique_ptr<Physics2D> physics_;  // before the scenes, so it outlives their objects
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> persistent_;
  Scene* activeScene_ = nullptr;
  std::uint64_t nextCreationIndex_ = 1;
  std::uint64_t transformChanges_ = 0;

  std::vector<Ref<Object>> pendingObjects_;
  std::vector<Ref<Component>> pendingComponents_;
  std::vector<Ref<Component>> pendingStarts_;
  std::vector<Ref<Component>> startsRunning_;

  // Components that override a per-frame hook and are active and enabled, in hook order.
  std::vector<Component*> hookList_;
  bool hooksDirty_ = false;
  int hookWalkDepth_ = 0;
  bool compactPending_ = false;
  std::vector<std::unique_ptr<Object>> deadObjects_;  // destroyed now, freed when the frame's destroys run
  std::vector<std::unique_ptr<Component>> deadComponents_;

  std::vector<std::string> layerNames_;
  ObjectFactory* factory_ = nullptr;
  Engine* engine_ = nullptr;
  Runtime* runtime_ = nullptr;  // the Runtime this world is the active world of, if any
  std::vector<DestroyListener> destroyListeners_;
};

}  // namespace PX::Platform
