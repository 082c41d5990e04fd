/*
 * Binds the fields of the level kinds to the names used in the plan, and packs what the kinds
 * share, with what each supplies itself, into one LevelData record.
 */
#include "maths/game/level.h"

#include "engine/core/type.h"

namespace Vyx::Arithmetic {

void Level::Describe(Type<Level>& type) {
  type.Field("Name", &Level::Name)
      .Field("Tutorial", &Level::Tutorial)
      .Field("_helpersType", &Level::_helpersType)
      .Field("_animals", &Level::_animals)
      .Field("_animalCount", &Level::_animalCount);
}

// The numbers are taken by value and moved on, so the level keeps its own list.
LevelData Level::MakeData(MinigameType minigame, int onScales, std::vector<int> numbers) const {
  return {minigame, _animals, _animalCount, onScales, std::move(numbers), Tutorial, _helpersType};
}

void NumbersAnimalsData::Describe(Type<NumbersAnimalsData>& type) {
  type.Base<Level>()
      .Field("_animalsOnScales", &NumbersAnimalsData::_animalsOnScales)
      .Field("_number", &NumbersAnimalsData::_number);
}

void AnimalNumbersData::Describe(Type<AnimalNumbersData>& type) {
  type.Base<Level>().Field("_numbersCount", &AnimalNumbersData::_numbersCount);
}

}  // namespace Vyx::Arithmetic
