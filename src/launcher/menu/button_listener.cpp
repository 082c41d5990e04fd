/*
 * A press adds to the count shared by all listeners and stores its event. OnUpdate then raises
 * BtnDown from that event while the button is held, and BtnUp after release.
 */
#include "launcher/menu/button_listener.h"

#include "engine/core/type.h"
#include "engine/tween/tween.h"

namespace Tovalinka {

void ButtonListener::Describe(Type<ButtonListener>& type) {
  type.Field("_maxScale", &ButtonListener::_maxScale).Field("_isMultiTouch", &ButtonListener::_isMultiTouch);
}

void ButtonListener::OnPointerDown(const PointerEvent& event) {
  ++CountDownBtn;
  ScaleTo(_maxScale);
  _currentEvent = event;
  _pressed = true;
}

void ButtonListener::OnPointerUp(const PointerEvent& event) {
  // After ResetButtonListener during a hold, the count stays at 0 here instead of falling to -1.
  CountDownBtn = std::max(CountDownBtn - 1, 0);
  ScaleTo(1);
  _currentEvent = event;
  _pressed = false;
}

void ButtonListener::OnUpdate() {
  if (!_currentEvent) return;
  // Taking the event out as it is raised keeps the next update from reporting the release again.
  if (!_pressed) return BtnUp.Raise(*std::exchange(_currentEvent, std::nullopt));
  // With two buttons held the count is 2, so only those with _isMultiTouch still report.
  if (CountDownBtn == 1 || _isMultiTouch) BtnDown.Raise(*_currentEvent);
}

void ButtonListener::OnPause(bool paused) {
  if (paused) ScaleTo(1);
}

void ButtonListener::ScaleTo(float scale) { TweenScale(GetNode(), Vec3(scale), 0.2f); }

}  // namespace Tovalinka
