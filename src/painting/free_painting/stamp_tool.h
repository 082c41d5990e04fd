// The way from the brushes to the stamps: the button sends the interface's animator to its stamp state, and entering
// that state puts the brush away.
#pragma once

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "painting/systems/pool_systems.h"

namespace Tintwork {

class StampButton : public Component {
 public:
  static void Describe(Type<StampButton>& type);

  // Until a story has given a stamp, it only reports the press.
  void OnClick() const;

 private:
  Ref<Animator> _animator;
};

// Takes a toggle's call and does nothing with it: a stamp is chosen by dragging it out of the strip.
class ChoseStamp : public Component {
 public:
  static void Describe(Type<ChoseStamp>& type);

  void Chose(bool /*toogle*/) {}

 private:
  int _currentIndex = 1;
};

class SetBrushModeToAnimatorState : public ReactivePoolsSystem {
 public:
  static constexpr char StampState[] = "Stamp";

  SetBrushModeToAnimatorState(Pools& pools, Animator& uiAnimator);

 private:
  void React(const Entities& entities) override;

  Ref<Animator> _uiAnimator;
};

// Shows the tool's picture once any stamp is unlocked.
class StampToolController : public Component {
 public:
  static void Describe(Type<StampToolController>& type);

  Ref<engine::Camera> Camera() const { return _mainCamera; }
  void SetEnable(bool state) const { GetNode().SetActive(state); }

 protected:
  void OnStart() override;

 private:
  Ref<engine::Camera> _mainCamera;
  Ref<Node> _stamp;
};

}  // namespace Tintwork
