/*
 * Holds the cards on the left pan in Numbers and their running total in _number. Drop, Take and
 * TakeLastNumber change both as cards come and go. The two magic methods pass their work to Magic
 * as a callback, so cards and signs change when the effect runs it.
 */
#include "maths/game/left_scale_slot.h"

#include "engine/core/type.h"
#include "maths/actors/magic.h"
#include "maths/audio/sound.h"
#include "maths/game/helper_numbers_slot.h"
#include "maths/world/object_spawner.h"

namespace Vyx::Arithmetic {

void LeftScaleSlot::Describe(Type<LeftScaleSlot>& type) {
  type.Field("_plus", &LeftScaleSlot::_plus)
      .Field("_minus", &LeftScaleSlot::_minus)
      .Field("_leftSlot", &LeftScaleSlot::_leftSlot)
      .Field("_centerSlot", &LeftScaleSlot::_centerSlot)
      .Field("_rightSlot", &LeftScaleSlot::_rightSlot)
      .Field("_tutorPosition", &LeftScaleSlot::_tutorPosition)
      .Inject("ObjectSpawner", &LeftScaleSlot::ObjectSpawner)
      .Inject("Magic", &LeftScaleSlot::Magic);
}

void LeftScaleSlot::Drop(MovableNumber& card) {
  card.HelperSlot->DeleteNumber(card);
  card.SetDragable(false);
  const bool subtraction = Minigame == MinigameType::AnimalsNumbersSubtraction;
  const bool equation = subtraction || Minigame == MinigameType::AnimalsNumbersSummation;
  // Decided before the card joins Numbers: an empty list means the first card of an equation,
  // which goes left, and the next one goes right.
  PlaceOn(card.GetNode(), !equation ? *_centerSlot : Numbers.empty() ? *_leftSlot : *_rightSlot);
  Numbers.emplace_back(card.GetNode());
  // In a subtraction the first card sets the total and the next lowers it: 8 and then 3 give 5,
  // while a sum gives 11.
  _number += subtraction && _number != 0 ? -card.Value() : card.Value();
  if (CheckWeight) CheckWeight();
}

void LeftScaleSlot::Take(MovableNumber& card) {
  std::erase(Numbers, Ref(card.GetNode()));
  _number -= card.Value();
}

void LeftScaleSlot::RevealNumber(const Arithmetic::Number& number) {
  number.GetNode().SetActive(true);
  number.Require<MovableNumber>().SetOnSlot(true);
  _number = number.NumberVal();
}

void LeftScaleSlot::DestroyNumbers(bool shown) {
  std::erase_if(Numbers, [shown](const Ref<Node>& card) {
    const bool goes = card->IsActiveSelf() == shown;
    if (goes) Destroy(card);
    return goes;
  });
}

void LeftScaleSlot::RemoveNumbers() {
  DestroyNumbers(true);
  _number = 0;
}

std::vector<Ref<Node>> LeftScaleSlot::TakeNumbers() {
  for (const auto& card : Numbers) {
    card->Require<MovableNumber>().SetOnSlot(false);
    card->SetParent(nullptr);
  }
  _number = 0;
  return std::exchange(Numbers, {});
}

MovableNumber& LeftScaleSlot::TakeLastNumber(bool sum) {
  auto& card = Numbers.back()->Require<MovableNumber>();
  Numbers.pop_back();
  card.SetOnSlot(false);
  // Undoes what Drop did to the total, and needs the card to be off the list already. From 8 - 3 =
  // 5 the 3 is added back to give 8; the 8, as the last card left, is then subtracted to give 0.
  _number += sum || Numbers.empty() ? -card.Value() : card.Value();
  return card;
}

Task<> LeftScaleSlot::TransformNumbersIntoOne(bool sum) {
  return Magic->MakeSum([this, sum] {
    // Leaves _number alone, which RemoveNumbers would set to 0; the new card is made from it
    // below.
    DestroyNumbers(true);
    SetSignActive(sum, false);
    Node& result = ObjectSpawner->SpawnNumber(_number, _centerSlot->Position());
    PlaceOn(result, *_centerSlot);
    Numbers.emplace_back(result);
    SoundExtensions::PlayNumberSound(_number);
    result.Require<MovableNumber>().SetOnSlot(true);
  });
}

Task<> LeftScaleSlot::RemoveEverythingWithMagic() {
  return Magic->MakeSum([this] {
    RemoveNumbers();
    RemoveHiddenNumbers();
    // Both signs go off, as this method is not told which kind of equation was shown.
    SetSignActive(true, false);
    SetSignActive(false, false);
  });
}

}  // namespace Vyx::Arithmetic
