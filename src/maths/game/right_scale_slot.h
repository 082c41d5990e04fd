// The right pan. It holds the animals in rows, and counts them aloud, one for each tap.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/input/pointer_handlers.h"
#include "maths/actors/animal.h"
#include "maths/game/land_slots.h"

namespace Vyx::Arithmetic {

class Slot : public SceneObject {
 public:
  virtual void OnDrop(MovableObject& movable) = 0;
};

// One row of standing points. A point is free while it has no child.
struct SlotsLevel {
  static void Describe(Type<SlotsLevel>& type);

  std::vector<Ref<Node>> Slots;
};

struct AnimalSlotsOptions {
  static void Describe(Type<AnimalSlotsOptions>& type);

  AnimalType Animal = AnimalType::Slon;
  std::vector<SlotsLevel> SlotsLevels;
};

class RightSlotsOptions {
 public:
  static void Describe(Type<RightSlotsOptions>& type);

  const std::vector<SlotsLevel>& GetSlotsLevels(AnimalType animal) const;

 private:
  std::vector<SlotsLevel> _defaultSlotsLevels;
  std::vector<AnimalSlotsOptions> _animalSlots;
};

class RightScaleSlot : public Slot, public PressHandler {
 public:
  static void Describe(Type<RightScaleSlot>& type);

  int Number() const { return _number; }
  Vec3 TutotialPos() const { return _tutorPosition->Position(); }

  void OnDrop(MovableObject& movable) override;
  void OnPointerClick(const PointerEvent& event) override;
  // The free point nearest to `x` in the first row that has one; empty when the pan is full.
  Ref<Node> GetSlotForAnimal(float x, AnimalType animal) const;
  std::vector<Ref<Node>> GetSlotsForAnimal(AnimalType animal) const;
  // Before `count` animals of a kind jump on, taking its points in order: moves the points of the front row that they
  // will take so that they share the row's width evenly.
  void MakeRoom(AnimalType animal, int count);
  void AddAnimal(Animal& animal);
  static void SetAnimalLayer(const Animal& animal, int slotIndex) { animal.SetSortingOrder(slotIndex); }
  // They jump off and run away. It ends when the last has landed.
  Task<> RemoveAnimals();
  void DestroyLittleNumbers();

  // The running level's, called after every drop.
  std::function<void()> CheckWeight;
  Ref<Arithmetic::RightLandSlot> RightLandSlot;

 private:
  // Moves the points of the front row that `taken` names, in their order from left to right, to even shares of the
  // row's width, and every other point back to where the scene put it. The scene's points are the places of a full
  // row, and the back rows stand in the gaps of a full front one.
  void Spread(AnimalType animal, const std::function<bool(const Node& point)>& taken);

  Ref<Node> _tutorPosition;
  RightSlotsOptions _slotOptions;
  bool _countableAnimals = false;
  int _number = 0;
  std::vector<Ref<Animal>> _animals;   // in the order they came
  std::map<const Node*, Vec3> _homes;  // where the scene put each point
};

}  // namespace Vyx::Arithmetic
