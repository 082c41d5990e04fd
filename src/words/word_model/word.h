// One word of the puzzle.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "words/names.h"

namespace Vyx::Puzzle {

struct Word {
  int WordPartsCount = 0;
  std::string WordName;  // also names its templates, its sounds and its key in the settings store
  int WordIndex = 0;     // its place in the curriculum
};

inline Word WordNamed(const std::vector<Word>& words, const std::string& name) {
  const auto found = std::ranges::find(words, name, &Word::WordName);
  if (found == words.end()) throw std::invalid_argument("There is no word " + name);
  return *found;
}

}  // namespace Vyx::Puzzle
