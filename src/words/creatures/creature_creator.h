// Makes one creature for each part of the word.
#pragma once

#include <vector>

#include "foundation/scene_di/scene_object.h"
#include "words/names.h"

namespace Vyx::Puzzle {

class CreatureController;
class ObjectSpawner;

// Where creatures appear, and the places that they first walk to.
class TargetPool : public SceneObject {
 public:
  static void Describe(Type<TargetPool>& type);

  std::vector<Ref<Node>> GetPlaces(int count) const;
  const std::vector<Ref<Node>>& GetMovePlaces() const { return _creatureFirstMovePosition; }

 private:
  std::vector<Ref<Node>> _creatureCreatePosition;
  std::vector<Ref<Node>> _creatureFirstMovePosition;
};

class CreatureCreator : public SceneObject {
 public:
  static void Describe(Type<CreatureCreator>& type);

  void Init();
  std::vector<Ref<CreatureController>> CreatureCreate(int count);

  Ref<Puzzle::ObjectSpawner> ObjectSpawner;
  Ref<Puzzle::TargetPool> TargetPool;
};

}  // namespace Vyx::Puzzle
