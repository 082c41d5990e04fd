/*
 * Turns presses into a state, a sound and a spring. Pointer events set the target, OnUpdate moves
 * the scale towards it, and the canvas reads the result from the rectangle when it draws.
 */
#include "engine/ui/control.h"

#include "engine/audio/mixer.h"
#include "engine/core/clock.h"
#include "engine/core/type.h"
#include "engine/ui/canvas_group.h"

namespace engine {

void Control::Describe(Type<Control>& type) {
  type.Base<UiElement>()
      .Field("interactable", &Control::interactable)
      .Field("pressScale", &Control::pressScale)
      .Field("sound", &Control::sound)
      .Check(&Control::CheckSound);
}

void Control::CheckSound(Reader& reader) {
  if (!sound.empty()) Load<SoundGroup>(sound, reader.package);
}

bool Control::IsInteractable() const {
  for (const Node* node = &GetNode(); node; node = node->Parent()) {
    const auto group = node->Get<CanvasGroup>();
    // One enabled group anywhere above is enough to refuse; a group nearer by cannot allow it
    // again.
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return interactable && IsActiveAndEnabled();
}

void Control::OnPointerDown(const PointerEvent&) {
  if (!IsInteractable()) return;
  _pressed = true;
  // From rest, with a press scale of 0.9, this jumps straight to 0.94.
  _bounce = Lerp(_bounce, pressScale, 0.6f);  // so that even the quickest tap shows
  if (!sound.empty()) Use<Mixer>().Play(sound);
}

void Control::OnPointerUp(const PointerEvent&) { _pressed = false; }

// A spring that overshoots a little. Long frames are cut short, as they would make it swing wider.
void Control::OnUpdate() {
  constexpr float kStiffness = 500;
  constexpr float kDamping = 16;
  const float target = _pressed ? pressScale : 1;
  if (_bounce == target && _bounceSpeed == 0) return;
  const float seconds = std::min(Use<Clock>().unscaledDelta, 1.f / 30);
  // The speed is updated first and the new speed moves the scale, which keeps the spring steadier
  // than using the old one.
  _bounceSpeed += ((target - _bounce) * kStiffness - _bounceSpeed * kDamping) * seconds;
  _bounce += _bounceSpeed * seconds;
  // Both must be small: at the middle of a swing the scale passes the target at full speed.
  if (std::abs(target - _bounce) < 0.001f && std::abs(_bounceSpeed) < 0.02f) {
    _bounce = target;
    _bounceSpeed = 0;
  }
  GetRect().bounce = _bounce;
}

void Control::OnDisable() {
  _pressed = false;
  _bounce = 1;
  _bounceSpeed = 0;
  // Updates stop while disabled, so a squeeze left in the rectangle would stay there.
  if (const auto rect = Get<UiRect>()) rect->bounce = 1;
}

}  // namespace engine
