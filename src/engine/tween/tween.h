// A value moving to a target over time. A tween runs from the moment it is made, takes its starting value when its
// delay is over, ends exactly on its target, and dies with the object that it moves.
//
// Sequences are tasks: `co_await` tweens one after another, or side by side with All. Cancelling a task kills the tween
// that it is waiting for.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/curve.h"
#include "engine/core/ease.h"
#include "engine/core/math.h"
#include "engine/core/waits.h"

namespace engine {

class Node;
struct TweenState;

enum class LoopKind { Restart, Yoyo };

// A handle: dropping it leaves the tween running.
class Tween {
 public:
  static constexpr int kForever = -1;

  // What a tween does, worked out when it starts. `apply` takes the eased progress.
  struct Motion {
    std::function<void(float)> apply;
    float distance = 0;
  };

  Tween() = default;
  Tween(const Object& target, float seconds, std::function<Motion()> begin);

  // The default is OutQuad.
  Tween With(Ease ease) const;
  Tween With(Curve curve) const;
  Tween Delay(float seconds) const;
  // Reads the duration as a speed, in units a second.
  Tween BySpeed() const;
  Tween Loops(int count, LoopKind kind = LoopKind::Restart) const;
  Tween OnStart(std::function<void()> action) const;
  Tween OnUpdate(std::function<void()> action) const;
  // Not called for a killed tween.
  Tween OnComplete(std::function<void()> action) const;

  bool IsRunning() const;
  // Stops it where it is.
  void Kill() const;
  // Jumps to its end.
  void Complete() const;

  // Gives true when it completed, and false when it was killed.
  Task<bool> operator co_await() const;

 private:
  template <class Change>
  Tween Set(Change change) const;

  std::shared_ptr<TweenState> _state;
};

// A node's placement tweens have the node as their target.
void KillTweens(const Object& target);
void CompleteTweens(const Object& target);
bool IsTweening(const Object& target);

// For a float, a vector or a Color behind a getter and a setter.
template <class Get, class Set, class T>
Tween TweenValue(const Object& target, Get get, Set set, T to, float seconds) {
  return Tween(target, seconds, [=]() -> Tween::Motion {
    if constexpr (std::is_same_v<T, Color>) {
      const Vec4 from = get().ToVec4();
      return {[=](float t) { set(Color::From(glm::mix(from, to.ToVec4(), t))); }, glm::distance(from, to.ToVec4())};
    } else {
      const T from = get();
      return {[=](float t) { set(glm::mix(from, to, t)); }, glm::distance(from, to)};
    }
  });
}

// For a field of the target itself: `TweenField(image, image.color.a, 0, 0.5f)`.
template <class T>
Tween TweenField(const Object& target, T& field, std::type_identity_t<T> to, float seconds) {
  return TweenValue(target, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

Tween TweenMove(Node& node, Vec3 to, float seconds);
Tween TweenLocalMove(Node& node, Vec3 to, float seconds);
// Along one axis (0 is x), leaving the others to whoever else moves them.
Tween TweenMoveAxis(Node& node, int axis, float to, float seconds);
Tween TweenLocalMoveAxis(Node& node, int axis, float to, float seconds);
Tween TweenScale(Node& node, Vec3 to, float seconds);
// The shortest way round.
Tween TweenRotate(Node& node, Quat to, float seconds);
Tween TweenLocalRotate(Node& node, Quat to, float seconds);
// To a world position in `jumps` arcs of this height. Linear by default.
Tween TweenJump(Node& node, Vec3 to, float height, int jumps, float seconds);
// Swings out by `punch` and dies down to the starting scale, `vibrato` times a second. Elasticity 0 never swings back
// past the start; 1 swings fully.
Tween TweenPunchScale(Node& node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

}  // namespace engine
