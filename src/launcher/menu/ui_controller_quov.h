// The root of the launcher's interface: a stack of popups over a backdrop, and the last listener to the back key.
// It lives on while a game runs.
#pragma once

#include <functional>
#include <stack>
#include <string>
#include <vector>

#include "engine/fsm/state_machine.h"
#include "launcher/menu/popup_quov.h"

namespace engine {
class UiImage;
}

namespace Tovalinka {

class ParentalPopupQuov;
class PermissionPopup;
class SystemPopup;

class UiControllerQuov : public SceneObject {
 public:
  using BackActions = std::stack<std::function<void()>>;

  static void Describe(Type<UiControllerQuov>& type);

  // For a game that does not listen to the back key itself: each press pops and runs one action, and with none left the
  // app quits. While the flag is set the key does nothing. The clean-up scene resets both.
  static BackActions& ScreensStack();
  static bool& IgnoreHWButton();

  // Opens a copy of the template, and gives its node.
  Node& RegisterPopup(const PopupQuov& original);
  // A gate for a link or a banner; the caller connects to its Succeeded.
  ParentalPopupQuov& ShowParental();
  void ShowSystemPopup(const std::string& title, const std::string& message);
  // Not on the stack, and without the backdrop.
  void ShowPermissionPopup(std::function<void()> requestPermission, bool onDeny);

  void HideCurrentPopup(bool hideUiFader);
  // Wherever it is in the stack; nothing once it has left it.
  void HidePopup(PopupQuov& popup, bool hideUiFader);

  void ShowUiFader();
  void HideUiFader();

  StateMachine& UiFsm() const { return Require<StateMachine>(); }

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void GoBack();

  Ref<ParentalPopupQuov> _parentalPopup;
  Ref<PermissionPopup> _permissionPopup;
  Ref<SystemPopup> _systemPopup;
  Ref<UiImage> _fader;
  std::vector<Ref<PopupQuov>> _popupStack;
};

}  // namespace Tovalinka
