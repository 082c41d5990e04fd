/*
 * Shows and hides a dialog through one animator bool. Open activates the node and sets the bool;
 * Close only clears it, so that the hiding animation can still play, and OnUpdate switches the
 * node off afterwards. Derived windows set themselves up in OnAwake, as OnCreate is final.
 */
#include "painting/screens/window.h"

#include "engine/animation/animator.h"
#include "engine/core/type.h"
#include "launcher/localization/localization.h"

namespace Tintwork {

void Window::Describe(Type<Window>& type) {
  type.Field("CloseButtons", &Window::CloseButtons)
      .Field("Animator", &Window::Animator)
      .Field("ShowBoolName", &Window::ShowBoolName)
      .Field("HideState", &Window::HideState);
}

void Window::OnCreate() {
  for (const auto& button : CloseButtons) button->clicked.Connect(*this, [this] { Close(); });
  OnAwake();
}

void Window::Open() {
  GetNode().SetActive(true);
  Animator->SetBool(ShowBoolName, true);
  OnOpen();
}

void Window::Close() {
  Animator->SetBool(ShowBoolName, false);
  OnClose();
}

void Window::OnUpdate() {
  const AnimatorStateInfo state = Animator->CurrentState();
  // The bool is checked as well, because a window reopened at the end of its hiding may still be
  // in that state and would otherwise be switched off.
  if (state.IsName(HideState) && state.normalizedTime >= 1 && !Animator->GetBool(ShowBoolName))
    GetNode().SetActive(false);
}

void SystemMessageWindow::Describe(Type<SystemMessageWindow>& type) {
  type.Base<Window>().Field("_text", &SystemMessageWindow::_text).Field("_title", &SystemMessageWindow::_title);
}

void SystemMessageWindow::SetText(const std::string& title, const std::string& message) {
  _title->text = Tovalinka::Localization::Get(title);
  _text->text = Tovalinka::Localization::Get(message);
}

}  // namespace Tintwork
