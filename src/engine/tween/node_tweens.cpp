/*
 * Builds the tweens that place a node from pointers to its getters and setters. Vector, Axis and
 * Turn serve the plain moves, scales and rotations, while the jump and the punch supply a Motion
 * of their own. Starting values are read when a tween begins, not when it is made. The closures
 * hold the node by reference, and it is also the tween's target, whose destruction stops the
 * tween.
 */
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace engine {
namespace {

using GetVector = Vec3 (Node::*)() const;
using SetVector = void (Node::*)(Vec3);

Tween Vector(Node& node, GetVector get, SetVector set, Vec3 to, float seconds) {
  return TweenValue(node, std::bind_front(get, &node), std::bind_front(set, &node), to, seconds);
}

Tween Axis(Node& node, GetVector get, SetVector set, int axis, float to, float seconds) {
  const auto setAxis = [=, &node](float value) {
    // Reads the vector afresh at each step, so changes made to the other axes since the last step
    // are kept.
    Vec3 vector = (node.*get)();
    vector[axis] = value;
    (node.*set)(vector);
  };
  return TweenValue(node, [=, &node] { return (node.*get)()[axis]; }, setAxis, to, seconds);
}

Tween Turn(Node& node, Quat (Node::*get)() const, void (Node::*set)(Quat), Quat to, float seconds) {
  return Tween(node, seconds, [=, &node]() -> Tween::Motion {
    const Quat from = (node.*get)();
    // The angle serves as the distance, so BySpeed means degrees a second here. A quaternion and
    // its negative are the same rotation, hence the abs; the min keeps rounding from pushing acos
    // out of its range. A dot of 0.7071 gives 2 * 45 = 90 degrees.
    const float degrees = glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.f)));
    // Sets the end outright, because slerp may miss it by rounding or give its negative.
    return {[=, &node](float t) { (node.*set)(t == 1 ? to : glm::slerp(from, to, t)); }, degrees};
  });
}

}  // namespace

Tween TweenMove(Node& node, Vec3 to, float seconds) {
  return Vector(node, &Node::Position, &Node::SetPosition, to, seconds);
}

Tween TweenLocalMove(Node& node, Vec3 to, float seconds) {
  return Vector(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween TweenMoveAxis(Node& node, int axis, float to, float seconds) {
  return Axis(node, &Node::Position, &Node::SetPosition, axis, to, seconds);
}

Tween TweenLocalMoveAxis(Node& node, int axis, float to, float seconds) {
  return Axis(node, &Node::LocalPosition, &Node::SetLocalPosition, axis, to, seconds);
}

Tween TweenScale(Node& node, Vec3 to, float seconds) {
  return Vector(node, &Node::LocalScale, &Node::SetLocalScale, to, seconds);
}

Tween TweenRotate(Node& node, Quat to, float seconds) {
  return Turn(node, &Node::Rotation, &Node::SetRotation, to, seconds);
}

Tween TweenLocalRotate(Node& node, Quat to, float seconds) {
  return Turn(node, &Node::LocalRotation, &Node::SetLocalRotation, to, seconds);
}

Tween TweenJump(Node& node, Vec3 to, float height, int jumps, float seconds) {
  const auto begin = [=, &node]() -> Tween::Motion {
    const Vec3 from = node.Position();
    const auto apply = [=, &node](float t) {
      // Each jump takes arc from 0 to 1, and 4 * arc * (1 - arc) is 0 at both ends and 1 in the
      // middle. With two jumps, t = 0.25 gives arc 0.5 and the full height; t = 1 gives arc 0, so
      // the node lands on the target.
      const float arc = glm::fract(t * static_cast<float>(std::max(jumps, 1)));
      node.SetPosition(glm::mix(from, to, t) + Vec3(0, 4 * height * arc * (1 - arc), 0));
    };
    return {apply, glm::distance(from, to)};
  };
  return Tween(node, seconds, begin).With(Ease::Linear);
}

Tween TweenPunchScale(Node& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
  // At least two, since the strength divides by swings - 1. A vibrato of 10 over 0.5 seconds makes
  // 5 swings, which at elasticity 1 peak at 1, -0.75, 0.5, -0.25 and 0.
  const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
  std::vector<Curve::Key> keys{{0, 0}};
  for (int i = 1; i <= swings; ++i) {
    const float strength = static_cast<float>(swings - i) / static_cast<float>(swings - 1);
    keys.push_back({static_cast<float>(i) / static_cast<float>(swings), i % 2 ? strength : -strength * elasticity});
  }
  const auto begin = [=, &node]() -> Tween::Motion {
    // Each step is worked out from the scale at the start, so the swings do not add up.
    return {[=, &node, rest = node.LocalScale()](float swing) { node.SetLocalScale(rest + punch * swing); }};
  };
  return Tween(node, seconds, begin).With(Curve::Smooth(std::move(keys)));
}

}  // namespace engine
