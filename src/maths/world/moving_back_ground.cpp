/*
 * Two endless loops, one for each path, create houses that follow a spline, and a single signal
 * ends the ride. FakeMove and Move set the speeds and intervals first, then wait in
 * RideUntilStopped until Stop raises that signal. It is raised by a timer, by a helper's house at
 * the stop point, or by a caller. The houses stay in a shared pool between rides, so a halted
 * house glides on when the next ride sets its speed.
 */
#include "maths/world/moving_back_ground.h"

#include "engine/core/type.h"
#include "engine/core/waits.h"
#include "maths/world/object_spawner.h"

namespace Vyx::Arithmetic {

void BackGroundSettings::Describe(Type<BackGroundSettings>& type) {
  type.Field("SpeedFakeMove", &BackGroundSettings::SpeedFakeMove)
      .Field("TimeLeftFake", &BackGroundSettings::TimeLeftFake)
      .Field("TimeRightFake", &BackGroundSettings::TimeRightFake)
      .Field("LeftSpeed", &BackGroundSettings::LeftSpeed)
      .Field("RightSpeed", &BackGroundSettings::RightSpeed)
      .Field("TimeLeft", &BackGroundSettings::TimeLeft)
      .Field("TimeRight", &BackGroundSettings::TimeRight)
      .Field("SpecialCount", &BackGroundSettings::SpecialCount);
}

void MovingBackGround::Describe(Type<MovingBackGround>& type) {
  type.Field("_backGroundSettings", &MovingBackGround::_backGroundSettings)
      .Field("_splineLeft", &MovingBackGround::_splineLeft)
      .Field("_splineRight", &MovingBackGround::_splineRight)
      .Field("_stopPoint", &MovingBackGround::_stopPoint)
      .Field("_zeroSpeed", &MovingBackGround::_zeroSpeed)
      .Field("_fakeMoveTime", &MovingBackGround::_fakeMoveTime)
      .Inject("ObjectSpawner", &MovingBackGround::ObjectSpawner);
}

Task<> MovingBackGround::FakeMove() {
  const BackGroundSettings& settings = _backGroundSettings;
  SetSpeedOptions(settings.SpeedFakeMove, settings.SpeedFakeMove, settings.TimeLeftFake, settings.TimeRightFake);
  co_await RideUntilStopped(StartFakeMoving());
}

Task<> MovingBackGround::Move(HousetypeEnum house) {
  // Releases a ride that is still waiting on the signal, so that two rides don't spawn houses side
  // by side.
  Stop();
  const BackGroundSettings& settings = _backGroundSettings;
  SetSpeedOptions(settings.LeftSpeed, settings.RightSpeed, settings.TimeLeft, settings.TimeRight);
  co_await RideUntilStopped(StartMoving(house));
}

void MovingBackGround::Stop() { _stopped.Raise(); }

void MovingBackGround::SetSpeedOptions(float leftSpeed, float rightSpeed, float timeSpawnLeft, float timeSpawnRight) {
  _leftSpeed = leftSpeed;
  _rightSpeed = rightSpeed;
  _timeSpawnLeft = timeSpawnLeft;
  _timeSpawnRight = timeSpawnRight;
}

Task<> MovingBackGround::RideUntilStopped(Task<> ride) {
  // The houses also halt when whoever waits for the ride is cancelled.
  struct Brake {
    Ref<MovingBackGround> world;
    ~Brake() {
      if (world) world->SetSpeed(world->_zeroSpeed);
    }
  };
  // Locals are destroyed in reverse order, so the brake, declared first, acts last: the scope of
  // the spawning task ends before the houses are slowed to _zeroSpeed.
  const Brake brake{this};
  const ScopedTask spawning = Start(*this, std::move(ride));
  co_await _stopped;
}

Task<> MovingBackGround::StartFakeMoving() {
  // The spawn loops have no end of their own, so the timer beside them is what finishes the
  // opening ride.
  return All(SpawnHouseLeft(HousetypeEnum::LeftSimple, true), SpawnHouseRight(), StopFakeMoving());
}

Task<> MovingBackGround::StartMoving(HousetypeEnum house) {
  return All(SpawnHouseLeft(house, false), SpawnHouseRight());
}

Task<> MovingBackGround::StopFakeMoving() {
  return After(_fakeMoveTime, [this] { Stop(); });
}

Task<> MovingBackGround::SpawnHouseLeft(HousetypeEnum house, bool fake) {
  if (!_splineLeft->GetNode().IsActive()) co_return;
  // This reaches the pooled houses of both paths and sets those halted by an earlier ride moving
  // again.
  SetSpeed(_leftSpeed);
  while (true) {
    // The order of the test matters: a fake ride never calls IsHelpersTurn, so its houses don't
    // use up the count.
    CreateHouse(*_splineLeft, _leftSpeed, !fake && IsHelpersTurn() ? house : HousetypeEnum::LeftSimple);
    co_await Seconds(_timeSpawnLeft);
  }
}

Task<> MovingBackGround::SpawnHouseRight() {
  if (!_splineRight->GetNode().IsActive()) co_return;
  SetSpeed(_rightSpeed);
  while (true) {
    CreateHouse(*_splineRight, _rightSpeed, HousetypeEnum::RightSimple);
    co_await Seconds(_timeSpawnRight);
  }
}

// Counts one left house. The very first is a helper's, so that the first level comes soon.
bool MovingBackGround::IsHelpersTurn() {
  // On the first call the exchange yields false, which skips the increment and falls through to
  // true. With a SpecialCount of 3 the next calls count 1 and 2 and return false, then 3 returns
  // true, so left houses 1, 4 and 7 are helpers'. The count carries over from ride to ride.
  if (std::exchange(_firstMove, true) && ++_houseCounter < _backGroundSettings.SpecialCount) return false;
  _houseCounter = 0;
  return true;
}

void MovingBackGround::SetSpeed(float speed) const {
  for (const auto& follower : _controllersPool) {
    if (follower) follower->speed = speed;
  }
}

void MovingBackGround::CreateHouse(Spline& spline, float speed, HousetypeEnum type) {
  SplineFollower& follower = ObjectSpawner->SpawnHouse(type).Require<SplineFollower>();
  follower.SetSpline(spline);
  follower.speed = speed;
  follower.reachedEnd.Connect(*this, [this, &follower] {
    // The pool entry is removed while the follower still exists to be compared with it.
    std::erase(_controllersPool, Ref(follower));
    Destroy(follower.GetNode());
  });
  // Relies on the order of HousetypeEnum: the plain kinds come first, and whatever follows
  // RightSimple can stop the ride.
  if (type > HousetypeEnum::RightSimple) {
    follower.reachedPoint.Connect(*this, [this](const Node& point) {
      // Points are matched by name, so the stop point's name must not be shared by another point
      // on the path.
      if (point.name == _stopPoint->name) Stop();
    });
  }
  _controllersPool.emplace_back(follower);
}

}  // namespace Vyx::Arithmetic
