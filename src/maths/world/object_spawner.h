// Puts things into the scene: actors from their pools, and cards, counting numbers and houses from templates.
#pragma once

#include "maths/world/house_type.h"
#include "maths/world/object_pool_manager.h"

namespace Vyx::Arithmetic {

class ObjectSpawner : public SceneObject {
 public:
  static void Describe(Type<ObjectSpawner>& type);

  // An empty name gives any; for an animal, so does one of blanks.
  Node& SpawnAnimal(const std::string& animalName, Vec3 position, Quat rotation) const;
  Node& SpawnHelper(Vec3 position, Quat rotation, const std::string& helperName) const;
  Node& SpawnHelperWithNumbers(Vec3 position, Quat rotation, const std::string& helperName) const;
  Node& SpawnRandomHelper(Vec3 position, Quat rotation) const { return SpawnHelper(position, rotation, ""); }
  Node& SpawnRandomHelperWithNumbers(Vec3 position, Quat rotation) const {
    return SpawnHelperWithNumbers(position, rotation, "");
  }

  Node& SpawnNumber(int numberValue, Vec3 position, Quat rotation = kNoRotation) const;
  Node& SpawnLittleNumber(int numberValue, Vec3 position, Quat rotation = kNoRotation) const;
  // Any house of that type. Throws when there is none.
  Node& SpawnHouse(HousetypeEnum type) const;

  Ref<Arithmetic::ObjectPoolManager> ObjectPoolManager;

 private:
  Node& Place(Node& actor, Vec3 position, Quat rotation) const;

  std::vector<Ref<Node>> _backGroundObjects;
  std::vector<Ref<Node>> _numbers;
  std::vector<Ref<Node>> _littleNumbers;
};

}  // namespace Vyx::Arithmetic
