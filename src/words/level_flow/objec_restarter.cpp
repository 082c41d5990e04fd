/*
 * Resets every IRestartable before InitLevel, since MovableObjects destroy their nodes in
 * OnRestart and InitLevel then collects the parts it finds; the fader is hidden once that is done.
 */
#include "words/level_flow/objec_restarter.h"

#include "engine/core/type.h"
#include "engine/scene/scenes.h"
#include "words/level_flow/game_controller.h"
#include "words/level_flow/restartable.h"
#include "words/word_ui/ui_controller.h"

namespace Vyx::Puzzle {

void ObjecRestarter::Describe(Type<ObjecRestarter>& type) {
  type.Inject("UiController", &ObjecRestarter::UiController);
}

void ObjecRestarter::RestartObjects() const {
  for (const auto& restartable : FindAll<IRestartable>()) restartable->OnRestart();
  FindFirst<GameController>()->InitLevel();
  UiController->HideFader();
}

}  // namespace Vyx::Puzzle
