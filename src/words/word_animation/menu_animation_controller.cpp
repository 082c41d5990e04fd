/*
 * Runs the menu as two tasks side by side, one sending the bird again and again, the other waiting
 * for the letters before it shows the banner and the buttons. Belka is driven by calls instead,
 * and _belkaAvalible keeps her from being started again before her interaction is over.
 */
#include "words/word_animation/menu_animation_controller.h"

#include "engine/core/type.h"
#include "engine/scene/scenes.h"
#include "words/level_flow/game_main.h"
#include "words/word_animation/animation_waits.h"
#include "words/word_ui/ui_controller.h"

namespace Vyx::Puzzle {

void MenuAnimationController::Describe(Type<MenuAnimationController>& type) {
  type.Base<BaseAnimationController>()
      .Inject("UiController", &MenuAnimationController::UiController)
      .Field("_buttons", &MenuAnimationController::_buttons)
      .Field("_birdDelay", &MenuAnimationController::_birdDelay)
      .Field("_birdDelayAgain", &MenuAnimationController::_birdDelayAgain)
      .Field("_animationController", &MenuAnimationController::_animationController);
}

void MenuAnimationController::OnStart() {
  Start(*this, SendBirds());
  Start(*this, EndScene());
  StateLeft("Belka.Interaction").Connect(*this, [this] { _belkaAvalible = true; });
}

Task<> MenuAnimationController::SendBirds() {
  co_await Seconds(_birdDelay);
  // Has no end of its own. With the default delays the bird is sent at about 3, 23 and 43 seconds.
  while (true) {
    SetFlag("Bird");
    co_await Seconds(_birdDelayAgain);
  }
}

// A child who comes back from playing need not wait for the letters again.
Task<> MenuAnimationController::EndScene() {
  // An ActiveMenuButton that is set marks the return from playing; banner and buttons then come at
  // once.
  if (!UiController->ActiveMenuButton) {
    co_await WaitForCutSceneAnim(_animationController ? *_animationController : *this, "Base Layer.LettersRun");
  }
  FindFirst<BannerManager>()->ShowBanner();
  SetButtonEnable();
}

void MenuAnimationController::Belka() {
  // Calls during the interaction are dropped, not queued; leaving Belka.Interaction makes the next
  // one count.
  if (std::exchange(_belkaAvalible, false)) SetFlag("Belka");
}

void MenuAnimationController::SetButtonsActive(bool active) const {
  for (const auto& button : _buttons) button->SetActive(active);
}

}  // namespace Vyx::Puzzle
