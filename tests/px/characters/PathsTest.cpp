/*
 * Checks how a path's node list is completed when its scene starts, how each path type picks the
 * next node, and how a found route replaces the designer's nodes. The fixture needs only a bare
 * world with one object at (1, 1), not a whole game. The tests then change the path's public
 * fields directly and ask it for nodes and lengths.
 */
#include "px/characters/Paths.h"

#include <gtest/gtest.h>

#include "platform/world/World.h"

namespace PX {
namespace {

class PathsTest : public ::testing::Test {
 protected:
  PathsTest() {
    Platform::Scene& scene = *world.CreateScene("Study", 0);
    Object& object = world.CreateObject("Route", &scene);
    object.GetTransform().SetPosition({1, 1, 0});
    path = object.AddComponent<Paths>();
    // These must be set before StartScene, which puts the object's position in front of them and
    // so turns two nodes into three.
    path->nodes = {{2, 1, 0}, {3, 1, 0}};  // as designers write them: the nodes after the start
    world.StartScene(scene);
  }
  Platform::World world;
  Paths* path = nullptr;
};

TEST_F(PathsTest, NodeZeroIsTheObjectsOwnPosition) {
  ASSERT_EQ(path->nodes.size(), 3u);
  EXPECT_EQ(path->nodes[0], (Vector3{1, 1, 0}));
  EXPECT_FLOAT_EQ(path->GetTotalLength(), 2.f);
  EXPECT_FLOAT_EQ(path->GetLengthToNode(1), 1.f);
}

// Three nodes (0, 1, 2): where each path type goes next from (current, previous).
TEST_F(PathsTest, EachPathTypeChoosesItsNextNode) {
  struct Case {
    PathType type;
    int current, previous;
    bool playerControlled;
    int next;
  };
  // The previous node gives PingPong its direction: at node 1 it goes on to 0 when it came from 2,
  // but to 2 when it came from 0. A result of -1 means the path ends, as Loop does at its last
  // node when the player controls it.
  const Case cases[] = {
      {PathType::ForwardOnly, 0, 0, false, 1}, {PathType::ForwardOnly, 2, 1, false, -1},
      {PathType::Loop, 2, 1, false, 0},        {PathType::Loop, 0, 2, false, 1},
      {PathType::PingPong, 2, 1, false, 1},    {PathType::PingPong, 1, 2, false, 0},
      {PathType::PingPong, 0, 1, false, 1},    {PathType::PingPong, 1, 0, false, 2},
      {PathType::ReverseOnly, 2, 2, false, 1}, {PathType::ReverseOnly, 0, 1, false, -1},
      {PathType::Loop, 2, 1, true, -1},        {PathType::PingPong, 0, 1, true, 1},
  };
  for (const Case& c : cases) {
    path->pathType = c.type;
    EXPECT_EQ(path->GetNextNode(c.current, c.previous, c.playerControlled), c.next)
        << Platform::EnumName(c.type) << " from " << c.current << " after " << c.previous;
  }
  path->pathType = PathType::IsRandom;
  // From the middle node both neighbours are valid but staying put is not; repeated draws make a
  // wrong pick likely to show.
  for (int i = 0; i < 50; ++i) {
    const int next = path->GetNextNode(1, 0, false);
    EXPECT_TRUE(next == 0 || next == 2) << next;
  }
  path->pathType = PathType::ForwardOnly;
  EXPECT_TRUE(path->WillStopAtNextNode(2));
  EXPECT_FALSE(path->WillStopAtNextNode(1));
  path->nodes.resize(1);
  EXPECT_EQ(path->GetNextNode(0, 0, false), -1) << "a one-node path ends at once";
}

TEST_F(PathsTest, ANavPathStartsAtTheObjectAndDropsAFirstPointOnTopOfIt) {
  // Looping, the pause and the commands are set here so that the checks below can show a built
  // route discards them.
  path->pathType = PathType::Loop;
  path->nodePause = 2.f;
  path->nodeCommands.resize(3);
  // The first point is 0.0005 from the object at (1, 1), so it is dropped and two nodes remain
  // instead of three.
  path->BuildNavPath({{1.0005f, 1, 0}, {4, 2, 0}});
  EXPECT_EQ(path->nodes, (std::vector<Vector3>{{1, 1, 0}, {4, 2, 0}}));
  EXPECT_EQ(path->pathType, PathType::ForwardOnly);
  EXPECT_EQ(path->nodePause, 0.f);
  EXPECT_TRUE(path->nodeCommands.empty());
  EXPECT_EQ(path->Destination(), (Vector3{4, 2, 0}));
}

}  // namespace
}  // namespace PX
