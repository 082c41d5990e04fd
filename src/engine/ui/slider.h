// Controls for a value from 0 to 1, which grows to the right or upwards.
#pragma once

#include "engine/core/signal.h"
#include "engine/scene/call.h"
#include "engine/ui/control.h"

namespace engine {

class UiImage;

// With `interactable: false` it is a progress bar.
class Slider : public Control, public DragHandler {
 public:
  static void Describe(Type<Slider>& type);

  Slider() { pressScale = 1; }

  float GetValue() const { return _value; }
  // A change is reported like a drag's; ShowValue reports nothing.
  void SetValue(float value);
  void ShowValue(float value) { _value = Clamp01(value); }

  void Arrange() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  Signal<float> changed;

 protected:
  // The share of the track that the handle covers.
  virtual float HandleSpan() const { return 0; }

 private:
  int Axis() const { return _vertical ? 1 : 0; }
  void MoveTo(Vec2 screenPoint);

  float _value = 0;
  bool _vertical = false;
  Ref<UiImage> _fill;
  Ref<UiRect> _handle;
  Calls _onChange;
};

// A slider whose handle is as long as the visible share of what it scrolls.
class Scrollbar : public Slider {
 public:
  static void Describe(Type<Scrollbar>& type);

  float visibleShare = 0.2f;

 protected:
  float HandleSpan() const override { return Clamp01(visibleShare); }
};

}  // namespace engine
