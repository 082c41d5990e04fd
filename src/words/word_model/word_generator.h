// Owns the word list, and gives each level its word.
#pragma once

#include "foundation/scene_di/scene_object.h"
#include "words/word_model/word.h"

namespace Vyx::Puzzle {

class LevelDifficultyHelper;

class WordGenerator : public SceneObject {
 public:
  static void Describe(Type<WordGenerator>& type);

  Word GenerateWord() const;
  // Empty before the first frame.
  const std::vector<Word>& Words() const { return _initedWords; }

  static inline Word CurrentWord;
  Ref<Puzzle::LevelDifficultyHelper> LevelDifficultyHelper;

 protected:
  void OnStart() override;

 private:
  std::vector<Ref<Node>> _words;
  std::string _testWord;  // when set, every level plays it
  std::vector<Word> _initedWords;
};

}  // namespace Vyx::Puzzle
