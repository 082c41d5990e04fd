/*
 * Runs one game icon as a small state machine. OnStart asks the bundle loader whether the package
 * is there, and a tap then leads to Play or Download. Both hand the loader callbacks wrapped by
 * WhileAlive, and these move the state on, which in turn switches the icon's two faces.
 */
#include "launcher/loading/game_loader.h"

#include "engine/core/log.h"
#include "engine/core/type.h"
#include "engine/net/web.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "launcher/localization/localization.h"
#include "launcher/menu/tovalinka_menu_popup.h"
#include "launcher/shell/quov_events.h"
#include "launcher/shell/stat_sender.h"

namespace Tovalinka {

using enum GameBundleStates;

void GameLoader::Describe(Type<GameLoader>& type) {
  type.Field("_game", &GameLoader::_game)
      .Field("_slider", &GameLoader::_slider)
      .Field("_loaded", &GameLoader::_loaded)
      .Field("_notLoaded", &GameLoader::_notLoaded)
      .Inject("BundleLoader", &GameLoader::_bundleLoader)
      .Inject("UiControllerQuov", &GameLoader::_uiController);
}

void GameLoader::OnStart() {
  LogInfo("!!!! SET STATE");
  SetGameBundleState(_bundleLoader->IsBundleLoaded(_game) ? Loaded : NotLoaded);
  for (const auto& face : {_notLoaded, _loaded}) face->Require<Button>().clicked.Connect(*this, [this] { OnClick(); });
}

void GameLoader::SetGameBundleState(GameBundleStates state) {
  // The new state is stored before the test, so repeating a state changes nothing on screen, and
  // Default is recorded without touching the faces.
  if (std::exchange(_gameBundleState, state) == state || state == Default) return;
  // Loading matches neither line, so both faces are hidden while a download runs.
  _notLoaded->SetActive(state == NotLoaded);
  _loaded->SetActive(state == Loaded);
}

void GameLoader::OnClick() {
  // A second finger may have been down on another icon before the overlay came up.
  if (!_bundleLoader || _bundleLoader->IsStartingGame()) return;
  // These two are played in whatever state the icon is, so they never reach Download from here.
  if (_game == Games::Painting || _game == Games::Atlas) return Play();
  LogInfo("handle game");
  if (_gameBundleState == Loaded) return Play();
  // A tap during Loading falls through and does nothing, which prevents a second download.
  if (_gameBundleState == NotLoaded) Download();
}

void GameLoader::Play() {
  _bundleLoader->StopAllLoadings();
  StatSender::SendEvent(QuovEvents::StartGameEvent(_game));
  _bundleLoader->PlayGame(_game, WhileAlive(&GameLoader::OnFailedPlay));
  // The menu waits behind the overlay until the game is certain to come: without it, a failure would be a dead end.
  _gameOpening = Use<Scenes>().opening.Connect([this](const std::string&) { RemoveMenu(); });
}

void GameLoader::OnFailedPlay() {
  // Without this, the next scene to open for another reason would remove the menu.
  _gameOpening.Disconnect();
  // For a game that goes through the state check, the next tap now downloads the package again.
  SetGameBundleState(NotLoaded);
}

void GameLoader::RemoveMenu() {
  _gameOpening.Disconnect();
  if (!_uiController) return LogError("Don't init UiControllerQuov");
  if (const auto menu = _uiController->GetNode().GetInChildren<TovalinkaMenuPopup>()) Destroy(menu->GetNode());
}

void GameLoader::Download() {
  // Checked before the state changes, so an offline tap leaves the icon as it was, ready for
  // another try.
  if (!IsNetworkReachable()) {
    _uiController->HideCurrentPopup(false);
    _uiController->ShowSystemPopup(Localization::Get("MESSAGE_TITLE_NO_INTERNET"),
                                   Localization::Get("MESSAGE_NO_INTERNET"));
    return;
  }
  StatSender::SendEvent(QuovEvents::LoadGameEvent(_game));
  // Set before the loader is called, so that a callback, however early, has the last word on the
  // state.
  SetGameBundleState(Loading);
  _bundleLoader->LoadGameNative(_game, _slider, WhileAlive(&GameLoader::OnSuccessDownload),
                                WhileAlive(&GameLoader::OnFailedDownload));
}

// The callback tests its Ref before the call, so a result that comes after the icon is gone is
// dropped.
BundleLoader::Callback GameLoader::WhileAlive(void (GameLoader::*method)()) {
  return [self = Ref(*this), method] {
    if (self) std::invoke(method, *self);
  };
}

}  // namespace Tovalinka
