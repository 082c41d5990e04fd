/*
 * Each of three material offsets gets one long linear tween, which Move starts and Stop kills. The
 * offsets stay where they were, so the next Move carries on from there.
 */
#include "maths/world/moving_road.h"

#include <cmath>

#include "engine/core/type.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"

namespace Vyx::Arithmetic {

namespace {

// One scroll outlasts any ride.
constexpr float kRepeats = 60;
// At a speed of 1 the 60 repeats take 1000 seconds, or 0.06 a second; a speed of 2 halves the
// time.
constexpr float kSeconds = 1000;

}  // namespace

void MovingRoad::Describe(Type<MovingRoad>& type) {
  type.Field("_road", &MovingRoad::_road)
      .Field("_roadSpeed", &MovingRoad::_roadSpeed)
      .Field("_grassSpeed", &MovingRoad::_grassSpeed);
}

void MovingRoad::Move() {
  // A second Move during a ride would otherwise put rival tweens on the same offsets.
  if (std::exchange(_moving, true)) return;
  MoveRoad();
  MoveGrass();
}

void MovingRoad::Stop() {
  KillTweens(*this);
  _moving = false;
}

void MovingRoad::MoveRoad() const { Scroll(ROADY, _roadSpeed); }

void MovingRoad::MoveGrass() const {
  Scroll(GRASSLY, _grassSpeed);
  Scroll(GRASSRY, _grassSpeed);
}

void MovingRoad::Scroll(const char* property, float speed) const {
  // Drops whole repeats so that the number stays small over many rides: -12.3 becomes -0.3, and
  // the tween then runs to -60.3.
  const float from = std::fmod(Offset(property), 1.f);
  SetOffset(property, from);
  TweenValue(
      *this, [from] { return from; }, [this, property](float offset) { SetOffset(property, offset); }, from - kRepeats,
      kSeconds / speed)
      .With(Ease::Linear);
}

float MovingRoad::Offset(const char* property) const { return _road->OwnMaterial().GetNumber(property); }

void MovingRoad::SetOffset(const char* property, float offset) const {
  _road->OwnMaterial().SetNumber(property, offset);
}

}  // namespace Vyx::Arithmetic
