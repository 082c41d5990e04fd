/*
 * Looks up places on the ground for helpers and animals; the two methods for animals share
 * FirstByHeight and differ in their list and the direction of the sort.
 */
#include "maths/game/land_slots.h"

#include <algorithm>

#include "engine/core/type.h"

namespace Vyx::Arithmetic {

namespace {

// Picks by list order and only then sorts by height. Heights 5, 1, 3 with a count of 2 and
// std::less give 1, 5; the 3 is not looked at. A count above the number of spots throws.
template <class Order>
std::vector<Vec3> FirstByHeight(const std::vector<Ref<Node>>& spots, size_t count, Order order) {
  std::vector<Vec3> positions;
  positions.reserve(count);
  for (size_t i = 0; i < count; ++i) positions.push_back(spots.at(i)->Position());
  std::ranges::stable_sort(positions, order, [](Vec3 position) { return position.y; });
  return positions;
}

}  // namespace

void HelperSlot::Describe(Type<HelperSlot>& type) { type.Field("_helper", &HelperSlot::_helper).Main("_helper"); }

void LeftLandSlot::Describe(Type<LeftLandSlot>& type) {
  type.Field("_defaultSlot", &LeftLandSlot::_defaultSlot).Field("_slots", &LeftLandSlot::_slots);
}

Node& LeftLandSlot::GetSlot(HelpersType helper) const {
  for (const auto& slot : _slots) {
    if (slot->Helper() == helper) return slot->GetNode();
  }
  // A helper without a place of its own stands here.
  return *_defaultSlot;
}

void RightLandSlot::Describe(Type<RightLandSlot>& type) {
  type.Field("_slotsToRun", &RightLandSlot::_slotsToRun).Field("_slotsToJump", &RightLandSlot::_slotsToJump);
}

std::vector<Vec3> RightLandSlot::GetSlotToRunPositions(size_t count) const {
  return FirstByHeight(_slotsToRun, count, std::less{});
}

std::vector<Vec3> RightLandSlot::GetSlotToJumpPositions(size_t count) const {
  return FirstByHeight(_slotsToJump, count, std::greater{});
}

}  // namespace Vyx::Arithmetic
