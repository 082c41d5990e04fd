/*
 * Flies the hand to a target and back to its resting place, and switches its tapping on and off.
 * Play and both kinds of Stop go through FlyTo, so a new flight replaces the one before it.
 */
#include "painting/screens/hint.h"

#include "engine/animation/animator.h"
#include "engine/core/type.h"

namespace Tintwork {

void Hint::Describe(Type<Hint>& type) {
  type.Field("Animator", &Hint::Animator)
      .Field("_hintObject", &Hint::_hintObject)
      .Field("_hintObjectSpeed", &Hint::_hintObjectSpeed);
}

void Hint::Play(Node& targetObject) {
  _active = true;
  FlyTo(targetObject.Position()).OnComplete([this] { SetTapping(true); });
}

void Hint::Stop() {
  SetTapping(false);
  FlyHome();
}

Tween Hint::FlyHome() {
  _active = false;
  return FlyTo(_hidePosition);
}

Tween Hint::FlyTo(Vec3 position) {
  KillTweens(*_hintObject);  // else a flight that ends later would leave the hand on the screen
  // The number is a speed, not a duration: at 20, a distance of 40 takes two seconds.
  return TweenMove(*_hintObject, position, _hintObjectSpeed).BySpeed().With(Ease::Linear);
}

void Hint::SetTapping(bool tapping) { Animator->SetBool("Start", tapping); }

void StarBearHint::Stop() {
  // HintActive turns false at once, though the hand still taps on its way.
  FlyHome().OnComplete([this] { SetTapping(false); });
}

}  // namespace Tintwork
