// One star of the difficulty panel. Once it is unlocked, a tap on it jumps to its difficulty.
#pragma once

#include "engine/tween/tween.h"
#include "maths/ui/ui_controller.h"

namespace Vyx::Arithmetic {

class Game;
class LevelsPool;

class GameModeButton : public SceneObject {
 public:
  static void Describe(Type<GameModeButton>& type);

  int Difficulty() const { return _difficulty; }
  void CheckActive();
  void ActivateButton();
  void SetShine(bool shine) const { _shine->SetActive(shine); }
  void MakeStarSmall();
  Tween ExpandStar() const { return TweenScale(*_onImage, Vec3(1), 1); }

  Ref<Arithmetic::LevelsPool> LevelsPool;
  Ref<Arithmetic::UiController> UiController;
  Ref<Arithmetic::Game> Game;

 private:
  void OnClick() const;

  int _difficulty = 0;
  Ref<Node> _onImage;
  Ref<Node> _offImage;
  Ref<Node> _shine;
  bool _active = false;
};

}  // namespace Vyx::Arithmetic
