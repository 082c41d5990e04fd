/*
 * Fills a level with copies of template nodes. Words, word objects, cards and labels are found by
 * template name through one linear lookup that throws ContentError when nothing matches. Creatures
 * are drawn at random instead, from a pool that shrinks with each draw. That pool is not among the
 * described fields, so Restart has to fill it before the first SpawnMinion.
 */
#include "words/play_field/object_spawner.h"

#include "engine/core/type.h"
#include "foundation/generic/enumerable_extensions.h"

namespace Vyx::Puzzle {
namespace {

const Node& Named(const ObjectSpawner::Templates& templates, const std::string& name) {
  for (const auto& candidate : templates) {
    if (candidate->name == name) return *candidate;
  }
  throw ContentError("the spawner has no template " + name);
}

}  // namespace

void ObjectSpawner::Describe(Type<ObjectSpawner>& type) {
  type.Field("_minions", &ObjectSpawner::_minions)
      .Field("_wordObjects", &ObjectSpawner::_wordObjects)
      .Field("_words", &ObjectSpawner::_words)
      .Field("_cards", &ObjectSpawner::_cards)
      .Field("_lables", &ObjectSpawner::_lables);
}

// Erasing removes each equal entry, so a template listed twice still comes once: from {a, a, b},
// drawing a leaves {b}.
Node& ObjectSpawner::SpawnMinion(Vec3 position) {
  const Ref<Node> minion = EnumerableExtensions::RandomElement(_tempMinions);
  std::erase(_tempMinions, minion);
  return Instantiate(*minion, position, kNoRotation, &GetNode());
}

Node& ObjectSpawner::SpawnWord(const std::string& wordName) const {
  return Instantiate(Named(_words, wordName), &GetNode());
}

Node& ObjectSpawner::SpawnWordObject(const std::string& objectName, Vec3 position, Quat rotation) const {
  Node& copy = Instantiate(Named(_wordObjects, objectName), position, rotation, &GetNode());
  copy.name = objectName;
  return copy;
}

Node& ObjectSpawner::SpawnCard(const std::string& cardName) const {
  return Instantiate(Named(_cards, cardName), &GetNode());
}

// Unlike the other spawns, this one is not given the spawner's node as parent.
Node& ObjectSpawner::SpawnLable(const std::string& lableName) const { return Instantiate(Named(_lables, lableName)); }

}  // namespace Vyx::Puzzle
