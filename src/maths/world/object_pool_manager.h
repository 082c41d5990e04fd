// Makes every animal and helper once, hands them out, and takes them back.
#pragma once

#include "foundation/scene_di/scene_object.h"
#include "maths/world/pool_objects.h"

namespace Vyx::Arithmetic {

// Whatever a Get method hands out should come back through the Back method of the same kind, since
// each kind has its own clean-up. The actors can be asked for only after OnStart has filled the
// pools.
class ObjectPoolManager : public SceneObject {
 public:
  static void Describe(Type<ObjectPoolManager>& type);

  // An empty name gives any.
  Node& GetAnimal(const std::string& animalName) const;
  Node& GetHelper(const std::string& helperName) const { return _helper.GetObject(helperName); }
  Node& GetHelperWithNumber(const std::string& helperName) const { return _helperWithNumbers.GetObject(helperName); }

  // The pool is found by the node's name, so an animal must keep its name while it is out; an
  // unknown name throws. The animal is parked at the manager's position.
  void BackAnimal(Node& animal) const { PoolOf(animal.name).BackToPool(animal, GetNode().Position()); }
  void BackHelper(Node& helper) const { _helper.BackToPool(helper, GetNode().Position()); }
  void BackHelperWithNumber(Node& helper) const { _helperWithNumbers.BackToPool(helper, GetNode().Position()); }

 protected:
  void OnStart() override;

 private:
  const AnimalObject& PoolOf(const std::string& animalName) const;

  std::vector<AnimalObject> _animals;
  HelperObject _helper;
  HelperWithNumbersObject _helperWithNumbers;
};

}  // namespace Vyx::Arithmetic
