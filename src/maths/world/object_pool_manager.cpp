/*
 * Fills the animal and helper pools under this node at start, and picks the animal pool that
 * serves a given name.
 */
#include "maths/world/object_pool_manager.h"

#include <stdexcept>

#include "engine/core/random.h"
#include "engine/core/type.h"
#include "foundation/generic/string_extensions.h"

namespace Vyx::Arithmetic {

void ObjectPoolManager::Describe(Type<ObjectPoolManager>& type) {
  type.Field("_animals", &ObjectPoolManager::_animals)
      .Field("_helper", &ObjectPoolManager::_helper)
      .Field("_helperWithNumbers", &ObjectPoolManager::_helperWithNumbers);
}

void ObjectPoolManager::OnStart() {
  // Taken by reference, because Init stores the template's scale and the new copies in the pool
  // itself.
  for (AnimalObject& pool : _animals) pool.Init(GetNode());
  _helper.Init(GetNode());
  _helperWithNumbers.Init(GetNode());
}

Node& ObjectPoolManager::GetAnimal(const std::string& animalName) const {
  // The draw is between pools, so a pool with more animals is no likelier to be chosen.
  if (animalName.empty()) return _animals.at(RandomRange(0, static_cast<int>(_animals.size()))).GetObject();
  return PoolOf(animalName).GetObject();
}

const AnimalObject& ObjectPoolManager::PoolOf(const std::string& animalName) const {
  for (const AnimalObject& pool : _animals) {
    // Only the requested name is trimmed: " cat " finds the pool "cat", but a pool whose own name
    // has outer blanks is never matched.
    if (pool.Name() == StringExtensions::Trim(animalName)) return pool;
  }
  throw std::runtime_error("there is no pool of \"" + animalName + "\"");
}

}  // namespace Vyx::Arithmetic
