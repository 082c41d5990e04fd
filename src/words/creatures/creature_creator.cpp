/*
 * Spawns the requested number of creatures and gives each a place to walk to first. CreatureCreate
 * looks up the scene's TargetPool anew, restarts the spawner, and then pairs creatures with places
 * by index.
 */
#include "words/creatures/creature_creator.h"

#include "engine/core/type.h"
#include "engine/scene/scenes.h"
#include "words/creatures/creature_controller.h"
#include "words/play_field/object_spawner.h"

namespace Vyx::Puzzle {

void TargetPool::Describe(Type<TargetPool>& type) {
  type.Field("_creatureCreatePosition", &TargetPool::_creatureCreatePosition)
      .Field("_creatureFirstMovePosition", &TargetPool::_creatureFirstMovePosition);
}

// Two creatures stand well apart.
std::vector<Ref<Node>> TargetPool::GetPlaces(int count) const {
  if (count >= 3) return _creatureCreatePosition;
  // The list needs three entries even for two creatures, as at() throws past the end. A count of 1
  // gets both places too, and CreatureCreate uses the first.
  return {_creatureCreatePosition.at(0), _creatureCreatePosition.at(2)};
}

void CreatureCreator::Describe(Type<CreatureCreator>& type) {
  type.Inject("ObjectSpawner", &CreatureCreator::ObjectSpawner);
}

void CreatureCreator::Init() { TargetPool = FindFirst<Puzzle::TargetPool>(); }

std::vector<Ref<CreatureController>> CreatureCreator::CreatureCreate(int count) {
  Init();
  const auto places = TargetPool->GetPlaces(count);
  ObjectSpawner->Restart();
  std::vector<Ref<CreatureController>> creatures;
  for (int i = 0; i < count; ++i) {
    const auto creature = ObjectSpawner->SpawnMinion(places.at(i)->Position()).GetInChildren<CreatureController>();
    // With two creatures the second appears at create place 2, but its first walk goes to move
    // place 1.
    creature->SpecialTarget = TargetPool->GetMovePlaces().at(i);
    creatures.push_back(creature);
  }
  return creatures;
}

}  // namespace Vyx::Puzzle
