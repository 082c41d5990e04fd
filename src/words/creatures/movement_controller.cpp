/*
 * Picks where a creature walks and moves it there with a tween. At creation each creature draws a
 * fixed set of random points; every wander or bounce then filters that set by distance and by what
 * the other creatures are doing, and picks one of what is left. The creatures coordinate through
 * _target: Walk and StopMove keep it current, and the others read it as the end of this one's
 * lane. Clearance is measured along x alone, so height on the floor plays no part in it.
 */
#include "words/creatures/movement_controller.h"

#include "engine/core/random.h"
#include "engine/core/type.h"
#include "engine/scene/scenes.h"
#include "foundation/generic/enumerable_extensions.h"
#include "words/creatures/creature_controller.h"
#include "words/word_animation/creature_animation_controller.h"

namespace Vyx::Puzzle {
namespace {

// How far apart two stretches of a line are.
float Apart(std::pair<float, float> a, std::pair<float, float> b) {
  // Each pair must run from low to high. Stretches 1 to 3 and 5 to 8 are 2 apart; ones that touch
  // or overlap give 0.
  return std::max({0.f, b.first - a.second, a.first - b.second});
}

}  // namespace

void MovementSettings::Describe(Type<MovementSettings>& type) {
  type.Field("minSpeed", &MovementSettings::minSpeed)
      .Field("maxSpeed", &MovementSettings::maxSpeed)
      .Field("movingPositionsCount", &MovementSettings::movingPositionsCount)
      .Field("minMovingDistance", &MovementSettings::minMovingDistance);
}

void MovementController::Describe(Type<MovementController>& type) {
  type.Field("_moveVertical", &MovementController::_moveVertical)
      .Field("_moveGorizontal", &MovementController::_moveGorizontal)
      .Field("_movementSettings", &MovementController::_movementSettings)
      .Field("CreatureDefaultSpeed", &MovementController::CreatureDefaultSpeed)
      .Field("CreatureStartSpeed", &MovementController::CreatureStartSpeed);
}

void MovementController::OnCreate() {
  SceneObject::OnCreate();
  _tryGetLetterArea = FindNode("TryTakeLetterController")->Require<Collider>();
  _animator = GetNode().GetInChildren<CreatureAnimationController>();
  _body = Require<Collider>();
  // Until the first walk its lane is then just the spot where it stands, not a stretch to the
  // world's origin.
  _target = Position();
  SetBoundary(_movementSettings);
  // Must follow SetBoundary, which fills in the box that the points are drawn from.
  SetMovingPositions(_movingPosition);
}

void MovementController::SetBoundary(MovementSettings& settings) {
  for (const auto& collider : FindAll<Collider>()) {
    // Where several colliders carry the tag, the last one found sets the box; they are not joined.
    if (collider->GetNode().tag != "Boundary") continue;
    const Rect box = collider->Bounds();
    settings.minX = box.x;
    settings.minY = box.y;
    settings.maxX = box.Max().x;
    settings.maxY = box.Max().y;
  }
}

void MovementController::SetMovingPositions(std::vector<Vec2>& points) const {
  const MovementSettings& box = _movementSettings;
  for (int i = 0; i < box.movingPositionsCount; ++i) {
    // Starts from the creature's own place, so a creature held to one line keeps its other
    // coordinate. The coordinate drawn below is a world one, not an offset.
    Vec2& point = points.emplace_back(Position());
    if (_moveVertical || _moveGorizontal) {
      (_moveVertical ? point.x : point.y) = static_cast<float>(RandomRange(-4, 4));
    } else {
      point = {RandomRange(box.minX, box.maxX), RandomRange(box.minY, box.maxY)};
    }
  }
}

Tween MovementController::Walk(Vec2 point, float speed) {
  // Set as the walk starts, so that other creatures choosing a way already see the whole of it.
  _target = point;
  _animator->SetMoveBlend(speed, Vec3(point, 0));
  return TweenMove(GetNode(), Vec3(point, 0), speed).BySpeed();
}

void MovementController::StopMove() {
  KillTweens(GetNode());
  // Without this the others would go on avoiding a walk that has ended.
  _target = Position();
}

Task<> MovementController::QuickStop(Vec2 point, float speed) {
  Walk(point, speed);
  // The point is captured by value because the condition is still checked after this call has
  // returned.
  return Until([this, point] { return glm::distance(Position(), point) < _treshHold; });
}

Task<> MovementController::TryGetMove(Vec2 point) { return QuickStop(point, CreatureDefaultSpeed); }

Task<> MovementController::Move() {
  const Vec2 target = AnyClear(GetPositionsToMove());
  return QuickStop(target, GetDuration());
}

Task<> MovementController::MoveAfterCollision(const std::string& side) {
  const Vec2 target = GetPossitionAfterCollision(side);
  StopMove();
  return QuickStop(target, GetDuration());
}

Vec2 MovementController::GetPossitionAfterCollision(const std::string& side) const {
  static const std::map<std::string, Vec2> kAway = {
      {"Collision_L", {1, 0}}, {"Collision_R", {-1, 0}}, {"Collision_U", {0, -1}}, {"Collision_D", {0, 1}}};
  auto points = GetPositionsToMove();
  const auto away = kAway.find(side);
  if (away == kAway.end()) return points.empty() ? Vec2(0) : points.front();
  // Keeps points on the far side from the bump. Hit on the left at x = 2, it may go to x = 5
  // (product 3) but not to x = 1 (product -1); a point straight up or down gives 0 and is dropped
  // too.
  std::erase_if(points, [&](Vec2 point) { return glm::dot(point - Position(), away->second) <= 0; });
  return AnyClear(std::move(points));
}

// With no point at all it heads for the world's origin, and with no clear one it stays where it is. One that stands
// too near another steps out of its way where it can.
Vec2 MovementController::AnyClear(std::vector<Vec2> points) const {
  if (points.empty()) return Vec2(0);
  std::erase_if(points, [this](Vec2 point) { return !KeepsClear(point); });
  if (points.empty()) return Position();
  auto roomy = points;
  std::erase_if(roomy, [this](Vec2 point) { return !HasRoomAt(point); });
  // Room at the end point is a preference, not a condition: if 30 points are clear and 5 of them
  // roomy, it picks among the 5; if none is roomy, among the 30.
  return EnumerableExtensions::RandomElement(roomy.empty() ? points : roomy);
}

// It keeps out of the way of one that goes to fetch a part, too.
bool MovementController::HasRoomAt(Vec2 point) const {
  const auto holdsOrFetches = [](const CreatureController& other, const MovementController&) {
    return other.AttachedMovableObject || other.Busy;
  };
  return AllOthers(holdsOrFetches, [&](const MovementController& other, float room) {
    return Apart({point.x, point.x}, other.Lane()) >= room;
  });
}

bool MovementController::Crowds(const MovementController& other) const {
  // Not symmetric: it takes this one's standing place but the other's whole lane. With a room of
  // 2, one at x = 0 is crowded by one walking from 5 to 1, while that one, still at 5, is not
  // crowded by it.
  return Apart({Position().x, Position().x}, other.Lane()) < (Width() + other.Width()) / 2;
}

// One that holds no part may be passed, for nothing of it can be hidden; but not one that stands at a part to pick it
// up.
bool MovementController::KeepsClear(Vec2 point) const {
  const float here = Position().x;
  const std::pair<float, float> walk = std::minmax(here, point.x);
  const auto holdsOrPicksUp = [](const CreatureController& other, const MovementController& mover) {
    // StopMove sets _target to the creature's own place, so a busy one that stands still counts at
    // once; one still on its way to a part does not.
    return other.AttachedMovableObject || (other.Busy && glm::distance(mover.Position(), mover._target) < _treshHold);
  };
  return AllOthers(holdsOrPicksUp, [&](const MovementController& other, float room) {
    const auto lane = other.Lane();
    // Say the room is 2 and the other walks from 5 to 7. From 0, a walk to 2 stays 3 away and
    // passes, but one to 4 comes within 1 and fails. From 4 it is already too near, so only the
    // direction counts: 1 gives (-3) * (-3) = 9 and passes, 6 gives 2 * (-3) = -6 and fails.
    return Apart({here, here}, lane) >= room ? Apart(walk, lane) >= room
                                             : (point.x - here) * (here - other._target.x) >= 0;
  });
}

bool MovementController::AllOthers(
    const std::function<bool(const CreatureController&, const MovementController&)>& counts,
    const std::function<bool(const MovementController&, float)>& test) const {
  return std::ranges::all_of(FindAll<CreatureController>(), [&](const Ref<CreatureController>& other) {
    const auto& mover = other->GetNode().Require<MovementController>();
    // The room is half of both widths together: bodies 2 and 3 wide need 2.5 between their
    // centres. A creature with no others about passes every test.
    return &mover == this || !counts(*other, mover) || test(mover, (Width() + mover.Width()) / 2);
  });
}

std::vector<Vec2> MovementController::GetPositionsToMove() const {
  const auto least = static_cast<float>(_movementSettings.minMovingDistance);
  auto points = _movingPosition;
  // Measured from where it stands now, so the choice differs from call to call. A point at exactly
  // the least distance is dropped as well.
  std::erase_if(points, [&](Vec2 point) { return glm::distance(point, Position()) <= least; });
  return points;
}

float MovementController::GetDuration() const {
  return RandomRange(_movementSettings.minSpeed, _movementSettings.maxSpeed);
}

bool MovementController::CheckEnableToMove(Vec2 point) const {
  const Rect area = _tryGetLetterArea->Bounds();
  // Clamping leaves a point unchanged only when it is inside the area, edges included.
  return glm::clamp(point, area.Min(), area.Max()) == point;
}

}  // namespace Vyx::Puzzle
