/*
 * Turns touches into a value from 0 to 1, and that value into the look of a fill and a handle. A
 * press or a drag runs through MoveTo into SetValue, which stores the value and reports it.
 * Arrange reads it later, so storing alone moves nothing on the screen.
 */
#include "engine/ui/slider.h"

#include "engine/core/type.h"
#include "engine/ui/ui_image.h"

namespace engine {

void Slider::Describe(Type<Slider>& type) {
  type.Base<Control>()
      .Field("value", &Slider::_value)
      .Field("vertical", &Slider::_vertical)
      .Field("fill", &Slider::_fill)
      .Field("handle", &Slider::_handle)
      .Field("onChange", &Slider::_onChange);
}

void Slider::SetValue(float value) {
  // Compares after clamping, so a drag beyond an end reports nothing more.
  if (Clamp01(value) == _value) return;
  ShowValue(value);
  Invoke(_onChange);
  changed.Raise(_value);
}

void Slider::Arrange() {
  if (_fill) {
    _fill->fill = _vertical ? Fill::FromBottom : Fill::FromLeft;
    _fill->fillAmount = _value;
  }
  if (!_handle) return;
  Vec2 min = _handle->AnchorMin();
  Vec2 max = _handle->AnchorMax();
  min[Axis()] = _value * (1 - HandleSpan());
  max[Axis()] = min[Axis()] + HandleSpan();
  _handle->SetAnchors(min, max);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  MoveTo(event.position);
}

void Slider::OnDrag(const PointerEvent& event) { MoveTo(event.position); }

void Slider::MoveTo(Vec2 screenPoint) {
  const auto point = GetRect().FromScreen(screenPoint);
  if (!point || !IsInteractable()) return;
  const Rect track = GetRect().LocalRect();
  // The handle's centre stops half a handle short of each end: on a track of 200 with a span of
  // 0.2, points 20 to 180 cover 0 to 1.
  const float inset = track.Size()[Axis()] * HandleSpan() / 2;
  SetValue(InverseLerp(track.Min()[Axis()] + inset, track.Max()[Axis()] - inset, (*point)[Axis()]));
}

void Scrollbar::Describe(Type<Scrollbar>& type) { type.Base<Slider>().Field("visibleShare", &Scrollbar::visibleShare); }

}  // namespace engine
