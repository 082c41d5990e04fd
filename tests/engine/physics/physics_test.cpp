/*
 * Asks which colliders lie at a point, on a ray or in a circle, and checks trigger meetings and
 * travel along a spline. Positions are chosen a little inside or outside an edge, so a small error
 * in a shape or its transform changes the answer. Queries are asked straight after the scene is
 * set up, while triggers and followers report as time is stepped.
 */
#include "engine/physics/physics.h"

#include "engine/physics/spline_follower.h"
#include "support/touch_test.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing_support::IsAt;
using PhysicsTest = testing_support::EngineTest;

// Gives an empty name when nothing was found, so hits and misses compare alike.
std::string NameOf(const Ref<Collider>& collider) { return collider ? collider->Name() : ""; }

TEST_F(PhysicsTest, EveryShapeFollowsItsNodeForPointsAndRays) {
  struct Case {
    const char* shape;
    Vec2 inside, outside;  // in the node's own space
  };
  // The points lie close to each edge. The rectangle spans -1 to 3, so 2.9 is in and -1.1 out. For
  // radius 1, 0.65 twice gives 0.845 squared and 0.75 twice 1.125. The polygon's outer point lies
  // in its notch, inside its bounds. The capsule's caps are centred 2 from its middle, so (0.6,
  // 2.6) is in and (0.9, 2.9) out.
  for (const Case& test : {Case{"RectCollider: {size: [4, 2], center: [1, 0]}", {2.9f, 0.9f}, {-1.1f, 0}},
                           Case{"CircleCollider: 1", {0.65f, 0.65f}, {0.75f, 0.75f}},
                           Case{"PolygonCollider: [[0, 0], [2, 0], [1, 1], [2, 2], [0, 2]]", {0.9f, 1}, {1.5f, 1}},
                           Case{"BoxCollider: [4, 2, 1]", {1.9f, -0.9f}, {1.9f, 1.1f}},
                           Case{"SphereCollider: 1", {0.65f, 0.65f}, {0.75f, 0.75f}},
                           Case{"CapsuleCollider: {radius: 1, height: 6}", {0.6f, 2.6f}, {0.9f, 2.9f}}}) {
    SCOPED_TRACE(test.shape);
    // The turned, mirrored and unevenly scaled node makes a query that skips part of the transform
    // miss. Its depth of 3 lies ahead of the first ray and behind the second.
    OpenScene(fmt::format("- {{name: Shape, position: [5, 5, 3], rotation: 30, scale: [-2, 1, 1], {}}}", test.shape));
    for (const auto& [local, found] : {std::pair(test.inside, "Shape"), std::pair(test.outside, "")}) {
      const Vec2 point = FindNode("Shape")->ToWorld({local, 0});
      EXPECT_EQ(NameOf(ColliderAt(point)), found);
      EXPECT_EQ(NameOf(ColliderOnRay({point, -10}, {0, 0, 1})), found);
      EXPECT_EQ(NameOf(ColliderOnRay({point, -10}, {0, 0, -1})), "");
    }
  }
}

TEST_F(PhysicsTest, QueriesKeepToTheirLayersAndGiveTheBestFirst) {
  OpenScene(R"(
    - {name: Camera, position: [0, 0, -10], Camera: {orthographic: false}}
    - {name: Floor, RectCollider: 10}
    - {name: Left, layer: Slot, position: [-0.55, 0], RectCollider: 1}
    - {name: Right, layer: Slot, position: [0.55, 0], RectCollider: 1}
    - {name: Near, position: [3, 0, -2], BoxCollider: 1})");
  const LayerMask slots = LayerMask::Of({"Slot"});
  EXPECT_EQ(NameOf(ColliderAt({0.5f, 0})), "Right");
  // Left ends at -0.05 and Right begins at 0.05, so the middle falls between them, and the mask
  // hides the floor.
  EXPECT_EQ(NameOf(ColliderAt({0, 0}, slots)), "");
  // The circle touches both, but Right is 0.03 away and Left 0.07.
  EXPECT_EQ(NameOf(ColliderInCircle({0.02f, 0}, 0.2f, slots)), "Right");
  // The corner (1.05, 0.5) is 0.15 off on each axis, about 0.212 in all. Comparing each axis alone
  // with 0.2 would wrongly count it.
  EXPECT_EQ(NameOf(ColliderInCircle({1.2f, 0.65f}, 0.2f, slots)), "");  // just short of the corner
  // Near is 3 to the side at a distance of 8. That fits a view 60 degrees high: 640 + 623.5 * 3 /
  // 8 is about 874.
  EXPECT_EQ(NameOf(CollidersOnScreenAt({874, 360}).at(0)), "Near");

  FindNode("Right")->Require<Collider>().SetEnabled(false);
  EXPECT_EQ(NameOf(ColliderInCircle({0.02f, 0}, 0.2f, slots)), "Left");
  // Priority outweighs distance: the ray meets Near first, yet the floor is given.
  FindNode("Floor")->Require<Collider>().priority = 1;
  EXPECT_EQ(NameOf(ColliderOnRay({3, 0, -10}, {0, 0, 1})), "Floor");
}

TEST_F(PhysicsTest, ATriggerReportsEachMeetingOnceToBothSides) {
  struct Greeter : Component, TriggerHandler {
    void OnTriggerEnter(Collider& other) override { met.push_back(other.Name()); }
    std::vector<std::string> met;
  };
  // Only the gate is a trigger, but both sides are told. Behind overlaps the gate as seen from the
  // front and is kept apart by depth alone.
  OpenScene(R"(
    - {name: Gate, BoxCollider: {size: [4, 0.2, 1], trigger: true}}
    - {name: Behind, position: [0, 0, 5], SphereCollider: 1}
    - {name: Post, position: [9, 0], RectCollider: [0.2, 4]})");
  const auto& gate = FindNode("Gate")->Add<Greeter>();
  const auto& post = FindNode("Post")->Add<Greeter>();
  // Moving from 0 to 1 stays within the gate's half width of 2, so it is the same meeting. Only
  // leaving for 9 and coming back makes a second.
  for (const float x : {9.f, 0.f, 1.f, 9.f, 0.f}) {  // they cross with no corner of either inside the other
    post.GetNode().SetPosition({x, 0, 0});
    Step(2);
  }
  EXPECT_THAT(gate.met, ElementsAre("Post", "Post"));
  EXPECT_THAT(post.met, ElementsAre("Gate", "Gate"));
}

TEST_F(PhysicsTest, AFollowerReportsEachPointOnceAndCanBeStoppedOnOne) {
  OpenScene(R"(
    - name: Road
      Spline:
      children: [{name: A}, {name: B, position: [1, 0]}, {name: C, position: [9, 0]}, {name: D, position: [10, 4]}]
    - {name: Bus, SplineFollower: {spline: Road, speed: 2, distance: 0.5}})");
  auto& bus = *FindFirst<SplineFollower>();
  std::vector<std::string> reached;
  bus.reachedEnd.Connect(bus, [&] { reached.emplace_back("end"); });
  bus.reachedPoint.Connect(bus, [&](Node& point) {
    reached.push_back(point.name);
    if (point.name == "C") bus.speed = 0;
  });
  // From 0.5, a tenth of a second at speed 2 adds 0.2.
  runtime->Step(0.1f);
  EXPECT_THAT(bus.GetNode().Position(), IsAt(0.7f, 0));

  // One step long enough to pass the whole road must still report B and C in turn. Setting the
  // speed to 0 at C drops the rest of the step, leaving the bus exactly there.
  runtime->Step(60);
  Step(5);
  EXPECT_THAT(reached, ElementsAre("B", "C"));
  EXPECT_THAT(bus.GetNode().Position(), IsAt(9, 0));

  // Setting off again does not report C twice. The end comes after the last point, as an event of
  // its own.
  bus.speed = 2;
  Wait(5);
  EXPECT_THAT(reached, ElementsAre("B", "C", "D", "end"));
  EXPECT_THAT(bus.GetNode().Position(), IsAt(10, 4));
}

}  // namespace
}  // namespace engine
