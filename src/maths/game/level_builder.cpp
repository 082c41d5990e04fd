/*
 * Turns the next level record into spawned actors and a filled GameData. BuildLevel asks
 * LevelsPool for the record, spawns the animals, the helper and the cards, and last copies in the
 * scene's fixed parts and the delays. GameData passes through these steps by reference, and their
 * order matters: the card steps read the helper stored just before them. A NumberAnimals level
 * gets a helper and one card, the other kinds a helper with a cart of cards.
 */
#include "maths/game/level_builder.h"

#include "engine/core/random.h"
#include "engine/core/type.h"
#include "engine/core/waits.h"
#include "foundation/generic/enumerable_extensions.h"
#include "maths/actors/animal.h"
#include "maths/actors/helper.h"
#include "maths/actors/helper_with_numbers.h"
#include "maths/actors/number.h"
#include "maths/actors/particle_controller.h"
#include "maths/actors/scale.h"
#include "maths/audio/music_controller.h"
#include "maths/game/equation.h"
#include "maths/game/land_slots.h"
#include "maths/game/left_scale_slot.h"
#include "maths/game/levels_pool.h"
#include "maths/game/right_scale_slot.h"
#include "maths/input/movable_number.h"
#include "maths/tutorial/math_tutorial_controller.h"
#include "maths/world/object_spawner.h"

namespace Vyx::Arithmetic {

using Generic::EnumerableExtensions::RandomElement;

void LevelBuilder::Describe(Type<LevelBuilder>& type) {
  type.Inject("ObjectSpawner", &LevelBuilder::ObjectSpawner)
      .Inject("Scale", &LevelBuilder::Scale)
      .Inject("LeftScaleSlot", &LevelBuilder::LeftScaleSlot)
      .Inject("RightScaleSlot", &LevelBuilder::RightScaleSlot)
      .Inject("RightLandSlot", &LevelBuilder::RightLandSlot)
      .Inject("LevelsPool", &LevelBuilder::LevelsPool)
      .Inject("ParticleController", &LevelBuilder::ParticleController)
      .Inject("TutorialController", &LevelBuilder::TutorialController)
      .Inject("MusicController", &LevelBuilder::MusicController)
      .Field("_helperSpawnPlace", &LevelBuilder::_helperSpawnPlace)
      .Field("_animalSpawnPlaceRun", &LevelBuilder::_animalSpawnPlaceRun)
      .Field("_animalSpawnPlaceJump", &LevelBuilder::_animalSpawnPlaceJump)
      .Field("_leftLandSlot", &LevelBuilder::_leftLandSlot)
      .Field("_animalHappyDelay", &LevelBuilder::_animalHappyDelay)
      .Field("_helperHappyDelay", &LevelBuilder::_helperHappyDelay)
      .Field("_helperHideDelay", &LevelBuilder::_helperHideDelay)
      .Field("_finishEffectDelay", &LevelBuilder::_finishEffectDelay)
      .Field("_firstNumberDelay", &LevelBuilder::_firstNumberDelay)
      .Field("_plusDelay", &LevelBuilder::_plusDelay)
      .Field("_secondNumberDelay", &LevelBuilder::_secondNumberDelay)
      .Field("_equalsDelay", &LevelBuilder::_equalsDelay)
      .Field("_resultNumberDelay", &LevelBuilder::_resultNumberDelay);
}

Task<std::optional<GameData>> LevelBuilder::BuildLevel() {
  co_await NextFrame();
  const std::optional<LevelData> level = LevelsPool->LoadNextLevel();
  // An empty answer leaves before this class has spawned anything, so the caller can simply ask
  // again later.
  if (!level) co_return std::nullopt;

  GameData data;
  data.Minigame = level->MinigameType;
  data.Tutorial = level->Tutorial;
  data.ParticleController = ParticleController;
  data.TutorialController = TutorialController;
  data.MusicController = MusicController;
  // These counters are static and outlive a level, so they start afresh here. With 2 animals on
  // the pan the first becomes 3; the second counts from one, and RightScaleSlot subtracts 1 from
  // it to find an animal.
  MusicController::CurentStateCount = level->OnScales + 1;
  MusicController::CurentScaleStateCount = 1;

  SpawnAnimals(data, *level);
  Node& helper = SpawnHelper(data, *level);
  if (data.Minigame == MinigameType::NumberAnimals) {
    data.Helper = helper.Require<Helper>();
    SpawnCard(data, RandomElement(level->Numbers));
  } else {
    data.HelperWN = helper.Require<HelperWithNumbers>();
    FillCart(data, level->Numbers);
    LeftScaleSlot->Minigame = data.Minigame;
  }
  SetScales(data);
  SetDelays(data);
  co_return data;
}

void LevelBuilder::SpawnAnimals(GameData& data, const LevelData& level) const {
  // In a NumberAnimals level with 5 animals and 2 on the scales, animals 0 and 1 start from the
  // jump place and 2 to 4 from the run place; in the other kinds all of them jump.
  const int jumpers = level.MinigameType == MinigameType::NumberAnimals ? level.OnScales : level.AnimalCount;
  const int skin = GetRandomSkin();
  const int inFirstSkin = GetAnimalNumberOfFirstSkin(level);
  std::string kind = level.Animals.empty() ? "" : EnumName(RandomElement(level.Animals));
  for (int i = 0; i < level.AnimalCount; ++i) {
    const bool runs = i >= jumpers;
    const Vec3 place = (runs ? _animalSpawnPlaceRun : _animalSpawnPlaceJump)->Position();
    auto& animal = ObjectSpawner->SpawnAnimal(kind, place, GetNode().Rotation()).Require<Animal>();
    // From the second animal on, the first one's name is asked for, so a level that leaves the
    // kind open still gets animals of one kind.
    kind = animal.Name();
    animal.Run = runs;
    animal.HidePosition = _animalSpawnPlaceRun->Position();
    animal.SetSkin(i < inFirstSkin ? skin : GetSecondRandomSkin(skin));
    data.Animals.emplace_back(animal);
  }
}

Node& LevelBuilder::SpawnHelper(GameData& data, const LevelData& level) const {
  const auto wanted = GetFirstHelper(level.HelpersType);
  const std::string name = wanted ? EnumName(*wanted) : "";
  const Vec3 place = _helperSpawnPlace->Position();
  Node& node = level.MinigameType == MinigameType::NumberAnimals
                   ? ObjectSpawner->SpawnHelper(place, kNoRotation, name)
                   : ObjectSpawner->SpawnHelperWithNumbers(place, kNoRotation, name);
  auto& helper = node.Require<HelperBase>();
  // The node's name picks the standing place and then the house, so it has to match a HelpersType
  // name even when the level left the choice open.
  helper.ShowPlace = _leftLandSlot->GetSlot(ToHelpersType(node.name));
  helper.HidePlace = _helperSpawnPlace;
  SetHouse(data, node);
  return node;
}

// A HelperAnimatedTakePut gets the card at its bone for that value; with another helper the card
// goes to the left pan. Both ways enter it in data.Numbers, but the pan's own list takes it in the
// second case alone.
void LevelBuilder::SpawnCard(GameData& data, int value) const {
  const auto carrier = data.Helper.As<HelperAnimatedTakePut>();
  Node& holder = carrier ? carrier->PutBone(value) : LeftScaleSlot->GetNode();
  Node& card = ObjectSpawner->SpawnNumber(value, holder.Position(), carrier ? holder.Rotation() : kNoRotation);
  card.SetParent(&holder);
  data.Numbers.push_back(card.Get<Number>());
  if (carrier) return;
  // It waits on the pan, unseen, for the helper's magic.
  LeftScaleSlot->Numbers.emplace_back(card);
  card.SetActive(false);
}

void LevelBuilder::FillCart(GameData& data, const std::vector<int>& values) const {
  HelperNumbersSlot& cart = data.HelperWN->HelperSlot();
  for (const int value : values) {
    auto& card = ObjectSpawner->SpawnNumber(value, Vec3(0)).Require<MovableNumber>();
    if (value == 10) {
      cart.CalculateTenColumnIndex();
      cart.AddTen(card);
    } else {
      cart.AddNumber(card);
    }
    data.Numbers.push_back(card.Get<Number>());
  }
  cart.RefreshSlots();
}

int LevelBuilder::GetRandomSkin() { return RandomRange(0, 2); }

// In a sum the operand found is an index into Numbers, and that card's value is the size of the
// first group: with 7 animals and a card of 3, animals 0 to 2 wear the first skin and 3 to 6 the
// other. Without such an operand all wear the first.
int LevelBuilder::GetAnimalNumberOfFirstSkin(const LevelData& level) {
  if (level.MinigameType != MinigameType::AnimalsNumbersSummation) return level.AnimalCount;
  const auto first = FindFirstOperand(level.Numbers, level.AnimalCount, true);
  return first ? level.Numbers[*first] : level.AnimalCount;
}

std::optional<HelpersType> LevelBuilder::GetFirstHelper(const std::vector<HelpersType>& helpers) {
  // std::ranges::min must not be given an empty list. For {Tucha, Tsipa} the values are 4 and 2,
  // so Tsipa is chosen.
  if (helpers.empty()) return std::nullopt;
  return std::ranges::min(helpers);
}

// The house is looked up by the helper's name, so a new helper needs an entry in HousetypeEnum
// too.
void LevelBuilder::SetHouse(GameData& data, const Node& helper) {
  data.House = EnumFromName<HousetypeEnum>(helper.name).value();
}

void LevelBuilder::SetScales(GameData& data) const {
  data.Scale = Scale;
  data.LeftScaleSlot = LeftScaleSlot;
  data.RightScaleSlot = RightScaleSlot;
  data.RightLandSlot = RightLandSlot;
}

void LevelBuilder::SetDelays(GameData& data) const {
  data.AnimalHappyDelay = _animalHappyDelay;
  data.HelperHappyDelay = _helperHappyDelay;
  data.HelperHideDelay = _helperHideDelay;
  data.FinishEffectDelay = _finishEffectDelay;
  data.FirstNumberDelay = _firstNumberDelay;
  data.PlusDelay = _plusDelay;
  data.SecondNumberDelay = _secondNumberDelay;
  data.EqualsDelay = _equalsDelay;
  data.ResultNumberDelay = _resultNumberDelay;
}

}  // namespace Vyx::Arithmetic
