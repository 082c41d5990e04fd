// What every helper does: it walks in, praises the child, walks out, and goes back to its pool.
#pragma once

#include "maths/actors/animation_controllers.h"
#include "maths/actors/character.h"

namespace Vyx::Arithmetic {

class ObjectPoolManager;

class HelperBase : public Character<HelperAnimationController> {
 public:
  static void Describe(Type<HelperBase>& type);

  Task<> Show();
  Task<> Hide(float delay);
  Task<> Welldone(float delay);
  // The second delay counts from the end of the praise.
  Task<> WelldoneAndHide(float welldoneDelay, float hideDelay);

  Ref<Arithmetic::ObjectPoolManager> ObjectPoolManager;
  Ref<Node> ShowPlace;
  Ref<Node> HidePlace;

 private:
  virtual void BackToPool() = 0;

  float _showDuration = 3;
  float _hideDuration = 3;
};

}  // namespace Vyx::Arithmetic
