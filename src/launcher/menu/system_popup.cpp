/*
 * Slides a message in on start and out on hiding. The OK button asks the controller to hide the
 * popup, Hide starts the slide out, and the node is destroyed when that slide completes.
 */
#include "launcher/menu/system_popup.h"

#include "engine/core/type.h"

namespace Tovalinka {

void SystemPopup::Describe(Type<SystemPopup>& type) {
  type.Inject("UiControllerQuov", &SystemPopup::_uiController)
      .Field("_titleText", &SystemPopup::_titleText)
      .Field("_messageText", &SystemPopup::_messageText)
      .Field("_showPosition", &SystemPopup::_showPosition)
      .Field("_hidePosition", &SystemPopup::_hidePosition)
      .Field("_okButton", &SystemPopup::_okButton)
      .Field("_time", &SystemPopup::_time)
      .Method("ButtonHide", &SystemPopup::ButtonHide);
}

void SystemPopup::CreateMessage(const std::string& title, const std::string& message) {
  _titleText->text = title;
  _messageText->text = message;
}

void SystemPopup::OnStart() {
  _okButton->clicked.Connect(*this, [this] { ButtonHide(); });
  SlideTo(_showPosition).OnComplete([this] { _shown = true; });
}

void SystemPopup::Hide() {
  // Until the slide in has completed, the popup is destroyed at once, so two slides do not pull at
  // the same position.
  if (!_shown) return Destroy(GetNode());
  SlideTo(_hidePosition).OnComplete([this] { Destroy(GetNode()); });
}

// Only the height changes: from (30, -200), a y of 50 gives the target (30, 50).
Tween SystemPopup::SlideTo(float y) {
  UiRect& rect = UiRect::Of(GetNode());
  // The lambdas outlive this call. They refer to the node's own UiRect and not to a local copy, so
  // each step moves the real one.
  return TweenValue(
      *this, [&rect] { return rect.AnchoredPosition(); }, [&rect](Vec2 at) { rect.SetAnchoredPosition(at); },
      Vec2(rect.AnchoredPosition().x, y), _time);
}

}  // namespace Tovalinka
