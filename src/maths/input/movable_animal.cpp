/*
 * Carries an animal through a drag and, on the pan, through its counting. A drag starts only if
 * `_dragable` is set, and ends in a drop on the pan or in a run back to `_startPosition`, after
 * which OnArrived allows the next one. Lock can come at any of these moments, and OnBackToPool
 * clears the state before the animal is used again.
 */
#include "maths/input/movable_animal.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/type.h"
#include "engine/physics/collider.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "launcher/shell/stat_sender.h"
#include "maths/actors/animal.h"
#include "maths/audio/music_controller.h"
#include "maths/audio/sound.h"
#include "maths/game/right_scale_slot.h"
#include "maths/world/object_spawner.h"

namespace Vyx::Arithmetic {

using Tovalinka::StatSender;

void MovableAnimal::Describe(Type<MovableAnimal>& type) {
  type.Field("_cursorPositionCorrection", &MovableAnimal::_cursorPositionCorrection)
      .Field("_tutorialPosition", &MovableAnimal::_tutorialPosition)
      .Field("_counter", &MovableAnimal::_counter)
      .Field("_animalType", &MovableAnimal::_animalType)
      .Field("_size", &MovableAnimal::_size)
      .Inject("RightScaleSlot", &MovableAnimal::RightScaleSlot)
      .Inject("ObjectSpawner", &MovableAnimal::ObjectSpawner);
}

void MovableAnimal::OnCreate() {
  MovableObject::OnCreate();
  _onStartSortingOrder = SortingOrder();
  // FlipCounter works from this resting place, not from the current one, so flipping twice the
  // same way does not move the counter back.
  _counterPosition = _counter->LocalPosition();
}

void MovableAnimal::SetInDrag(bool inDrag) {
  // A call that changes nothing must stop here, or it would overwrite the saved order or restore a
  // stale one. Example: created at order 3 and now at 5, the animal is drawn at 13 during the drag
  // and at 5 again after it.
  if (std::exchange(_inDrag, inDrag) == inDrag) return;
  if (inDrag) _tempSortingOrder = SortingOrder();
  SortingOrder() = inDrag ? _onStartSortingOrder + 10 : _tempSortingOrder;
}

void MovableAnimal::OnClick(bool fake) {
  if (!fake && !OnSlot) SoundExtensions::PlayAnimalSound();
}

void MovableAnimal::OnBeginDrag() {
  if (!_dragable) return;
  StatSender::SendEvent("Math_Animal_get_from_cart " + Name());
  SetInDrag(true);
  _startPosition = GetNode().Position();
  Require<AnimalAnimationController>().Drag();
}

void MovableAnimal::OnDrag(Vec2 position) {
  if (_inDrag) FollowFinger(position, _cursorPositionCorrection);
}

void MovableAnimal::OnEndDrag() {
  // Lock may have undone the drag while the finger was still down; the release that follows then
  // ends here.
  if (!_inDrag) return;
  SetInDrag(false);
  // From here the animal cannot be taken again until it has run back and OnArrived sets the flag.
  _dragable = false;
  if (!IsEnteredScaleSlot(RightScaleSlot->GetNode())) {
    StatSender::SendEvent("Math_Animal_put_to_cart " + Name());
    _wayBack = Start(*this, GoBack());
    return;
  }
  StatSender::SendEvent("Math_Animal_put_to_scale " + Name());
  MovableAnimalExtension::RandomFlip(*this);
  RightScaleSlot->OnDrop(*this);
  ++MusicController::CurentStateCount;
  Require<AnimalAnimationController>().StopDragOnScale();
}

Task<> MovableAnimal::GoBack() {
  co_await Require<Animal>().FallAndRun(_startPosition);
  OnArrived();
}

// `_locked` outlasts the run back: OnArrived reads it and leaves the animal undraggable. A drag
// under way ends at its starting place at once, without the run and without a drop on the pan.
void MovableAnimal::Lock() {
  _locked = true;
  _dragable = false;
  if (!_inDrag) return;
  GetNode().SetPosition(_startPosition);
  Require<AnimalAnimationController>().StopDrag();
  SetInDrag(false);
}

void MovableAnimal::CountAnimalOnScales() {
  SoundExtensions::PlayAnimalSoundOnScales();
  DestroyLittleNumber();
  // The count is passed on before it advances: if it stands at 3, this animal gets 3 and the next
  // one 4.
  _littleNumber = ObjectSpawner->SpawnLittleNumber(MusicController::CurentScaleStateCount++, _counter->Position());
  _littleNumber->SetParent(_counter.Get());
  _littleNumber->Require<Renderer>().sortingOrder = SortingOrder() + 1;
  Require<Collider>().SetEnabled(false);
}

void MovableAnimal::FlipCounter(bool flip) const {
  _counter->SetLocalPosition(_counterPosition * Vec3(flip ? -1 : 1, 1, 1));
}

void MovableAnimal::OnBackToPool() {
  Require<Collider>().SetEnabled(true);
  // Cancelled before the flags are cleared, since a run back that finished later would call
  // OnArrived and make a pooled animal draggable.
  AbandonWayBack();
  SetInDrag(false);
  _dragable = _locked = OnSlot = FakeDrop = false;
  DestroyLittleNumber();
  MovableAnimalExtension::ClearFlip(*this);
}

namespace MovableAnimalExtension {

void Flip(const MovableAnimal& animal) {
  animal.Require<SkeletonRenderer>().flipX = true;
  animal.FlipCounter(true);
}

void ClearFlip(const MovableAnimal& animal) {
  animal.Require<SkeletonRenderer>().flipX = false;
  animal.FlipCounter(false);
}

// A draw other than 1 leaves the animal facing as it did; turning it back is left to ClearFlip.
void RandomFlip(const MovableAnimal& animal) {
  const int drawn = RandomRange(0, 2);
  LogInfo("{}", drawn);
  if (drawn == 1) Flip(animal);
}

}  // namespace MovableAnimalExtension

}  // namespace Vyx::Arithmetic
