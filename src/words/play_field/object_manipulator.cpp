/*
 * Carries out the drag of a part: it picks the part under the finger, moves it along, notices when
 * it is held still and, at release, offers it to a slot or drops it on the floor.
 * GestureController calls TryToSelectObjectAt first, then DragTo each frame, and last StopDrag or
 * Abandon.
 */
#include "words/play_field/object_manipulator.h"

#include "engine/core/clock.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "launcher/shell/stat_sender.h"
#include "words/play_field/tapable.h"
#include "words/word_animation/sound.h"
#include "words/word_model/word_part_acceptor.h"

namespace Vyx::Puzzle {
namespace {

Vec2 InWorld(Vec2 screenPoint) { return Camera::Main()->ScreenToPlane(screenPoint); }

}  // namespace

bool ObjectManipulator::TryToSelectObjectAt(Vec2 position) {
  const auto collider = ColliderAt(InWorld(position), LayerMask::Of({"Movable"}));
  _movableObject = collider ? collider->Get<MovableObject>() : nullptr;
  return static_cast<bool>(_movableObject);
}

bool ObjectManipulator::TryToSelectTapableobject(Vec2 position) {
  const auto collider = ColliderAt(InWorld(position), LayerMask::Of({"TapableObject"}));
  if (!collider) return false;
  if (const auto tapable = collider->GetNode().GetInParents<ITapable>()) {
    tapable->DoAction();
    Tovalinka::StatSender::SendEvent("Words_TapItem" + tapable->ItemName);
  }
  return true;
}

// The part may have gone with its level or its scene while the finger stayed down.
void ObjectManipulator::DragTo(Vec2 position) {
  if (!_movableObject) return;
  EventOnStay(position);
  _movableObject->GetNode().SetPosition(Vec3(InWorld(position) + Vec2(0, _yDelta), 0));
}

void ObjectManipulator::EventOnStay(Vec2 position) {
  // Compares the screen positions of successive frames, so a slow drift below the threshold still
  // counts as holding still.
  if (glm::distance(std::exchange(_prevsFramePos, position), position) < _treshHold) {
    _timer += DeltaTime();
  } else {
    _movableObject->OnTouchStayReset();
    _timer = 0;
    _stopTimer = false;
  }
  // With a delay of 0.5, the hold is reported in the first frame where the timer exceeds 0.5, then
  // not again until a larger move clears _stopTimer.
  if (_timer <= _movableObject->StayDellay() || _stopTimer) return;
  _movableObject->OnTouchStay();
  _timer = 0;
  _stopTimer = true;
}

void ObjectManipulator::StopDrag() {
  // A part that a slot accepted must not reach OnPlaced, which treats it as dropped on the floor.
  if (!_movableObject || CheckForAcceptors(*_movableObject)) return;
  _stopTimer = false;
  _movableObject->OnPlaced();
}

void ObjectManipulator::Abandon() const {
  if (_movableObject) SoundExtensions::StopSound(*_movableObject);
}

bool ObjectManipulator::CheckForAcceptors(MovableObject& part) {
  // Searches around the part, not the finger, as _yDelta sets the two apart.
  const auto collider = ColliderInCircle(part.GetNode().Position(), 0.2f, LayerMask::Of({"PartAcceptor"}));
  const auto slot = collider ? collider->Get<WordPartAcceptor>() : nullptr;
  return slot && slot->Accept(part);
}

}  // namespace Vyx::Puzzle
