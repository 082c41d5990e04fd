// Makes a level's objects from lists of templates. All but the creatures' are named after the words.
#pragma once

#include <string>
#include <vector>

#include "foundation/scene_di/scene_object.h"
#include "words/names.h"

namespace Vyx::Puzzle {

class ObjectSpawner : public SceneObject {
 public:
  using Templates = std::vector<Ref<Node>>;

  static void Describe(Type<ObjectSpawner>& type);

  // Until the next Restart, no creature comes twice.
  void Restart() { _tempMinions = _minions; }
  Node& SpawnMinion(Vec3 position);
  Node& SpawnWord(const std::string& wordName) const;
  Node& SpawnWordObject(const std::string& objectName, Vec3 position, Quat rotation) const;
  Node& SpawnCard(const std::string& cardName) const;
  Node& SpawnLable(const std::string& lableName) const;
  const Templates& GetWordsTemplates() const { return _words; }

 private:
  Templates _minions;
  Templates _tempMinions;
  Templates _wordObjects;
  Templates _words;
  Templates _cards;
  Templates _lables;
};

}  // namespace Vyx::Puzzle
