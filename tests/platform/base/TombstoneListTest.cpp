/*
 * Checks a list that may be changed while it is being walked. A removal hides the entry at once
 * but destroys its value only when the outermost walk ends, and an addition is seen by walks begun
 * after it. The table cases run through ScriptedWalk, which changes the list from inside its own
 * loop and logs the visits. The remaining tests cover sizes, value lifetimes, stable addresses,
 * compaction and destructors that change the list again.
 */
#include "platform/base/TombstoneList.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace PX::Platform {
namespace {

// A scripted walk over a list of ints. Each step fires once, the first time a walk (at any depth) visits
// the entry `when`; the visits are logged, nested walks in brackets.
struct Step {
  // Remove and Add use `value`; NestedWalk and Clear ignore it, so the table leaves it out for
  // them.
  enum Kind { Remove, Add, NestedWalk, Clear };
  int when;
  Kind kind;
  int value = 0;
};

// `visits` is the log joined by single spaces, brackets included, and `after` is the contents once
// all walks are over.
struct WalkCase {
  const char* name;
  std::vector<int> initial;
  std::vector<Step> steps;
  std::string visits;
  std::vector<int> after;
};

// Plays one script against a real list. Meant for a single Run: `fired_` and `log_` are not reset,
// so a second call would skip the steps already fired and append to the old log.
class ScriptedWalk {
 public:
  explicit ScriptedWalk(const WalkCase& script) : steps_(script.steps), fired_(script.steps.size(), false) {
    for (int value : script.initial) list_.Add(value);
  }

  std::string Run() {
    Walk();
    std::string joined;
    for (const std::string& visit : log_) joined += (joined.empty() ? "" : " ") + visit;
    return joined;
  }

  std::vector<int> Contents() {
    std::vector<int> out;
    list_.ForEach([&](int value) { out.push_back(value); });
    return out;
  }

  bool IsWalking() const { return list_.IsWalking(); }

 private:
  void Walk() {
    for (int& visited : list_.Walk()) {
      log_.push_back(std::to_string(visited));
      // Goes through the whole script for the visited entry, so steps sharing a `when` run in
      // table order. Removing 1 and adding it back depends on this.
      for (std::size_t i = 0; i < steps_.size(); ++i) {
        // `visited` is read again after earlier steps ran: adds and removals must not have moved it.
        if (fired_[i] || steps_[i].when != visited) continue;
        // Marked before the step is applied. A nested walk visits the same entry again and would
        // otherwise start another nested walk without end.
        fired_[i] = true;
        Apply(steps_[i]);
      }
    }
  }

  void Apply(const Step& step) {
    switch (step.kind) {
      case Step::Remove:
        list_.Remove(step.value);
        break;
      case Step::Add:
        list_.Add(step.value);
        break;
      case Step::Clear:
        list_.Clear();
        break;
      case Step::NestedWalk:
        log_.push_back("[");
        Walk();
        log_.push_back("]");
        break;
    }
  }

  TombstoneList<int> list_;
  std::vector<Step> steps_;
  std::vector<bool> fired_;
  std::vector<std::string> log_;
};

// In "three walks deep" the outer walk nests at 1, the second nests at 2, and the innermost
// removes 2 on reaching 3. The second walk has already passed 2 and goes on to 3; the outer one
// has not reached 2 yet and skips it, so its own visits are 1 and 3.
const WalkCase kWalkCases[] = {
    {"plain walk", {1, 2, 3}, {}, "1 2 3", {1, 2, 3}},
    {"remove the entry being visited", {1, 2, 3}, {{2, Step::Remove, 2}}, "1 2 3", {1, 3}},
    {"remove an entry not yet visited", {1, 2, 3}, {{1, Step::Remove, 3}}, "1 2", {1, 2}},
    {"remove an entry already visited", {1, 2, 3}, {{3, Step::Remove, 1}}, "1 2 3", {2, 3}},
    {"remove every other entry", {1, 2, 3, 4}, {{1, Step::Remove, 2}, {3, Step::Remove, 4}}, "1 3", {1, 3}},
    {"add during a walk is seen next walk", {1, 2, 3}, {{2, Step::Add, 4}}, "1 2 3", {1, 2, 3, 4}},
    {"add and remove the added one",
     {1, 2, 3},
     {{1, Step::Add, 4}, {2, Step::Remove, 4}},
     "1 2 3",
     {1, 2, 3}},
    {"remove and add back moves it last",
     {1, 2, 3},
     {{1, Step::Remove, 1}, {1, Step::Add, 1}},
     "1 2 3",
     {2, 3, 1}},
    {"nested walk skips an earlier removal",
     {1, 2, 3},
     {{1, Step::Remove, 2}, {3, Step::NestedWalk}},
     "1 3 [ 1 3 ]",
     {1, 3}},
    {"nested walk sees entries added before it began",
     {1, 2, 3},
     {{1, Step::Add, 4}, {2, Step::NestedWalk}},
     "1 2 [ 1 2 3 4 ] 3",
     {1, 2, 3, 4}},
    {"removal in a nested walk hides the entry from the outer walk",
     {1, 2, 3},
     {{1, Step::NestedWalk}, {2, Step::Remove, 3}},
     "1 [ 1 2 ] 2",
     {1, 2}},
    {"three walks deep",
     {1, 2, 3},
     {{1, Step::NestedWalk}, {2, Step::NestedWalk}, {3, Step::Remove, 2}},
     "1 [ 1 2 [ 1 2 3 ] 3 ] 3",
     {1, 3}},
    {"clear during a walk", {1, 2, 3}, {{2, Step::Clear}}, "1 2", {}},
    {"clear then add during a walk", {1, 2, 3}, {{1, Step::Clear}, {1, Step::Add, 5}}, "1", {5}},
    {"clear inside a nested walk ends the outer one too",
     {1, 2, 3},
     {{1, Step::NestedWalk}, {2, Step::Clear}},
     "1 [ 1 2 ]",
     {}},
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in a failure instead
// of the raw bytes of the struct.
void PrintTo(const WalkCase& script, std::ostream* out) {
  *out << script.name;
}

class TombstoneListWalk : public testing::TestWithParam<WalkCase> {};

TEST_P(TombstoneListWalk, VisitsEachLiveEntryOnceAndCompactsAfterward) {
  ScriptedWalk walk(GetParam());
  EXPECT_EQ(walk.Run(), GetParam().visits);
  // Nested walks must have ended as well, since a walk left open would keep removed values alive.
  EXPECT_FALSE(walk.IsWalking());
  EXPECT_EQ(walk.Contents(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Scripts, TombstoneListWalk, testing::ValuesIn(kWalkCases),
                         [](const testing::TestParamInfo<WalkCase>& info) {
                           std::string name;
                           // GoogleTest accepts only letters, digits and underscores in parameter
                           // names, and they must be unique. Two case names that differ only in
                           // punctuation would collide here.
                           for (const char* c = info.param.name; *c; ++c) name += std::isalnum(*c) ? *c : '_';
                           return name;
                         });

std::vector<int> ContentsOf(TombstoneList<int>& list) {
  std::vector<int> out;
  list.ForEach([&](int value) { out.push_back(value); });
  return out;
}

TEST(TombstoneList, SizeCountsLiveEntriesDuringAWalk) {
  TombstoneList<int> list;
  for (int i = 1; i <= 3; ++i) list.Add(i);
  for (int& visited : list.Walk()) {
    if (visited != 1) continue;
    list.Remove(2);
    EXPECT_EQ(list.Size(), 2u);
    EXPECT_FALSE(list.Contains(2));
    // Counted at once although the walk in progress will not visit it: 3 entries, minus one, plus
    // one.
    list.Add(4);
    EXPECT_EQ(list.Size(), 3u);
    EXPECT_TRUE(list.Contains(4));
  }
  EXPECT_EQ(ContentsOf(list), (std::vector<int>{1, 3, 4}));
}

TEST(TombstoneList, RemovedValueLivesUntilTheOutermostWalkEnds) {
  TombstoneList<std::shared_ptr<int>> list;
  auto kept = std::make_shared<int>(1);
  std::weak_ptr<int> removed;
  {
    auto value = std::make_shared<int>(2);
    removed = value;
    list.Add(kept);
    // Moved in, so the list holds the only strong reference and `removed` expires exactly when the
    // list destroys the value.
    list.Add(std::move(value));
  }
  {
    // Holding the walk object is enough to keep a walk in progress, even without iterating; its
    // scope marks where the walk ends.
    auto outer = list.Walk();
    {
      auto inner = list.Walk();
      // The pointer from lock() lives only until the end of this statement, so it does not prolong
      // the value's life in the checks below.
      list.Remove(removed.lock());
      EXPECT_FALSE(removed.expired()) << "a listener removing itself may still be running";
    }
    EXPECT_FALSE(removed.expired()) << "the outer walk is still in progress";
  }
  EXPECT_TRUE(removed.expired());
  EXPECT_EQ(list.Size(), 1u);
}

TEST(TombstoneList, OutsideAWalkRemovalDestroysAtOnce) {
  TombstoneList<std::shared_ptr<int>> list;
  auto value = std::make_shared<int>(7);
  std::weak_ptr<int> watch = value;
  list.Add(std::move(value));
  list.Add(std::make_shared<int>(8));
  EXPECT_EQ(list.RemoveIf([](const std::shared_ptr<int>& p) { return *p == 7; }), 1u);
  EXPECT_TRUE(watch.expired());
  list.Clear();
  EXPECT_TRUE(list.Empty());
}

TEST(TombstoneList, EntriesKeepTheirAddressWhileTheListGrowsDuringAWalk) {
  TombstoneList<int> list;
  list.Add(0);
  for (int& first : list.Walk()) {
    int* address = &first;
    // Growing to 500 entries must not relocate the first one, or `first` would dangle inside the
    // loop.
    for (int i = 1; i < 500; ++i) list.Add(i);
    EXPECT_EQ(list.FindIf([](int v) { return v == 0; }), address);
    EXPECT_EQ(first, 0);
  }
  EXPECT_EQ(list.Size(), 500u);
}

TEST(TombstoneList, CompactsAcrossStorageBlocksInOrder) {
  TombstoneList<int> list;
  for (int i = 0; i < 1000; ++i) list.Add(i);
  for (int& visited : list.Walk()) {
    if (visited % 2 == 0) list.Remove(visited);  // removing the entry being visited
  }
  std::vector<int> odd;
  for (int i = 1; i < 1000; i += 2) odd.push_back(i);
  EXPECT_EQ(ContentsOf(list), odd);
  for (int i = 0; i < 10; ++i) list.Add(-i);
  // 500 odd numbers survive the compaction and 10 more are appended after it, the last being -9.
  EXPECT_EQ(list.Size(), 510u);
  EXPECT_EQ(ContentsOf(list).back(), -9);
}

TEST(TombstoneList, MovingKeepsEntryAddresses) {
  TombstoneList<int> list;
  for (int i = 0; i < 20; ++i) list.Add(i);
  int* twelve = list.FindIf([](int v) { return v == 12; });
  TombstoneList<int> moved(std::move(list));
  // The pointer was taken from the old list, so this holds only if the move hands over the storage
  // without relocating the entries.
  EXPECT_EQ(moved.FindIf([](int v) { return v == 12; }), twelve);
  EXPECT_TRUE(list.Empty());
  list.Add(3);  // a moved-from list is usable
  EXPECT_EQ(ContentsOf(list), std::vector<int>{3});
}

// A value whose destructor runs foreign code that changes the list it was in.
struct ReentrantValue {
  int id;
  std::function<void()> onDestroy;

  ReentrantValue(int id, std::function<void()> onDestroy = {}) : id(id), onDestroy(std::move(onDestroy)) {}
  // Empties the source's callback explicitly, as a moved-from std::function is left in an
  // unspecified state. Otherwise the callback could run once for the source and again for the
  // destination.
  ReentrantValue(ReentrantValue&& other) noexcept
      : id(other.id), onDestroy(std::exchange(other.onDestroy, nullptr)) {}
  ~ReentrantValue() {
    if (onDestroy) onDestroy();
  }
  // Compares ids only, so a temporary without a callback can name the entry to remove and then be
  // destroyed without side effects.
  bool operator==(const ReentrantValue& other) const { return id == other.id; }
};

std::vector<int> IdsOf(TombstoneList<ReentrantValue>& list) {
  std::vector<int> out;
  list.ForEach([&](const ReentrantValue& v) { out.push_back(v.id); });
  return out;
}

TEST(TombstoneList, DestructorOfARemovedValueMayChangeTheList) {
  for (bool duringWalk : {false, true}) {
    SCOPED_TRACE(duringWalk ? "removed during a walk" : "removed outside a walk");
    TombstoneList<ReentrantValue> list;
    list.Emplace(1, [&] {
      list.Remove(ReentrantValue(3));
      list.Emplace(4);
    });
    list.Emplace(2);
    list.Emplace(3, [&] { list.Emplace(5); });  // removed by 1's destructor: its own runs too
    if (duringWalk) {
      for (ReentrantValue& v : list.Walk()) {
        if (v.id == 1) list.Remove(ReentrantValue(1));
      }
    } else {
      list.Remove(ReentrantValue(1));
    }
    // Destroying 1 removes 3 and adds 4, and destroying 3 adds 5. That 4 comes before 5 shows that
    // 3's destructor waits until 1's callback has finished, instead of running inside the nested
    // Remove.
    EXPECT_EQ(IdsOf(list), (std::vector<int>{2, 4, 5}));
  }
}

}  // namespace
}  // namespace PX::Platform
