/*
 * Drives a World by hand and checks object lifetime, the order of component hooks, searches,
 * transforms, layers and scene creation. Probe components write their hooks to a journal owned by
 * the test, which calls RunPendingStarts, RunTicks and FlushDestroys itself and then compares the
 * journal with the expected sequence. Clearing the journal between steps leaves just the hooks of
 * the step under test.
 */
#include "platform/world/World.h"

#include "platform/base/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PX::Platform {
namespace {

// Records every hook it receives into a shared journal, as "name:hook".
class Probe : public Component {
  PX_TYPE(Probe, Component)
  std::vector<std::string>* journal = nullptr;
  std::string label;

  // A hook that arrives while journal is still null is dropped without a trace.
  void Note(const char* hook) {
    if (journal) journal->push_back(label + ":" + hook);
  }
  void Created() override { Note("Created"); }
  void Enabled() override { Note("Enabled"); }
  void Started() override { Note("Started"); }
  void Disabled() override { Note("Disabled"); }
  void Destroyed() override { Note("Destroyed"); }
  void Tick() override { Note("Tick"); }
};

// Records like Probe but carries a lower execution order, so its per-frame hooks come ahead of
// those of an ordinary Probe.
class EarlyProbe : public Probe {
  PX_TYPE(EarlyProbe, Probe)
  static constexpr int kExecutionOrder = -100;
};

class Passive : public Component {
  PX_TYPE(Passive, Component)
};

Probe* AddProbe(Object& o, std::vector<std::string>& journal, std::string label) {
  // The component exists before journal and label are set, so hooks that fire inside AddComponent
  // go unrecorded.
  auto* p = o.AddComponent<Probe>();
  p->journal = &journal;
  p->label = std::move(label);
  return p;
}

TEST(World, HookMaskSeesOnlyOverrides) {
  // Probe also overrides Created, Enabled and the rest, yet the mask holds the Tick bit alone: it
  // covers per-frame hooks, not life-cycle ones.
  EXPECT_EQ(Probe::StaticType().hooks, kHookTick);
  EXPECT_EQ(Passive::StaticType().hooks, 0u);
  EXPECT_EQ(EarlyProbe::StaticType().executionOrder, -100);
}

TEST(World, RefReadsLiveUntilDeferredDestroyHappens) {
  World world;
  Object& o = world.CreateObject("Door");
  Ref<Object> ref = &o;
  Ref<Passive> comp = o.AddComponent<Passive>();
  // Destroy only marks the object and its components. Both refs stay readable, and report the
  // pending state, until FlushDestroys.
  world.Destroy(o);
  EXPECT_TRUE(ref);
  EXPECT_TRUE(ref.IsPendingDestroy());
  EXPECT_TRUE(comp.IsPendingDestroy());
  world.FlushDestroys();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(comp);
}

TEST(World, DestroyNowEmptiesRefsAtOnceAndTakesChildren) {
  World world;
  Object& parent = world.CreateObject("Parent");
  Object& child = world.CreateObject("Child");
  child.GetTransform().SetParent(&parent.GetTransform());
  Ref<Object> childRef = &child;
  world.DestroyNow(parent);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(world.FindObject("Child"), nullptr);
  // A flush after DestroyNow must cope with objects that are already gone.
  world.FlushDestroys();
}

TEST(World, LifeCycleHooksInOrderAndStartBeforeFirstTick) {
  std::vector<std::string> journal;
  World world;
  Scene& scene = *world.CreateScene("Study", 0);
  Object& a = world.CreateObject("A", &scene);
  Object& b = world.CreateObject("B", &scene);
  AddProbe(a, journal, "a");
  AddProbe(b, journal, "b");
  EXPECT_TRUE(journal.empty()) << "a scene that is not running yet gets no hooks";
  world.StartScene(scene);
  world.RunPendingStarts();
  world.RunTicks();
  // Created and Enabled come as a pair for one object before the next object gets its own, whereas
  // Started and Tick each go through both objects in turn.
  std::vector<std::string> expected{"a:Created", "a:Enabled", "b:Created", "b:Enabled",
                                    "a:Started", "b:Started", "a:Tick",    "b:Tick"};
  EXPECT_EQ(journal, expected);

  journal.clear();
  a.SetActive(false);
  world.RunTicks();
  a.SetActive(true);
  world.Destroy(b);
  world.RunTicks();
  world.FlushDestroys();
  // While a is inactive only b ticks. Switching a back on gives Enabled but no second Started. b
  // is marked before the second RunTicks, so it misses that Tick and gets its closing hooks
  // afterwards.
  expected = {"a:Disabled", "b:Tick", "a:Enabled", "a:Tick", "b:Disabled", "b:Destroyed"};
  EXPECT_EQ(journal, expected) << "a destroyed object gets no further per-frame hooks";
}

TEST(World, ExecutionOrderRunsEarlyTypesFirst) {
  std::vector<std::string> journal;
  World world;
  Object& first = world.CreateObject("First");
  Object& second = world.CreateObject("Second");
  // The plain probe is added first, so creation order alone would tick it first; the order of -100
  // has to overrule that.
  AddProbe(first, journal, "plain");
  auto* early = second.AddComponent<EarlyProbe>();
  early->journal = &journal;
  early->label = "early";
  world.RunPendingStarts();
  journal.clear();
  world.RunTicks();
  EXPECT_EQ(journal, (std::vector<std::string>{"early:Tick", "plain:Tick"}));
}

// Destroys another probe's object from within its own tick.
class Destroyer : public Component {
  PX_TYPE(Destroyer, Component)
  Ref<Object> victim;
  bool now = false;
  void Tick() override {
    // A deferred Destroy leaves the Ref readable until the flush, while DestroyNow empties it at
    // once, so the pointer is fetched again in each tick.
    if (Object* v = victim.Get()) now ? GetWorld().DestroyNow(*v) : GetWorld().Destroy(*v);
  }
};

TEST(World, ObjectDestroyedDuringPassGetsNoFurtherHooks) {
  for (bool now : {false, true}) {
    std::vector<std::string> journal;
    World world;
    // The killer is created before the victim, so it ticks first and the victim's own Tick is
    // still ahead in the same pass when it is destroyed.
    Object& killer = world.CreateObject("Killer");
    Object& victim = world.CreateObject("Victim");
    AddProbe(victim, journal, "victim");
    auto* d = killer.AddComponent<Destroyer>();
    d->victim = &victim;
    d->now = now;
    world.RunPendingStarts();
    journal.clear();
    world.RunTicks();
    world.FlushDestroys();
    EXPECT_EQ(journal, (std::vector<std::string>{"victim:Disabled", "victim:Destroyed"})) << "now=" << now;
  }
}

TEST(World, FindsFollowLoadOrderThenPersistentSetInCreationOrder) {
  World world;
  Scene& first = *world.CreateScene("First", 0);
  Scene& second = *world.CreateScene("Second", 1);
  world.StartScene(first);
  world.StartScene(second);
  Object& persistentEarly = world.CreateObject("P", &first);  // made first, then moved to the persistent set
  world.MakePersistent(persistentEarly);
  // S is made before F, yet F must be found first because its scene was loaded first.
  Object& inSecond = world.CreateObject("S", &second);
  Object& inFirst = world.CreateObject("F", &first);
  Object& inactive = world.CreateObject("Hidden", &first);
  // The hidden object gets the component too, so its absence from the results is due to its being
  // inactive.
  for (Object* o : {&persistentEarly, &inSecond, &inFirst, &inactive}) o->AddComponent<Passive>();
  inactive.SetActive(false);

  std::vector<std::string> names;
  for (Passive* p : world.FindAll<Passive>()) names.push_back(p->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"F", "S", "P"}));
  EXPECT_EQ(world.FindFirst<Passive>()->Name(), "F");
  EXPECT_EQ(world.FindObject("Hidden"), nullptr);
  EXPECT_EQ(&world.FindObject("P")->GetScene(), &world.PersistentSet());
}

TEST(World, TransformComposesParentsAndKeepsWorldPoseOnReparent) {
  World world;
  Object& parent = world.CreateObject("Parent");
  Object& child = world.CreateObject("Child");
  Transform& p = parent.GetTransform();
  Transform& c = child.GetTransform();
  p.SetLocalPosition({10, 0, 0});
  p.SetLocalScale({2, 2, 1});
  p.SetLocalEulerAngles({0, 0, 90});
  c.SetLocalPosition({1, 0, 0});
  // With keepWorld false the local position stays (1, 0, 0) and is read relative to the parent:
  // scaled by 2 it is (2, 0, 0), turned 90 degrees about z it is (0, 2, 0), and moved by (10, 0,
  // 0) it is (10, 2, 0).
  ASSERT_TRUE(c.SetParent(&p, /*keepWorld=*/false));
  Vector3 w = c.Position();
  EXPECT_NEAR(w.x, 10.f, 1e-4f);
  EXPECT_NEAR(w.y, 2.f, 1e-4f);
  // The default keeps the world pose, so y stays 2; keeping the old local position instead would
  // give y = 0.
  ASSERT_TRUE(c.SetParent(nullptr));
  EXPECT_NEAR(c.Position().y, 2.f, 1e-4f);
  EXPECT_FALSE(p.SetParent(&p)) << "an object cannot be its own parent";
}

TEST(World, LayersByName) {
  World world;
  EXPECT_EQ(world.LayerIndex("Default"), 0);
  int hotspots = world.DefineLayer("Hotspots");
  // Defining a known name again gives back its index and takes no new layer.
  EXPECT_EQ(world.DefineLayer("Hotspots"), hotspots);
  Object& o = world.CreateObject("Thing");
  EXPECT_TRUE(o.SetLayerByName("Hotspots"));
  EXPECT_EQ(o.LayerName(), "Hotspots");
  EXPECT_FALSE(o.SetLayerByName("Nope"));
}

}  // namespace
}  // namespace PX::Platform

namespace PX::Platform {
namespace {

TEST(World, RefusesASceneWithoutBuildIndex) {
  LogCapture log;
  World world;
  // The refusal leaves nothing behind: a null result, one error in the log and no entry in
  // Scenes().
  EXPECT_EQ(world.CreateScene("Nowhere", -1), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene 'Nowhere' has no build index"));
  EXPECT_TRUE(world.Scenes().empty());
}

}  // namespace
}  // namespace PX::Platform
