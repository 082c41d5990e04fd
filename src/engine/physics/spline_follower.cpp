/*
 * Moves a node along a spline and raises a signal at each control point it passes. SetSpline
 * places the node and finds the first point still ahead; each update then spends the frame's time
 * from point to point.
 */
#include "engine/physics/spline_follower.h"

#include "engine/core/clock.h"
#include "engine/core/type.h"

namespace engine {

void SplineFollower::Describe(Type<SplineFollower>& type) {
  type.Field("spline", &SplineFollower::_spline)
      .Field("speed", &SplineFollower::speed)
      .Field("distance", &SplineFollower::_distance);
}

void SplineFollower::SetSpline(Ref<Spline> spline, float distance) {
  _spline = std::move(spline);
  // Points strictly behind the start are skipped below. One exactly at the start is still
  // reported, by the first update that moves.
  _nextPoint = 0;
  if (!_spline) return;
  MoveTo(std::clamp(distance, 0.f, _spline->Length()));
  while (_nextPoint < _spline->GetNode().ChildCount() && _spline->DistanceOfPoint(_nextPoint) < _distance) ++_nextPoint;
}

void SplineFollower::OnStart() { SetSpline(_spline, _distance); }

void SplineFollower::OnUpdate() {
  float seconds = DeltaTime();
  // Checked again after each point, since a handler may have stopped, disabled or redirected the
  // follower.
  while (_spline && speed > 0 && IsActiveAndEnabled() && _nextPoint < _spline->GetNode().ChildCount()) {
    const Node& path = _spline->GetNode();
    const float point = _spline->DistanceOfPoint(_nextPoint);
    if (_distance + speed * seconds < point) return MoveTo(_distance + speed * seconds);
    // Keeps the time left after reaching the point: from 4 to 6 at speed 10 takes 0.2 of 0.5
    // seconds, and 0.3 remain.
    seconds = std::max(0.f, seconds - (point - _distance) / speed);
    MoveTo(point);
    // The count moves on before the signals, so that a handler which sets another spline is not
    // overruled.
    const bool last = ++_nextPoint == path.ChildCount();
    reachedPoint.Raise(path.Child(_nextPoint - 1));
    if (last) return reachedEnd.Raise();
  }
}

void SplineFollower::MoveTo(float distance) {
  _distance = distance;
  GetNode().SetPosition(_spline->PositionAt(distance));
}

}  // namespace engine
