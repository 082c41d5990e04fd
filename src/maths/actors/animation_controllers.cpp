/*
 * Turns requests from the actors into animator flags, and picks an animal's skin. Flags that
 * exclude one another are cleared and set together here, so callers name only the outcome they
 * want.
 */
#include "maths/actors/animation_controllers.h"

#include "engine/animation/animator.h"
#include "engine/core/type.h"
#include "engine/skeleton/skeleton_renderer.h"

namespace Vyx::Arithmetic {

void AnimalAnimationController::Jump(bool onScale) {
  SetFlag(ONSCALE, onScale);
  SetFlag(TOJUMP);
}

void AnimalAnimationController::StopDragOnScale() {
  SetFlag(ONSCALE);
  StopDrag();
}

// Works on a copy, so the rig keeps its full list. Skins "default", "a", "b" give "a", "b"; then
// SetSkin(1) picks "b" and SetSkin(5) falls back to "a".
std::vector<std::string> AnimalAnimationController::GetSkinNames() const {
  std::vector<std::string> names = Require<SkeletonRenderer>().rig->skins;
  if (names.size() > 1) std::erase(names, DEFAULT);
  return names;
}

void AnimalAnimationController::SetSkin(size_t index) const {
  const auto names = GetSkinNames();
  Require<SkeletonRenderer>().GetSkeleton().SetSkin(names[index < names.size() ? index : 0]);
}

void ScaleAnimationController::Move() {
  SetFlag(START);
  SetFlag(STOP, false);
}

void ScaleAnimationController::Stop() {
  SetFlag(STOP);
  SetFlag(START, false);
}

void ScaleAnimationController::ToLeft() {
  // The other two directions are cleared first, so no two of the three are set at once.
  SetFlag(BALANCE, false);
  SetFlag(RIGHT, false);
  SetFlag(LEFT);
}

void ScaleAnimationController::ToRight() {
  SetFlag(BALANCE, false);
  SetFlag(LEFT, false);
  SetFlag(RIGHT);
}

void ScaleAnimationController::ToBalance() {
  SetFlag(RIGHT, false);
  SetFlag(LEFT, false);
  SetFlag(BALANCE);
}

void ScaleAnimationController::Tilt(ScaleState state) {
  if (state == ScaleState::Left) return ToLeft();
  if (state == ScaleState::Right) return ToRight();
  // Idle is the level position, so it is what remains after the two sides.
  ToBalance();
}

void ScaleFaderAnimationController::Describe(Type<ScaleFaderAnimationController>& type) {
  type.Method("Hide", &ScaleFaderAnimationController::Hide);
}

void ScaleFaderAnimationController::Hide() const { Require<Animator>().SetBool("Hide", true); }

}  // namespace Vyx::Arithmetic
