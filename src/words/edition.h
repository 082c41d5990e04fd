// All that differs in code between the Russian and the English puzzle: the data asset "edition" of each package.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "words/names.h"

namespace Vyx::Puzzle {

struct Edition {
  static void Describe(Type<Edition>& type);
  static std::shared_ptr<const Edition> Current();

  bool english = false;
  std::vector<std::string> freeWords;  // open in the album from the start
  std::string specialWord;             // the first one ever played
  std::string specialKey;              // stored once that has been
};

}  // namespace Vyx::Puzzle
