/*
 * Actors are borrowed from the pool manager and moved into place, while numbers and houses are new
 * instances of templates. Borrowed actors have to go back to the manager; the instances belong to
 * no pool. Actors and houses become children of this node, and instances lose the suffix that
 * cloning adds to their names.
 */
#include "maths/world/object_spawner.h"

#include <stdexcept>

#include "engine/core/type.h"
#include "foundation/generic/enumerable_extensions.h"
#include "foundation/generic/string_extensions.h"

namespace Vyx::Arithmetic {

void ObjectSpawner::Describe(Type<ObjectSpawner>& type) {
  type.Inject("ObjectPoolManager", &ObjectSpawner::ObjectPoolManager)
      .Field("_backGroundObjects", &ObjectSpawner::_backGroundObjects)
      .Field("_numbers", &ObjectSpawner::_numbers)
      .Field("_littleNumbers", &ObjectSpawner::_littleNumbers);
}

Node& ObjectSpawner::SpawnAnimal(const std::string& animalName, Vec3 position, Quat rotation) const {
  // Trimmed here because GetAnimal tests for an empty name before any trimming of its own, so
  // blanks alone would otherwise be looked up as a name and throw.
  return Place(ObjectPoolManager->GetAnimal(std::string(StringExtensions::Trim(animalName))), position, rotation);
}

Node& ObjectSpawner::SpawnHelper(Vec3 position, Quat rotation, const std::string& helperName) const {
  return Place(ObjectPoolManager->GetHelper(helperName), position, rotation);
}

Node& ObjectSpawner::SpawnHelperWithNumbers(Vec3 position, Quat rotation, const std::string& helperName) const {
  return Place(ObjectPoolManager->GetHelperWithNumber(helperName), position, rotation);
}

Node& ObjectSpawner::SpawnNumber(int numberValue, Vec3 position, Quat rotation) const {
  // Templates are stored from 1 upwards, so the value 1 takes index 0. A value of 0 or one past
  // the list makes at() throw.
  return ClearName(Instantiate(*_numbers.at(numberValue - 1), position, rotation));
}

Node& ObjectSpawner::SpawnLittleNumber(int numberValue, Vec3 position, Quat rotation) const {
  return ClearName(Instantiate(*_littleNumbers.at(numberValue - 1), position, rotation));
}

Node& ObjectSpawner::SpawnHouse(HousetypeEnum type) const {
  // A copy, since the filter below erases the houses of other types and the templates must last
  // for later calls.
  std::vector<Ref<Node>> houses = _backGroundObjects;
  std::erase_if(houses, [type](const Ref<Node>& house) { return house->Require<HouseType>().Type() != type; });
  if (houses.empty()) throw std::runtime_error("there is no house of the type " + EnumName(type));
  return ClearName(Instantiate(*EnumerableExtensions::RandomElement(houses), &GetNode()));
}

Node& ObjectSpawner::Place(Node& actor, Vec3 position, Quat rotation) const {
  // Moves the actor out from under its pool's root; the position and rotation are set afterwards,
  // so they have the last word.
  actor.SetParent(&GetNode());
  actor.SetPosition(position);
  actor.SetRotation(rotation);
  return actor;
}

}  // namespace Vyx::Arithmetic
