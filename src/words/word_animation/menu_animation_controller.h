// The menu's life: the letters that run in, the bird, the squirrel, and the buttons that come after the letters.
#pragma once

#include <vector>

#include "engine/core/task.h"
#include "maths/toolkit/base_animation_controller.h"
#include "words/names.h"

namespace Vyx::Puzzle {

class UiController;

class MenuAnimationController : public BaseAnimationController {
 public:
  static void Describe(Type<MenuAnimationController>& type);

  void ReactAction() override { Belka(); }
  void Belka();
  void SetButtonEnable() const { SetButtonsActive(true); }
  void SetButtonDisable() const { SetButtonsActive(false); }

  Ref<Puzzle::UiController> UiController;

 protected:
  void OnStart() override;

 private:
  void SetButtonsActive(bool active) const;
  Task<> SendBirds();
  Task<> EndScene();

  bool _belkaAvalible = true;
  std::vector<Ref<Node>> _buttons;
  float _birdDelay = 3;
  float _birdDelayAgain = 20;
  Ref<BaseAnimationController> _animationController;  // runs the letters; by default this one
};

}  // namespace Vyx::Puzzle
