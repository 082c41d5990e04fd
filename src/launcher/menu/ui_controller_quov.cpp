/*
 * Keeps the launcher's popups as a stack under this node, with a backdrop that fades in when one
 * is registered and out when one is hidden with hideUiFader set. A back press ends in GoBack,
 * which tries in turn the ignore flag, the top popup and the top screen action, and quits the app
 * when none applies. The flag and the actions sit in a service, not in the controller, so the
 * static accessors reach them without an instance.
 */
#include "launcher/menu/ui_controller_quov.h"

#include "engine/core/runtime.h"
#include "engine/core/type.h"
#include "engine/input/back_key.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_image.h"
#include "launcher/menu/parental_popup_quov.h"
#include "launcher/menu/permission_popup.h"
#include "launcher/menu/system_popup.h"
#include "launcher/shell/tovalinka_shared.h"

namespace Tovalinka {
namespace {

constexpr float kFaderAlpha = 0.3f;
constexpr float kFadeTime = 0.5f;

struct BackKeyState : Service {
  UiControllerQuov::BackActions screens;
  bool ignored = false;
};

}  // namespace

void UiControllerQuov::Describe(Type<UiControllerQuov>& type) {
  type.Field("_parentalPopup", &UiControllerQuov::_parentalPopup)
      .Field("_permissionPopup", &UiControllerQuov::_permissionPopup)
      .Field("_systemPopup", &UiControllerQuov::_systemPopup)
      .Field("_fader", &UiControllerQuov::_fader);
}

UiControllerQuov::BackActions& UiControllerQuov::ScreensStack() { return Use<BackKeyState>().screens; }

bool& UiControllerQuov::IgnoreHWButton() { return Use<BackKeyState>().ignored; }

void UiControllerQuov::OnCreate() {
  SceneObject::OnCreate();
  Use<BackKey>().Listen(*this, BackRank::Launcher, [this] { GoBack(); });
}

// Both calls go through the bridge. GameMainQuov has to start first and install its wrappers;
// before that the bridge answers with mocks that only log.
void UiControllerQuov::OnStart() {
  TovalinkaShared::Instance().BannerManager()->ShowCrossPromo();
  TovalinkaShared::Instance().LoaderManager()->HideLoading();
}

void UiControllerQuov::GoBack() {
  if (IgnoreHWButton()) return;
  if (!_popupStack.empty()) return HideCurrentPopup(true);
  if (ScreensStack().empty()) return QuitApplication();

  // Moved out and popped before it runs, so the action may push another one or empty the stack
  // without disturbing itself.
  const auto action = std::move(ScreensStack().top());
  ScreensStack().pop();
  action();
}

Node& UiControllerQuov::RegisterPopup(const PopupQuov& original) {
  PopupQuov& popup = Instantiate(original, &GetNode());
  _popupStack.emplace_back(popup);
  popup.Show();
  ShowUiFader();
  return popup.GetNode();
}

ParentalPopupQuov& UiControllerQuov::ShowParental() {
  auto& gate = RegisterPopup(*_parentalPopup).Require<ParentalPopupQuov>();
  gate.ShowBanner = true;
  return gate;
}

void UiControllerQuov::ShowSystemPopup(const std::string& title, const std::string& message) {
  RegisterPopup(*_systemPopup).Require<SystemPopup>().CreateMessage(title, message);
}

void UiControllerQuov::ShowPermissionPopup(std::function<void()> requestPermission, bool onDeny) {
  PermissionPopup& popup = Instantiate(*_permissionPopup, &GetNode());
  popup.RequestPermissionAction = std::move(requestPermission);
  if (onDeny) popup.OnDeny();
}

void UiControllerQuov::HideCurrentPopup(bool hideUiFader) {
  if (!_popupStack.empty()) HidePopup(*_popupStack.back(), hideUiFader);
}

void UiControllerQuov::HidePopup(PopupQuov& popup, bool hideUiFader) {
  // Zero erased means that the popup has already left the stack. Stopping here keeps a second call
  // from hiding it again or fading the backdrop from under another popup.
  if (std::erase(_popupStack, &popup) == 0) return;
  popup.Hide();
  if (hideUiFader) HideUiFader();
}

void UiControllerQuov::ShowUiFader() {
  // Both fades drive the same alpha. A fade-out left running would still reach its end and switch
  // off the backdrop of the popup just opened.
  KillTweens(*_fader);
  _fader->GetNode().SetActive(true);
  TweenField(*_fader, _fader->color.a, kFaderAlpha, kFadeTime);
}

void UiControllerQuov::HideUiFader() {
  KillTweens(*_fader);
  // The node stays active until the alpha is down to 0, or the fade would not be seen. The
  // callback holds its own Ref to the fader and does not use the controller.
  TweenField(*_fader, _fader->color.a, 0, kFadeTime).OnComplete([fader = _fader] {
    fader->GetNode().SetActive(false);
  });
}

}  // namespace Tovalinka
