// The catalogue.
#pragma once

#include "engine/core/enum_table.h"
#include "launcher/names.h"

namespace Tovalinka {

enum class Games { Words, Math, Painting, WordsEng, Atlas };

inline EnumTable<Games> DescribeEnum(Games) {
  // Names pair with enumerators by position, so a new game needs its name in the same place.
  return NamesFrom(Games::Words, {"Words", "Math", "Painting", "WordsEng", "Atlas"});
}

}  // namespace Tovalinka
