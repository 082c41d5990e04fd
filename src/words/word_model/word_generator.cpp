/*
 * Measures each configured word once at start, by its count of movable parts, and later picks from
 * that list. GenerateWord also stores its pick in the static CurrentWord, so that it can be read
 * without a generator at hand.
 */
#include "words/word_model/word_generator.h"

#include "engine/core/type.h"
#include "words/level_flow/level_difficulty_helper.h"
#include "words/play_field/movable_object.h"
#include "words/word_model/word_controller.h"

namespace Vyx::Puzzle {

void WordGenerator::Describe(Type<WordGenerator>& type) {
  type.Inject("LevelDifficultyHelper", &WordGenerator::LevelDifficultyHelper)
      .Field("_words", &WordGenerator::_words)
      .Field("_testWord", &WordGenerator::_testWord);
}

void WordGenerator::OnStart() {
  for (const auto& word : _words) {
    const auto parts = static_cast<int>(word->GetAllInChildren<MovableObject>().size());
    _initedWords.push_back({parts, word->name, word->Require<WordController>().WordIndex()});
  }
}

// Const, and yet it writes: CurrentWord is static, so the last call on any generator wins.
Word WordGenerator::GenerateWord() const {
  return CurrentWord =
             _testWord.empty() ? LevelDifficultyHelper->GetWord(_initedWords) : WordNamed(_initedWords, _testWord);
}

}  // namespace Vyx::Puzzle
