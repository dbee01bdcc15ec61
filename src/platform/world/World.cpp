/*
 * Owns the scenes and their objects, calls the components' hooks and answers finds and layer
 * lookups. RefreshComponent compares the state a component should be in with flags for the hooks
 * already run and calls what is due. Enabling queues a Started call, which RunPendingStarts
 * delivers, and the per-frame passes skip a component until then. Destroying runs hooks at once,
 * or from FlushDestroys when deferred, but parks the memory in the dead lists. It leaves null
 * slots behind, so loops over objects and components must expect null until CompactScenes has run.
 */
#include "platform/world/World.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/Runtime.h"
#include "platform/physics2d/Physics2D.h"

namespace PX::Platform {

namespace {
// The error text in DefineLayer spells out 32 as well, so the two must change together.
constexpr int kMaxLayers = 32;
// Destroy and start rounds that a single frame will run before it gives up on hooks that keep queueing more.
constexpr int kMaxCascadeRounds = 64;

// Stable and allocation-free; the lists are short and almost always in order already.
void SortByExecutionOrder(std::vector<Ref<Component>>& list) {
  // An empty reference sorts as order 0; RunPendingStarts skips it later.
  auto order = [](const Ref<Component>& r) { return r ? r->Type().executionOrder : 0; };
  for (std::size_t i = 1; i < list.size(); ++i) {
    Ref<Component> item = list[i];
    int key = order(item);
    std::size_t j = i;
    // Only strictly greater orders move right, so equal ones keep their queue order: 0, -5, 0
    // becomes -5, 0, 0 with the two zeros not swapped.
    for (; j > 0 && order(list[j - 1]) > key; --j) list[j] = list[j - 1];
    list[j] = item;
  }
}

// std::remove moves the surviving pointers forward in their old order, so ownership and creation
// order are both kept.
template <class T>
void EraseNulls(std::vector<std::unique_ptr<T>>& v) {
  v.erase(std::remove(v.begin(), v.end(), nullptr), v.end());
}
}  // namespace

// The persistent scene is constructed directly because CreateScene would refuse its build index of
// -1.
World::World() : persistent_(new Scene(*this, "Persistent", -1, {}, true)) {
  // It runs from the start, so objects placed in it get their hooks without a StartScene call.
  persistent_->running_ = true;
  // A name's position is its layer index, so reordering this list would renumber the layers.
  layerNames_ = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
  Runtime& runtime = Runtime::Current();
  // A world claims the Runtime only while it has no active world. Otherwise runtime_ stays null
  // and the destructor leaves the Runtime alone.
  if (!runtime.ActiveWorld()) {
    runtime.SetActiveWorld(this);
    runtime_ = &runtime;
  }
}

World::~World() {
  // Another world may have been made active since, and its entry must not be cleared from here.
  if (runtime_ && Runtime::Exists() && &Runtime::Current() == runtime_ && runtime_->ActiveWorld() == this)
    runtime_->SetActiveWorld(nullptr);
  // With running_ off, a refresh reached during teardown cannot run Created or Enabled.
  for (auto& scene : scenes_) scene->running_ = false;
  persistent_->running_ = false;
  // Release every object without running hooks again: the world is going away.
  scenes_.clear();
  persistent_.reset();
  deadObjects_.clear();
  deadComponents_.clear();
}

Physics2D& World::Physics() {
  if (!physics_) physics_ = std::make_unique<Physics2D>(*this);
  return *physics_;
}

// --- Scenes -----------------------------------------------------------------------------------------------

Scene* World::CreateScene(std::string name, int buildIndex, std::string path) {
  if (buildIndex < 0) {
    Log::Error("Scene '" + name + "' has no build index (it must be 0 or more); it is not opened.");
    return nullptr;
  }
  // The vector holds pointers, so a Scene* given to a caller stays valid when scenes_ grows, until
  // that scene is closed.
  scenes_.push_back(
      std::unique_ptr<Scene>(new Scene(*this, std::move(name), buildIndex, std::move(path), false)));
  Scene& scene = *scenes_.back();
  // Opening a further scene does not change the active one; that takes SetActiveScene.
  if (!activeScene_) activeScene_ = &scene;
  MarkHooksDirty();
  return &scene;
}

void World::StartScene(Scene& scene) {
  if (scene.running_) return;
  // Must be set before the refreshes below, because RefreshComponent wakes nothing in a scene that
  // is not running.
  scene.running_ = true;
  // Types with an earlier execution order wake first (the scene's start-up driver), in that order.
  std::vector<Ref<Component>> early;
  // The components are gathered before any hook runs, and held as Ref, because one early hook may
  // destroy a component later in the list.
  for (const auto& o : scene.objects_) {
    if (!o || o->destroyed_) continue;
    for (const auto& c : o->components_)
      if (c && c->Type().executionOrder < 0) early.push_back(c.get());
  }
  std::stable_sort(early.begin(), early.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
    return a->Type().executionOrder < b->Type().executionOrder;
  });
  for (const auto& ref : early)
    if (Component* c = ref.Get()) RefreshComponent(*c);
  // The size is read again on each turn because a hook may create objects here. Starting from
  // roots is enough, as RefreshObject goes down into the children, and the flags keep components
  // woken above from waking twice.
  for (std::size_t i = 0; i < scene.objects_.size(); ++i) {
    Object* o = scene.objects_[i].get();
    if (o && !o->destroyed_ && !o->GetTransform().Parent()) RefreshObject(*o);
  }
  MarkHooksDirty();
}

void World::CloseScene(Scene& scene) {
  if (scene.persistent_) return;
  // Destroying empties slots without erasing them, so the index stays right, and objects that a
  // Destroyed hook appends are reached too.
  for (std::size_t i = 0; i < scene.objects_.size(); ++i) {
    Object* o = scene.objects_[i].get();
    if (o && !o->destroyed_ && !o->GetTransform().Parent()) DestroyNow(*o);
  }
  scene.running_ = false;
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
  if (it == scenes_.end()) return;
  // Holding the scene here keeps it alive after the erase, until its remaining objects have been
  // moved out below.
  std::unique_ptr<Scene> closing = std::move(*it);
  scenes_.erase(it);
  // The scene opened last among those left takes over; with none left there is no active scene,
  // and EnsureActiveScene opens one when needed.
  if (activeScene_ == &scene) activeScene_ = scenes_.empty() ? nullptr : scenes_.back().get();
  // The destroyed objects still point at their scene until they are freed.
  for (auto& o : closing->objects_)
    if (o) deadObjects_.push_back(std::move(o));
  MarkHooksDirty();
}

// Returns a new vector, so opening or closing scenes does not disturb a caller's loop over it. A
// pointer in it still ends with its scene.
std::vector<Scene*> World::Scenes() const {
  std::vector<Scene*> out;
  for (const auto& s : scenes_) out.push_back(s.get());
  return out;
}

// CreateScene does not reject duplicate names; the scene opened first wins.
Scene* World::FindScene(std::string_view name) const {
  for (const auto& s : scenes_)
    if (s->name_ == name) return s.get();
  return nullptr;
}

Scene* World::FindSceneByBuildIndex(int buildIndex) const {
  for (const auto& s : scenes_)
    if (s->buildIndex_ == buildIndex) return s.get();
  return nullptr;
}

Scene& World::EnsureActiveScene() {
  if (!activeScene_) {
    // Build index 0 is accepted, so the result is not null, and CreateScene makes the scene active
    // because none was.
    Scene& s = *CreateScene("Untitled", 0);
    StartScene(s);
  }
  return *activeScene_;
}

// --- Objects ----------------------------------------------------------------------------------------------

Object& World::CreateObject(std::string name, Scene* scene) {
  Scene& target = scene ? *scene : EnsureActiveScene();
  // Appending with a rising creation index keeps the list in creation order, which the finds rely
  // on.
  target.objects_.push_back(
      std::unique_ptr<Object>(new Object(*this, target, std::move(name), nextCreationIndex_++)));
  Object& object = *target.objects_.back();
  // Does nothing visible in a scene that has not started; StartScene wakes the object later.
  RefreshObject(object);
  return object;
}

// Works on the root of the tree even when given a child, since a child cannot be in another scene
// than its parent.
void World::MakePersistent(Object& object) {
  Object* root = &object.GetTransform().Root().GetObject();
  if (root != &object)
    Log::Warning("Only root objects can be made persistent; moving '" + root->Name() + "'.");
  Scene& from = root->GetScene();
  if (from.persistent_) return;
  // The whole tree moves; it stays in creation order within the persistent set.
  std::vector<Object*> tree;
  for (auto& slot : from.objects_)
    if (slot && slot->GetTransform().IsChildOf(root->GetTransform())) tree.push_back(slot.get());
  for (Object* o : tree) {
    auto it =
        std::find_if(from.objects_.begin(), from.objects_.end(), [&](const auto& p) { return p.get() == o; });
    std::unique_ptr<Object> moved = std::move(*it);  // leaves a null, compacted later
    o->scene_ = persistent_.get();
    auto& dest = persistent_->objects_;
    auto pos =
        std::upper_bound(dest.begin(), dest.end(), o->creationIndex_,
                         [](std::uint64_t idx, const auto& p) { return p && idx < p->creationIndex_; });
    dest.insert(pos, std::move(moved));
  }
  compactPending_ = true;
  MarkHooksDirty();
  // The persistent set is always running, so a tree taken from a scene not yet started wakes here.
  RefreshObject(*root);
}

// Marks the whole tree but queues only its top, as DestroyObjectTree takes the children along. The
// marks stop Started and per-frame hooks right away, and a later Destroy on a marked child returns
// early.
void World::Destroy(Object& object) {
  if (object.destroyed_ || object.IsPendingDestroy()) return;
  auto mark = [](auto& self, Object& o) -> void {
    o.MarkPending();
    for (auto& c : o.components_)
      if (c) c->MarkPendingDestroy();
    for (Transform* child : o.GetTransform().Children()) self(self, child->GetObject());
  };
  mark(mark, object);
  pendingObjects_.push_back(&object);
}

void World::Destroy(Component& component) {
  if (component.destroyed_ || component.IsPendingDestroy()) return;
  // The rest of the world calls GetTransform on live objects without a null check, so a transform
  // must last as long as its object.
  if (&component == component.object_->transform_) {
    Log::Error("A transform cannot be destroyed on its own; destroy its object '" + component.Name() + "'.");
    return;
  }
  component.MarkPendingDestroy();
  pendingComponents_.push_back(&component);
}

void World::DestroyNow(Object& object) {
  if (object.destroyed_) return;
  DestroyObjectTree(object);
}

void World::DestroyNow(Component& component) {
  if (component.destroyed_) return;
  if (&component == component.object_->transform_) {
    Log::Error("A transform cannot be destroyed on its own; destroy its object '" + component.Name() + "'.");
    return;
  }
  // The hooks and listeners run before the handle is released and the slot emptied, so the
  // component is still in place while they run.
  DestroyComponentHooks(component);
  ReleaseComponent(component);
}

void World::DestroyObjectTree(Object& object) {
  // Set before any hook runs, so a hook that destroys the same object again returns at once.
  object.destroyed_ = true;
  // Children go first, so a parent's Destroyed hook sees its children already gone.
  std::vector<Transform*> children = object.GetTransform().Children();
  // Walks a copy, because each destroyed child detaches itself from this parent.
  for (Transform* child : children)
    if (!child->GetObject().destroyed_) DestroyObjectTree(child->GetObject());
  // Components go in reverse of their order in the list: with three, 2, then 1, then 0.
  for (std::size_t i = object.components_.size(); i-- > 0;) {
    Component* c = object.components_[i].get();
    if (c && !c->destroyed_) DestroyComponentHooks(*c);
  }
  object.GetTransform().DetachFromParent();
  for (auto& c : object.components_)
    if (c) c->ReleaseHandle();
  // Copied before the release so that listeners can still tell which object went.
  RefBase handle = object.Handle();
  object.ReleaseHandle();
  NotifyDestroyed(handle);

  // The object is parked, not freed, since one of its own hooks may still be on the call stack.
  Scene& scene = *object.scene_;
  for (auto& slot : scene.objects_) {
    if (slot.get() == &object) {
      deadObjects_.push_back(std::move(slot));
      break;
    }
  }
  compactPending_ = true;
}

void World::DestroyComponentHooks(Component& c) {
  c.destroyed_ = true;
  // Hooks stay paired: Disabled runs only if Enabled was due and run, and Destroyed only if
  // Created was.
  if (c.enabledHookState_) {
    c.enabledHookState_ = false;
    c.Disabled();
  }
  if (c.created_) c.Destroyed();
  // It may still be in the hook list; the walk must not call it again.
  for (Component*& entry : hookList_)
    if (entry == &c) entry = nullptr;
  NotifyDestroyed(c.Handle());
}

void World::ReleaseComponent(Component& component) {
  component.ReleaseHandle();
  for (auto& slot : component.object_->components_) {
    if (slot.get() == &component) {
      deadComponents_.push_back(std::move(slot));
      break;
    }
  }
  compactPending_ = true;
}

// A listener must not add another one from inside its call, since growing the vector would
// invalidate this loop.
void World::NotifyDestroyed(RefBase handle) {
  for (const auto& listener : destroyListeners_) listener(handle);
}

void World::FlushDestroys() {
  // Hooks may queue more destroys, so each round swaps the lists out and the next takes what was
  // added. Whatever is left after 64 rounds stays queued for the next flush.
  for (int round = 0; round < kMaxCascadeRounds && HasPendingDestroys(); ++round) {
    std::vector<Ref<Object>> objects;
    std::vector<Ref<Component>> components;
    objects.swap(pendingObjects_);
    components.swap(pendingComponents_);
    for (const auto& c : components)
      if (Component* comp = c.Get()) DestroyNow(*comp);
    for (const auto& o : objects)
      if (Object* obj = o.Get()) DestroyNow(*obj);
  }
  // A hook pass in progress may be inside a dead component, so memory is freed and slots are
  // removed only outside such passes.
  if (hookWalkDepth_ == 0) {
    deadComponents_.clear();
    deadObjects_.clear();
    CompactScenes();
  }
}

void World::CompactScenes() {
  if (!compactPending_) return;
  compactPending_ = false;
  auto compact = [](Scene& scene) {
    // Null objects must go first, because the next loop dereferences each one.
    EraseNulls(scene.objects_);
    for (auto& o : scene.objects_) EraseNulls(o->components_);
  };
  for (auto& s : scenes_) compact(*s);
  compact(*persistent_);
}

Object* World::Instantiate(std::string_view templateName, Scene* scene) {
  if (!factory_) {
    Log::Error("Cannot instantiate '" + std::string(templateName) + "': no template source is set.");
    return nullptr;
  }
  return factory_->Instantiate(*this, templateName, scene);
}

Object* World::Clone(const Object& original, Scene* scene) {
  if (!factory_) {
    Log::Error("Cannot copy '" + original.Name() + "': no template source is set.");
    return nullptr;
  }
  return factory_->Clone(*this, original, scene);
}

// --- Hook state -------------------------------------------------------------------------------------------

void World::RefreshObject(Object& object) {
  // Index loops read the size again, as a hook may add components or children. An object's own
  // components wake before those of its children.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component* c = object.components_[i].get();
    if (c) RefreshComponent(*c);
  }
  Transform& t = object.GetTransform();
  for (std::size_t i = 0; i < t.children_.size(); ++i) RefreshObject(t.children_[i]->GetObject());
}

// A component added in a scene that is not running stays asleep until StartScene.
void World::ComponentAdded(Component& component) {
  RefreshComponent(component);
}

// Brings one component up to date and can be called at any time: when nothing has changed it calls
// nothing. Each flag is set before its hook, so a refresh from inside the hook does not repeat it.
void World::RefreshComponent(Component& c) {
  if (c.destroyed_) return;
  Object& o = *c.object_;
  auto live = [&] { return !o.destroyed_ && !c.destroyed_ && o.scene_->running_ && o.IsActive(); };
  // Created does not look at enabled_: a disabled component on an active object is created but not
  // enabled.
  if (live() && !c.created_) {
    c.created_ = true;
    c.Created();
  }
  // Evaluated again because Created may have destroyed, disabled or deactivated the component.
  bool shouldBeEnabled = live() && c.enabled_;
  if (shouldBeEnabled && !c.enabledHookState_) {
    c.enabledHookState_ = true;
    if (c.Type().hooks) MarkHooksDirty();
    // Disabling and enabling again before the start must not queue the component twice.
    if (!c.started_ && !c.startQueued_) {
      c.startQueued_ = true;
      pendingStarts_.push_back(&c);
    }
    c.Enabled();
  } else if (!shouldBeEnabled && c.enabledHookState_) {
    c.enabledHookState_ = false;
    if (c.Type().hooks) MarkHooksDirty();
    c.Disabled();
  }
}

void World::RunPendingStarts() {
  for (int round = 0; round < kMaxCascadeRounds && !pendingStarts_.empty(); ++round) {
    // Components enabled by a Started hook land in the emptied pendingStarts_ and run in the next
    // round, so the list being walked does not change.
    startsRunning_.swap(pendingStarts_);
    SortByExecutionOrder(startsRunning_);
    for (const auto& ref : startsRunning_) {
      Component* c = ref.Get();
      if (!c) continue;
      // Cleared before the checks, so a component skipped here because it is disabled is queued
      // again when next enabled.
      c->startQueued_ = false;
      if (c->started_ || !c->enabledHookState_ || c->IsPendingDestroy()) continue;
      c->started_ = true;
      c->Started();
    }
    startsRunning_.clear();
  }
}

// --- Per-frame hooks --------------------------------------------------------------------------------------

bool World::IsSearchable(const Scene& scene) const {
  return scene.running_;
}

// The callback cannot end the walk, so searches for a first match return early once they have one.
template <class Fn>
void World::ForEachSearchable(Fn&& fn) const {
  for (const auto& s : scenes_)
    if (IsSearchable(*s)) fn(*s);
  fn(*persistent_);
}

void World::RebuildHookList() {
  hooksDirty_ = false;
  hookList_.clear();
  ForEachSearchable([&](const Scene& scene) {
    for (const auto& o : scene.objects_) {
      if (!o || o->destroyed_) continue;
      for (const auto& c : o->components_)
        if (c && c->enabledHookState_ && c->Type().hooks) hookList_.push_back(c.get());
    }
  });
  // Insertion sort by execution order keeps object and component order within one order, allocates
  // nothing, and is linear when (as usual) almost every type has the default order.
  for (std::size_t i = 1; i < hookList_.size(); ++i) {
    Component* c = hookList_[i];
    int order = c->Type().executionOrder;
    std::size_t j = i;
    while (j > 0 && hookList_[j - 1]->Type().executionOrder > order) {
      hookList_[j] = hookList_[j - 1];
      --j;
    }
    hookList_[j] = c;
  }
}

void World::RunHookPass(HookMask hook, void (Component::*fn)()) {
  // A pass nested in another must not rebuild, since the outer one is still walking the list by
  // index.
  if (hooksDirty_ && hookWalkDepth_ == 0) RebuildHookList();
  ++hookWalkDepth_;
  const std::size_t count = hookList_.size();  // entries added during the pass wait for the next one
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = hookList_[i];
    if (!c || !(c->Type().hooks & hook)) continue;
    // The list may be out of date within a pass, so the live flags decide: a component disabled by
    // an earlier one is skipped at once.
    if (!c->enabledHookState_ || !c->started_ || c->IsPendingDestroy()) continue;
    (c->*fn)();
  }
  --hookWalkDepth_;
}

void World::RunTicks() {
  RunHookPass(kHookTick, &Component::Tick);
}
void World::RunLateTicks() {
  RunHookPass(kHookLateTick, &Component::LateTick);
}
void World::RunFixedTicks() {
  RunHookPass(kHookFixedTick, &Component::FixedTick);
}
void World::RunDraws() {
  RunHookPass(kHookDraw, &Component::Draw);
}

// --- Finds ------------------------------------------------------------------------------------------------

Object* World::FindObject(std::string_view name) const {
  Object* found = nullptr;
  ForEachSearchable([&](const Scene& scene) {
    if (found) return;
    for (const auto& o : scene.objects_) {
      if (o && !o->destroyed_ && o->name_ == name && o->IsActive()) {
        found = o.get();
        return;
      }
    }
  });
  return found;
}

std::vector<Object*> World::FindObjectsWithTag(std::string_view tag) const {
  std::vector<Object*> out;
  ForEachSearchable([&](const Scene& scene) {
    for (const auto& o : scene.objects_)
      if (o && !o->destroyed_ && o->tag_ == tag && o->IsActive()) out.push_back(o.get());
  });
  return out;
}

Component* World::FindFirst(const TypeInfo& type) const {
  Component* found = nullptr;
  ForEachSearchable([&](const Scene& scene) {
    if (found) return;
    for (const auto& o : scene.objects_) {
      if (!o || o->destroyed_ || !o->IsActive()) continue;
      if (Component* c = o->GetComponent(type)) {
        found = c;
        return;
      }
    }
  });
  return found;
}

// Appends to out without clearing it. Disabled components count, and one object may add several.
void World::FindAll(const TypeInfo& type, std::vector<Component*>& out) const {
  ForEachSearchable([&](const Scene& scene) {
    for (const auto& o : scene.objects_) {
      if (!o || o->destroyed_ || !o->IsActive()) continue;
      for (const auto& c : o->components_)
        if (c && !c->destroyed_ && c->IsA(type)) out.push_back(c.get());
    }
  });
}

// --- Layers -----------------------------------------------------------------------------------------------

int World::LayerIndex(std::string_view name) const {
  // An empty name marks a free slot, so it is not a layer that can be looked up.
  if (name.empty()) return -1;
  for (std::size_t i = 0; i < layerNames_.size(); ++i)
    if (layerNames_[i] == name) return static_cast<int>(i);
  return -1;
}

// Defining the same name twice returns the same index. Free slots are filled before the table
// grows, so existing indices do not shift.
int World::DefineLayer(std::string_view name) {
  if (int existing = LayerIndex(name); existing >= 0) return existing;
  if (name.empty()) return -1;
  for (std::size_t i = 0; i < layerNames_.size(); ++i) {
    if (layerNames_[i].empty()) {
      layerNames_[i] = std::string(name);
      return static_cast<int>(i);
    }
  }
  if (layerNames_.size() >= kMaxLayers) {
    Log::Error("Cannot define layer '" + std::string(name) + "': all 32 layers are taken.");
    return -1;
  }
  layerNames_.emplace_back(name);
  return static_cast<int>(layerNames_.size() - 1);
}

// The view points into layerNames_, so use it before DefineLayer changes the table.
std::string_view World::LayerName(int index) const {
  if (index < 0 || index >= static_cast<int>(layerNames_.size())) return {};
  return layerNames_[index];
}

}  // namespace PX::Platform
