// The dragging of an animal from the ground to the right pan, and its counting there.
#pragma once

#include "engine/core/task.h"
#include "maths/game/level_enums.h"
#include "maths/input/movable_object.h"
#include "maths/world/pool_objects.h"

namespace Vyx::Arithmetic {

class ObjectSpawner;
class RightScaleSlot;

class MovableAnimal : public MovableObject, public IPoolable {
 public:
  static void Describe(Type<MovableAnimal>& type);

  void OnBeginDrag() override;
  void OnEndDrag() override;
  void OnDrag(Vec2 position) override;
  void OnClick(bool fake) override;
  void OnBackToPool() override;

  Arithmetic::AnimalType AnimalType() const { return _animalType; }
  Arithmetic::AnimalSize AnimalSize() const { return _size; }
  Node& TutorialPosition() const { return *_tutorialPosition; }

  // It stands on its spot, and can be dragged unless it has been locked.
  void OnArrived() { _dragable = !_locked; }
  // For the rest of the level it cannot be dragged, even if it is still on its way. A drag under way is undone.
  void Lock();
  void AbandonWayBack() { _wayBack.Cancel(); }

  void CountAnimalOnScales();
  void DestroyLittleNumber() const { Destroy(_littleNumber); }
  void FlipCounter(bool flip) const;

  Ref<Arithmetic::RightScaleSlot> RightScaleSlot;
  Ref<Arithmetic::ObjectSpawner> ObjectSpawner;
  bool OnSlot = false;

 protected:
  void OnCreate() override;

 private:
  void SetInDrag(bool inDrag);
  Task<> GoBack();

  Vec3 _cursorPositionCorrection{0};
  Ref<Node> _tutorialPosition;
  Ref<Node> _counter;
  Arithmetic::AnimalType _animalType = AnimalType::Slon;
  Arithmetic::AnimalSize _size = AnimalSize::Small;
  bool _locked = false;
  int _onStartSortingOrder = 0;
  int _tempSortingOrder = 0;
  Vec3 _startPosition{0};
  Vec3 _counterPosition{0};
  Ref<Node> _littleNumber;
  ScopedTask _wayBack;
};

namespace MovableAnimalExtension {

void Flip(const MovableAnimal& animal);
void ClearFlip(const MovableAnimal& animal);
void RandomFlip(const MovableAnimal& animal);

}  // namespace MovableAnimalExtension

}  // namespace Vyx::Arithmetic
