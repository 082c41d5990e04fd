/*
 * Two sources rebuild the same list of touches at each Update and keep the last positions, from
 * which they work out how far a touch has moved.
 */
#include "maths/toolkit/touch_provider.h"

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/input/input.h"

namespace Vyx::Toolkit {

std::string Touch::ToString() const {
  return fmt::format("{{Pos + ({:.1f}, {:.1f}), Delta: ({:.1f}, {:.1f})}}", Position.x, Position.y, DeltaPosition.x,
                     DeltaPosition.y);
}

void NativeTouchProvider::Update() {
  _touches.clear();
  // Only fingers reported this time are carried over, so an id that drops out leaves no old
  // position behind.
  const auto previous = std::exchange(_prevTouches, {});
  for (const Finger& finger : Use<Input>().Fingers()) {
    _prevTouches[finger.id] = finger.position;
    if (!finger.IsDown()) continue;
    const bool first = finger.phase == FingerPhase::Began;
    const auto before = previous.find(finger.id);
    // A new finger has no earlier position here and takes the engine's delta. Otherwise 100 to 112
    // gives 12.
    const Vec2 delta = first || before == previous.end() ? finger.delta : finger.position - before->second;
    _touches.push_back({finger.id, finger.position, delta, finger.deltaTime, first});
  }
}

void MouseTouchProvider::Update() {
  _touches.clear();
  const Input& input = Use<Input>();
  if (!input.IsPointerDown()) return;
  Touch& touch = _touches.emplace_back(
      Touch{.Id = 1, .Position = input.PointerPosition(), .TouchFirstFrame = input.PointerWentDown()});
  // On the first frame the stored position belongs to an earlier press, so delta and time stay
  // zero.
  if (!touch.TouchFirstFrame) {
    touch.DeltaPosition = touch.Position - _prevMouseClick;
    touch.DeltaTime = static_cast<float>(GameTime() - _prevMouseClickTime);
  }
  _prevMouseClick = touch.Position;
  _prevMouseClickTime = GameTime();
}

}  // namespace Vyx::Toolkit
