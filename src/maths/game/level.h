// The four kinds of level as the plan states them, and the plain record that any of them hands to the builder.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "maths/game/level_enums.h"

namespace Vyx::Arithmetic {

struct LevelData {
  Arithmetic::MinigameType MinigameType = MinigameType::NumberAnimals;
  std::vector<AnimalType> Animals;  // the kinds to draw from; empty for any one kind
  int AnimalCount = 0;
  int OnScales = 0;  // how many of them start on the pan in a NumberAnimals level
  std::vector<int> Numbers;
  bool Tutorial = true;
  std::vector<Arithmetic::HelpersType> HelpersType;  // empty for any helper
};

class Level : public Object {
 public:
  static void Describe(Type<Level>& type);

  virtual Arithmetic::LevelData LevelData() const = 0;

  std::string Name;
  bool Tutorial = true;

 protected:
  Arithmetic::LevelData MakeData(MinigameType minigame, int onScales, std::vector<int> numbers) const;

 private:
  std::vector<HelpersType> _helpersType;
  std::vector<AnimalType> _animals;
  int _animalCount = 0;
};

// A card is given, and the child brings as many animals.
class NumbersAnimalsData : public Level {
 public:
  static void Describe(Type<NumbersAnimalsData>& type);

  Arithmetic::LevelData LevelData() const override {
    return MakeData(MinigameType::NumberAnimals, _animalsOnScales, {_number});
  }

 private:
  int _animalsOnScales = 0;
  int _number = 0;
};

// The animals are given, and the child picks from a cart of cards.
class AnimalNumbersData : public Level {
 public:
  static void Describe(Type<AnimalNumbersData>& type);

  Arithmetic::LevelData LevelData() const override { return MakeData(Minigame(), 0, _numbersCount); }

 private:
  virtual MinigameType Minigame() const { return MinigameType::AnimalsNumbers; }

  std::vector<int> _numbersCount;  // the cards' values
};

class AnimalNumberSummationData : public AnimalNumbersData {
  MinigameType Minigame() const override { return MinigameType::AnimalsNumbersSummation; }
};

class AnimalNumberSubtractionData : public AnimalNumbersData {
  MinigameType Minigame() const override { return MinigameType::AnimalsNumbersSubtraction; }
};

}  // namespace Vyx::Arithmetic
