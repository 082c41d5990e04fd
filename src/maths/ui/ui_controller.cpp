/*
 * Copies of popup prefabs and the one reused difficulty panel both pass through Push, which stacks
 * and shows them. Hiding is a request to the popup on top; its entry goes later, when the popup is
 * destroyed and PopupStack prunes it, or when the panel removes itself. The permission popup
 * bypasses all this.
 */
#include "maths/ui/ui_controller.h"

#include "engine/core/type.h"
#include "engine/fsm/state_machine.h"
#include "engine/input/back_key.h"
#include "engine/scene/scenes.h"
#include "maths/audio/music_controller.h"
#include "maths/ui/game_modes_popup.h"
#include "maths/ui/parent_control_popup.h"

namespace Vyx::Arithmetic {

void UiController::Describe(Type<UiController>& type) {
  type.Inject("MusicController", &UiController::MusicController)
      .Inject("TovalinkaButton", &UiController::TovalinkaButton)
      .Field("_nextButton", &UiController::_nextButton)
      .Field("_uiRoot", &UiController::_uiRoot)
      .Field("_gameModesPopup", &UiController::_gameModesPopup)
      .Field("_parentPopup", &UiController::_parentPopup);
}

void UiController::OnCreate() {
  SceneObject::OnCreate();
  KeepAcrossLoads(GetNode());
  Use<BackKey>().Listen(*this, BackRank::Game, [this] { OnBack(); });
}

void UiController::OnBack() {
  // Unlike HideCurrentPopup, this asks the top popup to hide even before it reports itself as
  // shown.
  if (const auto top = Top()) return top->Hide();
  if (TovalinkaButton) TovalinkaButton->LoadTovalinka();  // it has gone if the game is already closing
}

std::vector<Ref<Popup>>& UiController::PopupStack() {
  // One destroyed in this very frame counts too: a star postponed behind it would wait for ever.
  while (!_popupStack.empty() && (!_popupStack.back() || _popupStack.back()->IsDestroyed())) _popupStack.pop_back();
  return _popupStack;
}

// PopupStack prunes first, so back() is read from the cleaned vector and is not a destroyed popup.
Ref<Popup> UiController::Top() { return PopupStack().empty() ? nullptr : _popupStack.back(); }

Node& UiController::Place(const Node& popup) {
  Node& placed = Instantiate(popup, _uiRoot.Get());
  // The prefab needs a Popup on its root node, since it is required from the placed node itself.
  Push(placed.Require<Popup>());
  return placed;
}

void UiController::Push(Popup& popup) {
  // Stacked before Show, so the popup is already on top while it reacts.
  PopupStack().emplace_back(popup);
  popup.Show();
}

void UiController::ShowGameModesPopup() {
  Node& panel = _gameModesPopup->GetNode();
  // The panel is moved under the root rather than copied, and this is skipped once it is there.
  if (panel.Parent() != _uiRoot.Get()) panel.SetParent(_uiRoot.Get(), false);
  Push(*_gameModesPopup);
}

ParentControlPopup& UiController::ShowParentPopupFromBunner() {
  return Place(*_parentPopup).Require<ParentControlPopup>();
}

// Opens a new gate with each call and returns that gate's own signal, so the caller must connect
// to it before the hold ends.
Signal<>& UiController::OpenBannerGate() { return ShowParentPopupFromBunner().Succes; }

void UiController::ShowPermissionPopup(const Node& popup) const {
  // The copy is made before the broadcast, so it exists when the event goes out.
  Instantiate(popup, _uiRoot.Get());
  BroadcastEvent("Show");
}

void UiController::HideCurrentPopup() {
  // A popup still on its way in is left alone, because its shown flag is not yet set.
  if (const auto top = Top(); top && top->Shown()) top->Hide();
}

void UiController::HideGameModesPopup() {
  // Does nothing when another popup lies above the panel.
  if (const auto panel = Top().As<GameModesPopup>()) panel->Hide();
}

void UiController::HideParentPopupAndShowSettings() {
  if (const auto gate = Top().As<ParentControlPopup>()) gate->HideAndShowSettings();
}

}  // namespace Vyx::Arithmetic
