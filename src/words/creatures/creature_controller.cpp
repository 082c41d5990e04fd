#include "words/creatures/creature_controller.h"

#include "engine/core/clock.h"
#include "engine/core/type.h"
#include "engine/core/waits.h"
#include "engine/render/sorting.h"
#include "engine/scene/scenes.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "words/creatures/movement_controller.h"
#include "words/word_animation/animation_waits.h"
#include "words/word_animation/creature_animation_controller.h"
#include "words/word_animation/sound.h"

namespace Vyx::Puzzle {
namespace {

Rect Grown(const Rect& area, float by) { return Rect::Between(area.Min() - by, area.Max() + by); }

}  // namespace

void CreatureController::Describe(Type<CreatureController>& type) {
  type.Field("_letterRoot", &CreatureController::_letterRoot)
      .Field("_enableCollision", &CreatureController::_enableCollision);
}

void CreatureController::OnCreate() {
  SceneObject::OnCreate();
  _movementController = Require<MovementController>();
  _animationController = GetNode().GetInChildren<CreatureAnimationController>();
}

Rect CreatureController::Face() const {
  const auto drawn = GetNode().GetInChildren<SkeletonRenderer>();
  const Skeleton& skeleton = drawn->GetSkeleton();
  Vec2 low(std::numeric_limits<float>::max()), high = -low;
  for (const char* part : {"eyes", "mouth"}) {
    const size_t slot = skeleton.GetRig().FindSwitchedSlot(part).value();
    if (const Attachment* shown = skeleton.AttachmentOf(slot)) {
      for (const Vec2 vertex : skeleton.WorldVertices(slot, *shown)) {
        const Vec2 point(drawn->GetNode().ToWorld(Vec3(vertex, 0)));
        low = glm::min(low, point);
        high = glm::max(high, point);
      }
    }
  }
  return low.x > high.x ? Rect() : Rect::Between(low, high);
}

// A part in its paws settles onto the holding point, and is drawn over its paws, but behind any face that it would
// cover: behind it while any of the part is as low as its eyes or mouth, so the part that it lifts from the floor
// rises behind its face; and behind all the creatures while it lies over the face of another. A face bobs as it walks
// and breathes, so a part comes forward again only once each face is well clear of it: at the very edge it would jump
// back and forth. One that stands in front hides the part anyway, so the part goes behind all as soon as that one's
// face comes near, and does not show for a moment as it steps behind the carrier.
void CreatureController::OnLateUpdate() {
  const auto part = AttachedMovableObject;
  if (!part || !part->GetNode().IsInside(Root())) return;
  constexpr float kSettle = 8;  // a share of the way for each second
  constexpr float kNear = 0.3f, kClear = 0.45f;
  Node& node = part->GetNode();
  node.SetLocalPosition(Lerp(node.LocalPosition(), Vec3(0), 1 - std::exp(-kSettle * DeltaTime())));
  const Rect card = part->Bounds();
  const auto isOn = [&](std::string_view layer) { return part->Layer() == SortingLayer::Named(layer); };
  const bool behindAll = isOn("BehindCreatures");
  const bool overFace = std::ranges::any_of(FindAll<CreatureController>(), [&](const Ref<CreatureController>& other) {
    if (other.Get() == this) return false;
    // Of two that stand as low, either may be drawn over the other.
    const bool inFront = other->Require<SortingGroup>().sortingOrder >= Require<SortingGroup>().sortingOrder;
    return other->Face().Overlaps(Grown(card, behindAll ? kClear : inFront ? kNear : 0));
  });
  if (overFace) return part->ChangeLayer("BehindCreatures", true);
  part->ChangeLayer(card.y < Face().Max().y + (isOn("BehindCarrier") ? kNear : 0) ? "BehindCarrier" : "CreaturesLayer");
}

void CreatureController::Flag(std::string_view name, bool value) const { _animationController->SetFlag(name, value); }

void CreatureController::Stop() {
  _errand.Cancel();
  _movementController->StopMove();
  // A reach that outlived its errand would stop a later one, and leave the creature busy for good.
  _onTouchStayReset.Disconnect();
  Flag("TryGetLetterMove", false);
  Flag("TryGetLetterIdle", false);
}

void CreatureController::Begin(Task<> errand) {
  Stop();
  _errand = Start(*this, std::move(errand));
}

void CreatureController::Watch(MovableObject& part) {
  _onReject = part.Reject.Connect([this](MovableObject&) { DeAttachMovableObjectOnReject(); });
}

void CreatureController::AttachMo(MovableObject& part) {
  part.GetNode().SetParent(&Root());
  AttachedMovableObject = part;
}

void CreatureController::Init() {
  TargetLetter->Accept.Connect(*this, [this](WordPartAcceptor&) { DeAttachedMovableObjectOnAccept(); });
  Watch(*TargetLetter);
  AttachedMovableObject = TargetLetter;
  Start(*this, StartBlock());
}

Task<> CreatureController::StartBlock() {
  co_await Seconds(2);
  _startBlock = false;
}

// The child has taken the part, from its paws or from the floor before it got there.
void CreatureController::DeAttachMovableObjectOnReject() {
  Stop();
  Flag("Idle_N_L");
  Busy = _trackCollisions = false;
  _onReject.Disconnect();
  AttachedMovableObject = nullptr;
}

// By now it has usually let go of that part, and may be about another.
void CreatureController::DeAttachedMovableObjectOnAccept() {
  if (AttachedMovableObject == TargetLetter) DeAttachMovableObjectOnReject();
}

void CreatureController::StartMove() {
  if (!_startBlock) Begin(TakeStartPart());
}

Task<> CreatureController::TakeStartPart() {
  Flag("Idle_N_L", false);
  co_await _movementController->TakeLetterMove(TargetLetter->DownTakePos());
  co_await StartGrub(TargetLetter);
  co_await _movementController->FirstMove(SpecialTarget->Position());
  co_await Wander();
}

Task<> CreatureController::StartGrub(Ref<MovableObject> part) {
  Flag("GrubFloor");
  co_await WaitForCreatureAnim(*_animationController, "Base Layer.Actions.BeforeGrab");
  AttachMo(*part);
  co_await GrubFloor(part);
}

Task<> CreatureController::GrubFloor(Ref<MovableObject> part) {
  co_await WaitForCreatureAnim(*_animationController, "Base Layer.Actions", true);
  part->StopWrongReaction();
  part->OnAttach();
  _trackCollisions = true;
}

Task<> CreatureController::Wander() {
  while (true) {
    co_await WaitRoutine();
    co_await _movementController->Move();
  }
}

Task<> CreatureController::WaitRoutine() {
  _movementController->StopMove();
  Flag("Idle_L");
  _trackCollisions = false;
  co_await WaitForCreatureAnim(*_animationController, "Base Layer.IdleStateMachineLetter", true);
  _trackCollisions = true;
}

void CreatureController::Collision(const std::string& side) {
  if (!_trackCollisions || !_enableCollision) return;
  SoundExtensions::Play(Sound::MinionsCollide, GetNode());
  Begin(MoveAfterCollision(side));
}

Task<> CreatureController::MoveAfterCollision(std::string side) {
  Flag(side);
  _trackCollisions = false;
  co_await WaitForCreatureAnim(*_animationController, "Base Layer.Collision", true);
  co_await _movementController->MoveAfterCollision(side);
  co_await Wander();
}

void CreatureController::SetLostPartTarget(MovableObject& part) {
  _trackCollisions = false;
  Busy = true;
  Watch(part);
  Begin(TakeLostPart(part));
}

Task<> CreatureController::TakeLostPart(Ref<MovableObject> part) {
  Flag("Joy");
  co_await WaitForCreatureAnim(*_animationController, "Base Layer.Joy", true);
  Flag("Idle_N_L", false);
  co_await _movementController->MoveToTakeLostPart(part->DownTakePos());
  co_await WaitForRoom();
  co_await StartGrub(part);
  co_await CarryOff();
}

// A part picked up under another one would hide it, so the creature lets that one step aside first, for a while.
// Of two that came for parts lying together, the one that comes first in the scene picks up first.
Task<> CreatureController::WaitForRoom() {
  constexpr float kPatience = 15;
  const auto crowded = [this] {
    bool before = true;
    return std::ranges::any_of(FindAll<CreatureController>(), [&](const Ref<CreatureController>& other) {
      if (other.Get() == this) return before = false;
      return (other->AttachedMovableObject || (other->Busy && before)) &&
             _movementController->Crowds(*other->_movementController);
    });
  };
  if (!crowded()) co_return;
  Flag("Idle_N_L");
  co_await Any(Until([&] { return !crowded(); }), Seconds(kPatience));
  Flag("Idle_N_L", false);
}

void CreatureController::GetWrongPart(MovableObject& part) {
  _trackCollisions = false;
  Busy = true;
  Begin(TakeWrongPart(part));
}

Task<> CreatureController::TakeWrongPart(Ref<MovableObject> part) {
  Flag("Joy");
  co_await WaitForCreatureAnim(*_animationController, "Base Layer.Joy", true);
  Flag("Idle_N_L", false);
  co_await _movementController->MoveToTakeWrongPart(part->UpTakePos());
  co_await TakeBottom(part);
  co_await CarryOff();
}

Task<> CreatureController::TakeBottom(Ref<MovableObject> part) {
  Flag("Take_Part");
  co_await WaitForCreatureAnim(*_animationController, "Base Layer.Actions.StartTakeLostPart");
  part->StopWrongReaction();
  part->GetNode().SetParent(&Root());
  co_await WaitForCreatureAnim(*_animationController, "Base Layer.Actions.FinishTakeLostPart");
  Watch(*part);
  AttachedMovableObject = part;
  part->SetMoEnable(true);
  part->OnAttach();
  _trackCollisions = true;
}

Task<> CreatureController::CarryOff() {
  Busy = false;
  co_await _movementController->Move();
  co_await Wander();
}

void CreatureController::TryGetLetter(MovableObject& part) {
  Begin(Reach(part.UpTakePos()));
  _onTouchStayReset = part.TouchStayReset.Connect([this](MovableObject&) { MovableObjectOnTouchStayReset(); });
}

Task<> CreatureController::Reach(Vec3 point) {
  if (!_movementController->CheckEnableToMove(point)) {
    Flag("TryGetLetterIdle");
    co_return _animationController->SetEyeBlend(point);
  }
  Flag("Idle_N_L", false);
  co_await _movementController->TryGetMove(point);
  Flag("TryGetLetterMove");
}

void CreatureController::MovableObjectOnTouchStayReset() {
  Stop();
  Flag("Idle_N_L");
}

void CreatureController::TutorState() {
  Stop();
  _trackCollisions = false;  // a bump would send it walking while its part is away
  Flag("TutorState");
}

void CreatureController::DoFinishMove() {
  _trackCollisions = false;
  Begin(WalkOff());
  const auto renderer = GetNode().GetInChildren<Sorted>();
  renderer->sortingLayer = SortingLayer::Named("EnviromentObjects");
  renderer->sortingOrder = 0;
}

Task<> CreatureController::WalkOff() {
  Flag("Idle_N_L", false);
  co_await _movementController->FinishMove(SpecialTarget->Position());
  Flag("Finish");
}

void CollisionController::Describe(Type<CollisionController>& type) {
  type.Field("_controller", &CollisionController::_controller);
}

void CollisionController::OnTriggerEnter(Collider& other) {
  const Node& met = other.GetNode();
  if (met.tag == _collisionTag && !met.IsInside(_controller->GetNode())) _controller->Collision(Name());
}

}  // namespace Vyx::Puzzle
