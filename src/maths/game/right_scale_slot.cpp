/*
 * Seats animals on the right pan, lets them be counted by clicks and sends them off again. A drop
 * finds a free point, spreads the front row to make room, places the animal and then has the
 * weight checked. The points are moved about for this, so their original places are kept in _homes
 * and each new layout is worked out from those. The list of animals is in order of arrival, which
 * is also the order of counting.
 */
#include "maths/game/right_scale_slot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/type.h"
#include "maths/audio/music_controller.h"
#include "maths/audio/sound.h"

namespace Vyx::Arithmetic {

namespace {

Sound DropSound(AnimalSize size) {
  if (size == AnimalSize::Small) return Sound::SmallAnimalDrop;
  return size == AnimalSize::Middle ? Sound::MiddleAnimalDrop : Sound::BigAnimalDrop;
}

}  // namespace

void SlotsLevel::Describe(Type<SlotsLevel>& type) { type.Field("_slots", &SlotsLevel::Slots); }

void AnimalSlotsOptions::Describe(Type<AnimalSlotsOptions>& type) {
  type.Field("_animal", &AnimalSlotsOptions::Animal).Field("_slotsLevels", &AnimalSlotsOptions::SlotsLevels);
}

void RightSlotsOptions::Describe(Type<RightSlotsOptions>& type) {
  type.Field("_defaultSlotsLevels", &RightSlotsOptions::_defaultSlotsLevels)
      .Field("_animalSlots", &RightSlotsOptions::_animalSlots);
}

// An animal with no entry of its own, or with an empty one, gets the default rows. The result
// refers to this object's own lists and must not outlive it.
const std::vector<SlotsLevel>& RightSlotsOptions::GetSlotsLevels(AnimalType animal) const {
  const auto own = std::ranges::find(_animalSlots, animal, &AnimalSlotsOptions::Animal);
  return own == _animalSlots.end() || own->SlotsLevels.empty() ? _defaultSlotsLevels : own->SlotsLevels;
}

void RightScaleSlot::Describe(Type<RightScaleSlot>& type) {
  type.Field("_tutorPosition", &RightScaleSlot::_tutorPosition)
      .Field("_slotOptions", &RightScaleSlot::_slotOptions)
      .Inject("RightLandSlot", &RightScaleSlot::RightLandSlot);
}

void RightScaleSlot::OnDrop(MovableObject& movable) {
  auto* animal = dynamic_cast<MovableAnimal*>(&movable);
  if (!animal) return;
  // The chosen point stays childless until PlaceOn, so the test given to Spread has to name it
  // beside the filled ones.
  const Ref<Node> point = GetSlotForAnimal(animal->GetNode().Position().x, animal->AnimalType());
  // Those already there make room for it at once, so that it never lands on one of them.
  Spread(animal->AnimalType(), [&](const Node& other) { return other.ChildCount() > 0 || &other == point; });
  PlaceOn(animal->GetNode(), *point);
  animal->OnSlot = true;
  AddAnimal(animal->Require<Animal>());
  // The animal is already in the list here, so the check runs with it counted in.
  if (CheckWeight) CheckWeight();
  SoundExtensions::Play(DropSound(animal->AnimalSize()));
}

void RightScaleSlot::OnPointerClick(const PointerEvent&) {
  // The counter starts at one, so 1 means the first animal that landed. A counter of 0 would wrap
  // to a huge index, which the size test below rejects.
  const auto next = static_cast<size_t>(MusicController::CurentScaleStateCount - 1);
  if (_countableAnimals && next < _animals.size()) _animals[next]->MovableAnimal().CountAnimalOnScales();
}

// A row is used only when those before it are full; within it the free point nearest in x wins,
// and a tie keeps the earlier one. The result is null when no point is free.
Ref<Node> RightScaleSlot::GetSlotForAnimal(float x, AnimalType animal) const {
  const auto distance = [x](const Ref<Node>& point) { return std::abs(point->Position().x - x); };
  for (const SlotsLevel& row : _slotOptions.GetSlotsLevels(animal)) {
    Ref<Node> nearest;
    for (const auto& point : row.Slots) {
      if (point->ChildCount() == 0 && (!nearest || distance(point) < distance(nearest))) nearest = point;
    }
    if (nearest) return nearest;
  }
  return nullptr;
}

std::vector<Ref<Node>> RightScaleSlot::GetSlotsForAnimal(AnimalType animal) const {
  std::vector<Ref<Node>> points;
  for (const SlotsLevel& row : _slotOptions.GetSlotsLevels(animal))
    points.insert(points.end(), row.Slots.begin(), row.Slots.end());
  return points;
}

// Lays out the front row for animals yet to come by treating its first points as taken, filled or
// not. With 5 points a count of 7 is cut to 5, and a negative one to 0, which sends all points
// home.
void RightScaleSlot::MakeRoom(AnimalType animal, int count) {
  const auto& rows = _slotOptions.GetSlotsLevels(animal);
  if (rows.empty()) return;
  const auto& front = rows.front().Slots;
  const auto share = static_cast<std::ptrdiff_t>(std::clamp(count, 0, static_cast<int>(front.size())));
  Spread(animal, [&](const Node& point) {
    return std::ranges::find(front.begin(), front.begin() + share, &point, &Ref<Node>::Get) != front.begin() + share;
  });
}

void RightScaleSlot::Spread(AnimalType animal, const std::function<bool(const Node& point)>& taken) {
  const auto& rows = _slotOptions.GetSlotsLevels(animal);
  std::vector<Vec3> homes;
  std::vector<Ref<Node>> occupied;
  for (size_t r = 0; r < rows.size(); ++r) {
    for (const auto& point : rows[r].Slots) {
      // try_emplace stores a place only at the first visit, before the point is ever moved here;
      // later calls get that home back, not the shifted position.
      const Vec3 home = _homes.try_emplace(point.Get(), point->LocalPosition()).first->second;
      if (r == 0) homes.push_back(home);
      if (r == 0 && taken(*point)) {
        occupied.emplace_back(point);
      } else {
        point->SetLocalPosition(home);
      }
    }
  }
  // In the order in which they stand now, or where the scene put them when they are yet to come.
  std::ranges::sort(occupied, {}, [&](const Ref<Node>& point) {
    return point->ChildCount() > 0 ? point->LocalPosition().x : _homes.at(point.Get()).x;
  });
  // Each of k animals takes the middle of one of k equal parts of the row; k = n gives the scene's places.
  const float n = static_cast<float>(homes.size()), k = static_cast<float>(occupied.size());
  for (size_t i = 0; i < occupied.size(); ++i) {
    // With 5 points and 2 animals, the values are 0.75 and 3.25: three quarters of the way from
    // home 0 to 1, and a quarter from 3 to 4. When the row is full the last value is 4, and the
    // min below keeps the upper neighbour inside the row. With no animals the loop, and so the
    // division, never runs.
    const float at = (static_cast<float>(i) + 0.5f) * n / k - 0.5f;
    const auto low = static_cast<size_t>(std::floor(at));
    const Vec3 place = glm::mix(homes[low], homes[std::min(low + 1, homes.size() - 1)], at - std::floor(at));
    occupied[i]->SetLocalPosition(place);
  }
}

void RightScaleSlot::AddAnimal(Animal& animal) {
  SetAnimalLayer(animal, _number++);
  _animals.emplace_back(animal);
  _countableAnimals = true;
}

Task<> RightScaleSlot::RemoveAnimals() {
  _number = 0;
  // This walks _animals, so it has to come before the list is emptied.
  DestroyLittleNumbers();
  // The list is emptied before the first wait, so clicks during the jumps no longer reach the
  // leaving animals, while the local copy keeps their order for the landing spots.
  const auto animals = std::exchange(_animals, {});
  const auto spots = RightLandSlot->GetSlotToJumpPositions(animals.size());
  std::vector<Task<>> jumps;
  jumps.reserve(animals.size());
  for (size_t i = 0; i < animals.size(); ++i)
    jumps.push_back(animals[i]->JumpAndHide(spots.at(i), static_cast<int>(i)));
  co_await All(std::move(jumps));
}

void RightScaleSlot::DestroyLittleNumbers() {
  // Clicks stop counting until AddAnimal sets this again.
  _countableAnimals = false;
  for (const auto& animal : _animals) animal->MovableAnimal().DestroyLittleNumber();
}

}  // namespace Vyx::Arithmetic
