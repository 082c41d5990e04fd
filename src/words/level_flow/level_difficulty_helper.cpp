/*
 * Filters the word list by the album's opened cards, and records in the settings that the special
 * word has been given.
 */
#include "words/level_flow/level_difficulty_helper.h"

#include <algorithm>

#include "engine/core/type.h"
#include "engine/storage/settings_store.h"
#include "foundation/generic/enumerable_extensions.h"
#include "words/edition.h"
#include "words/level_flow/albom_controller.h"

namespace Vyx::Puzzle {

void LevelDifficultyHelper::Describe(Type<LevelDifficultyHelper>& type) {
  type.Inject("AlbomController", &LevelDifficultyHelper::AlbomController);
}

Word LevelDifficultyHelper::GetWord(const std::vector<Word>& words) const {
  const auto edition = Edition::Current();
  // Taking the pick also clears it, so it counts for one call and the next goes by progress.
  std::string name = std::exchange(AlbomController->SelectWord, {});
  if (name.empty()) {
    std::vector<Word> unopened = words;
    for (const auto& card : AlbomController->GetOpenWords()) {
      std::erase_if(unopened, [&](const Word& word) { return word.WordName == card->name; });
    }
    if (unopened.empty()) return EnumerableExtensions::RandomElement(words);
    // Only the key's presence counts; with unopened indices 4, 2 and 7 this returns the word with
    // 2.
    if (Settings().Has(edition->specialKey)) return std::ranges::min(unopened, {}, &Word::WordIndex);
    name = edition->specialWord;
  }
  if (name == edition->specialWord) Settings().SetString(edition->specialKey, "true");
  return WordNamed(words, name);
}

}  // namespace Vyx::Puzzle
