// The ride between levels: houses glide along two paths until a helper's house reaches the stop point of the left one.
#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/physics/spline_follower.h"
#include "foundation/scene_di/scene_object.h"
#include "maths/world/house_type.h"

namespace Vyx::Arithmetic {

class ObjectSpawner;

struct BackGroundSettings {
  static void Describe(Type<BackGroundSettings>& type);

  // Speeds are in world units a second, and times in seconds between two houses.
  float SpeedFakeMove = 0;
  float TimeLeftFake = 0;
  float TimeRightFake = 0;
  float LeftSpeed = 0;
  float RightSpeed = 0;
  float TimeLeft = 0;
  float TimeRight = 0;
  int SpecialCount = 1;  // left houses from one helper's house to the next
};

class MovingBackGround : public SceneObject {
 public:
  static void Describe(Type<MovingBackGround>& type);

  // The opening ride, which fills both paths with plain houses.
  Task<> FakeMove();
  Task<> Move(HousetypeEnum house);
  void Stop();
  void SetSpeedOptions(float leftSpeed, float rightSpeed, float timeSpawnLeft, float timeSpawnRight);

  Ref<Arithmetic::ObjectSpawner> ObjectSpawner;

 private:
  Task<> RideUntilStopped(Task<> ride);
  Task<> StartFakeMoving();
  Task<> StartMoving(HousetypeEnum house);
  Task<> StopFakeMoving();
  Task<> SpawnHouseLeft(HousetypeEnum house, bool fake);
  Task<> SpawnHouseRight();
  bool IsHelpersTurn();
  void SetSpeed(float speed) const;
  void CreateHouse(Spline& spline, float speed, HousetypeEnum type);

  BackGroundSettings _backGroundSettings;
  Ref<Spline> _splineLeft;
  Ref<Spline> _splineRight;
  Ref<Node> _stopPoint;
  float _zeroSpeed = 0;
  float _fakeMoveTime = 2;
  std::vector<Ref<SplineFollower>> _controllersPool;
  Signal<> _stopped;
  float _leftSpeed = 0;
  float _timeSpawnLeft = 0;
  float _timeSpawnRight = 0;
  float _rightSpeed = 0;
  bool _firstMove = false;
  int _houseCounter = 0;
};

}  // namespace Vyx::Arithmetic
