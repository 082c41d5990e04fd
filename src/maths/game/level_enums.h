// The kinds of level, animal and helper. The names of animals and helpers are those of their nodes.
#pragma once

#include <vector>

#include "engine/core/enum_table.h"
#include "maths/names.h"

namespace Vyx::Arithmetic {

enum class MinigameType { NumberAnimals, AnimalsNumbers, AnimalsNumbersSummation, AnimalsNumbersSubtraction };
enum class GameState { Tutorial, Part };
enum class AnimalType {
  Slon = 1,
  Pudel = 2,
  Penguin = 4,
  Lion = 8,
  Rabbit = 16,
  Seal = 32,
  Parrot = 64,
  Turtle = 128,
  Giraffe = 256
};
enum class AnimalSize { Small, Middle, Big };
enum class HelpersType { Vazoz = 1, Tsipa = 2, Tucha = 4, Lisichka = 8 };

EnumTable<MinigameType> DescribeEnum(MinigameType);
EnumTable<AnimalType> DescribeEnum(AnimalType);
EnumTable<AnimalSize> DescribeEnum(AnimalSize);
EnumTable<HelpersType> DescribeEnum(HelpersType);

}  // namespace Vyx::Arithmetic
