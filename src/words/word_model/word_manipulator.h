// Spawns a level's word and its companions, and hangs them on the cut scenes' bones.
#pragma once

#include <vector>

#include "engine/core/task.h"
#include "foundation/scene_di/scene_object.h"
#include "words/word_model/word.h"

namespace Vyx::Puzzle {

class MovableObject;
class ObjectSpawner;

class WordManipulator : public SceneObject {
 public:
  using Nodes = std::vector<Ref<Node>>;

  static void Describe(Type<WordManipulator>& type);
  // Makes each part a child of its position. With cacheScale it keeps its local scale, and else its size in the world.
  static void ApplyPositions(const Nodes& parts, const Nodes& positions, bool cacheScale, bool applyPositions);
  static const std::vector<Ref<MovableObject>>& GetWordParts() { return _wordParts; }

  void CreateWord(const Word& word, const Nodes& bones);
  Node& CreateChestLable(const Word& word, Node& bone) const;
  void CreateWordObject(const Word& word, Node& bone) const;
  void CreateCardObject(const Word& word, Node& bone) const;
  void ApplyNewBonePosition(const Nodes& partBones2, const Nodes& partBones3) const;
  // Says the parts one by one, after a pause.
  void PlaySoundCard() { Start(*this, SayParts()); }

  Ref<Puzzle::ObjectSpawner> ObjectSpawner;

 private:
  Task<> SayParts() const;

  static inline std::vector<Ref<MovableObject>> _wordParts;
  Nodes _wordAcceptors;
};

// On the word's picture.
class WordObjectController : public SceneObject {
 public:
  // Puts it back among the scenery.
  void ChangeLayer() const;
};

}  // namespace Vyx::Puzzle
