// The left pan. It holds one or two number cards, and adds them or takes the second from the first.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/task.h"
#include "maths/game/level_enums.h"
#include "maths/input/movable_number.h"

namespace Vyx::Arithmetic {

class Magic;
class ObjectSpawner;

class LeftScaleSlot : public SceneObject {
 public:
  static constexpr size_t MAXNUMBERS = 2;

  static void Describe(Type<LeftScaleSlot>& type);

  int Number() const { return _number; }
  Vec3 TutorPosition() const { return _tutorPosition->Position(); }

  void Drop(MovableNumber& card);
  void Take(MovableNumber& card);
  // A helper has put this card down.
  void RevealNumber(const Arithmetic::Number& number);
  // Destroys the cards on show; one that is still hidden stays.
  void RemoveNumbers();
  // Destroys the hidden ones, which belong to a level that will not be played.
  void RemoveHiddenNumbers() { DestroyNumbers(false); }
  std::vector<Ref<Node>> TakeNumbers();
  MovableNumber& TakeLastNumber(bool sum);
  Task<> TransformNumbersIntoOne(bool sum);
  Task<> RemoveEverythingWithMagic();
  void SetSignActive(bool plus, bool active) const { (plus ? _plus : _minus)->SetActive(active); }

  // In the order they came.
  std::vector<Ref<Node>> Numbers;
  MinigameType Minigame = MinigameType::NumberAnimals;
  // The running level's, called after every drop.
  std::function<void()> CheckWeight;
  Ref<Arithmetic::ObjectSpawner> ObjectSpawner;
  Ref<Arithmetic::Magic> Magic;

 private:
  void DestroyNumbers(bool shown);

  Ref<Node> _plus;
  Ref<Node> _minus;
  Ref<Node> _leftSlot;
  Ref<Node> _centerSlot;
  Ref<Node> _rightSlot;
  Ref<Node> _tutorPosition;
  int _number = 0;
};

}  // namespace Vyx::Arithmetic
