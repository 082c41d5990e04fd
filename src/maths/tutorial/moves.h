// The right move in each minigame, as the tutorial's hand finds it.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "maths/game/game_data.h"
#include "maths/input/movable_number.h"

namespace Vyx::Arithmetic {

struct HandMove {
  Ref<MovableObject> object;
  Ref<Node> grip;  // where the hand is shown on it
  Vec3 target{0};
};

// Gives nothing while the right object cannot be dragged.
using MoveFinder = std::function<std::optional<HandMove>()>;

MoveFinder AnimalMoves(std::vector<Ref<Animal>> animals, Ref<RightScaleSlot> rightSlot);
MoveFinder CardMoves(Ref<HelperWithNumbers> helper, Ref<RightScaleSlot> rightSlot, Ref<LeftScaleSlot> leftSlot);
MoveFinder EquationMoves(Ref<HelperWithNumbers> helper, Ref<RightScaleSlot> rightSlot, Ref<LeftScaleSlot> leftSlot,
                         bool sum);

// The card to lay next in a sum or a difference. Throws when none fits.
MovableNumber& GetRightNumber(const std::vector<Ref<MovableNumber>>& cards, const RightScaleSlot& rightSlot,
                              const LeftScaleSlot& leftSlot, bool sum);

}  // namespace Vyx::Arithmetic
