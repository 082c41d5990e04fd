/*
 * Supplies the name tables that let enum values be turned into text and back, as the level builder
 * does for animals and helpers.
 */
#include "maths/game/level_enums.h"

namespace Vyx::Arithmetic {

EnumTable<MinigameType> DescribeEnum(MinigameType) {
  return NamesFrom(MinigameType::NumberAnimals,
                   {"NumberAnimals", "AnimalsNumbers", "AnimalsNumbersSummation", "AnimalsNumbersSubtraction"});
}

// The values are powers of two with gaps between them, so names are paired with values one by one
// instead of by position.
EnumTable<AnimalType> DescribeEnum(AnimalType) {
  using enum AnimalType;
  return {{Slon, "Slon"}, {Pudel, "Pudel"},   {Penguin, "Penguin"}, {Lion, "Lion"},      {Rabbit, "Rabbit"},
          {Seal, "Seal"}, {Parrot, "Parrot"}, {Turtle, "Turtle"},   {Giraffe, "Giraffe"}};
}

EnumTable<AnimalSize> DescribeEnum(AnimalSize) { return NamesFrom(AnimalSize::Small, {"Small", "Middle", "Big"}); }

EnumTable<HelpersType> DescribeEnum(HelpersType) {
  using enum HelpersType;
  return {{Vazoz, "Vazoz"}, {Tsipa, "Tsipa"}, {Tucha, "Tucha"}, {Lisichka, "Lisichka"}};
}

}  // namespace Vyx::Arithmetic
