/*
 * Keeps one root for the screens alive across scene loads and puts popups, gates and in-game
 * buttons under it. Popups form a stack: covering one marks it inactive, and uncovering it marks
 * it active again. The fades share _covered, which holds from the start of a fade in to the start
 * of a fade out, and the back key does nothing in that time. Otherwise back acts by what is on
 * top, largely through broadcast events.
 */
#include "words/word_ui/ui_controller.h"

#include "engine/core/log.h"
#include "engine/core/type.h"
#include "engine/fsm/state_machine.h"
#include "engine/input/back_key.h"
#include "engine/scene/scenes.h"
#include "engine/storage/settings_store.h"
#include "maths/toolkit/tovalinka_button.h"
#include "words/edition.h"
#include "words/level_flow/albom_controller.h"
#include "words/play_field/camera_controller.h"
#include "words/word_animation/animation_waits.h"
#include "words/word_animation/prop_controllers.h"
#include "words/word_ui/albom_popup.h"
#include "words/word_ui/game_ui.h"
#include "words/word_ui/parent_control_popup.h"

namespace Vyx::Puzzle {

void UiController::Describe(Type<UiController>& type) {
  type.Inject("CameraController", &UiController::CameraController)
      .Inject("AlbomController", &UiController::AlbomController)
      .Field("_uiRoot", &UiController::_uiRoot)
      .Field("_parentPopupBanner", &UiController::_parentPopupBanner)
      .Field("_faderHelper", &UiController::_faderHelper);
}

void UiController::OnCreate() {
  SceneObject::OnCreate();
  KeepAcrossLoads(GetNode());
  Use<BackKey>().Listen(*this, BackRank::Game, [this] { OnBack(); });
}

void UiController::OnSceneLoaded(const std::string& scene) {
  if (scene == "PuzzleGame") ActiveMenuButton = true;
}

void UiController::OnBack() const {
  if (_covered) return;  // leaving now would race the scene that is about to load
  const Ref<Popup> popup = CurrentPopup();
  if (!popup) return BroadcastEvent("MenuState");
  if (popup->IsActived) popup->OnBackPressed();
  // The gate is not on the stack, so it is tested by itself, and before the menu and the album:
  // with a gate over the menu, back asks to hide it instead of leaving the game.
  if (popup.As<SettingsPopup>() || _parentPopup) return BroadcastEvent("HidePopup");
  if (popup.As<MenuPopup>()) return FindFirst<TovalinkaButton>()->LoadTovalinka();
  if (popup.As<AlbomPopup>()) BroadcastEvent("ExitAlbom");
}

void UiController::ShowPopup(const Node& popupTemplate) {
  // Has to happen before the push, after which CurrentPopup would return the new popup.
  if (const auto below = CurrentPopup()) below->IsActived = false;
  // Show runs last, when the popup is already on the stack and counts as the current one.
  _popupsStack.emplace_back(Instantiate(popupTemplate, _uiRoot.Get()).Require<Popup>())->Show();
}

void UiController::HideCurrentPopup() {
  if (_popupsStack.empty()) return;
  // Hide destroys the popup's node, so its entry is dropped right after, and only then is the one
  // below looked up.
  _popupsStack.back()->Hide();
  _popupsStack.pop_back();
  if (const auto below = CurrentPopup()) below->IsActived = true;
}

// A plain function that returns a task, not a coroutine: the flag is set and the fade begins at
// the call, even before the result is awaited.
Task<> UiController::FadeIn() {
  _covered = true;
  _faderHelper->FadeIn();
  return WaitForFaderComplete(*_faderHelper, "Base Layer.FadeIn");
}

Task<> UiController::ShowFaderNextLevel() {
  _covered = true;
  _faderHelper->FadeInNextLevel();
  return WaitForFaderComplete(*_faderHelper, "Base Layer.FadeInNextLevel");
}

void UiController::FadeOut() {
  // Back answers again as soon as the screen starts to clear, not when the fade has ended.
  _covered = false;
  _faderHelper->FadeOut();
}

void UiController::HideFader() {
  _covered = false;
  _faderHelper->FadeOutNewLevel();
}

void UiController::ShowGameUi(const Node& faderTemplate, bool showAlbpmButton) {
  _gameUi = Instantiate(faderTemplate, _uiRoot.Get()).Require<GameUi>();
  if (showAlbpmButton) ShowAlbomButton();
}

void UiController::ShowAlbomButton() const {
  if (_gameUi) _gameUi->ShowAlbomButton();
}

void UiController::HideGameUi() {
  // The member is emptied first, so a second call finds null and does nothing.
  if (const auto gameUi = std::exchange(_gameUi, nullptr)) Destroy(gameUi->GetNode());
}

void UiController::HideGameUiWhenWordComplete() const {
  if (!_gameUi) return;
  _gameUi->HideBackButton();
  _gameUi->HideAlbomButton();
}

// This gate goes neither on the stack nor into _parentPopup. The reference is good only as long as
// the gate's node lives.
ParentControlPopup& UiController::ShowParentPopupFromBunner() const {
  const Node& gate = Instantiate(*_parentPopupBanner, _uiRoot.Get());
  BroadcastEvent("Show");
  return gate.Require<ParentControlPopup>();
}

// The caller has to connect to the signal before the hold succeeds, since a gate without listeners
// opens the settings instead.
Signal<>& UiController::OpenBannerGate() { return ShowParentPopupFromBunner().Succes; }

void UiController::ResetPrefs() const {
  Settings().Delete(Edition::Current()->specialKey);
  LogInfo("Reset");
  AlbomController->ClearAllPhotos();
}

void UiController::ResetMainCamera() const { CameraController->OnRestart(); }

}  // namespace Vyx::Puzzle
