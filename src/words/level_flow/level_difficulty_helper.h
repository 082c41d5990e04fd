// Chooses the next word: one picked in the album; else the special first word, then the unopened ones from the easiest
// on, and at last any.
#pragma once

#include <vector>

#include "maths/toolkit/dependency_object.h"
#include "words/word_model/word.h"

namespace Vyx::Puzzle {

class AlbomController;

class LevelDifficultyHelper : public DependencyObject {
 public:
  static void Describe(Type<LevelDifficultyHelper>& type);

  Word GetWord(const std::vector<Word>& words) const;

  Ref<Puzzle::AlbomController> AlbomController;
};

}  // namespace Vyx::Puzzle
