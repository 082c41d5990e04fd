/*
 * Turns finger gestures and the back key into input events for the virtual platform, and runs
 * frames after posting them. Taps and slides are built from the single presses, moves and
 * releases.
 */
#include "support/touch_test.h"

#include "engine/input/pointers.h"

namespace testing_support {

using namespace engine;
using Kind = InputEvent::Kind;

void TouchTest::Press(Vec2 point, int finger) {
  platform.Post({Kind::PointerDown, finger, point});
  Step();
}

void TouchTest::MoveTo(Vec2 point, int finger) {
  platform.Post({Kind::PointerMove, finger, point});
  Step();
}

void TouchTest::Release(Vec2 point, int finger) {
  platform.Post({Kind::PointerUp, finger, point});
  Step(2);  // a last move takes a frame of its own
}

void TouchTest::Tap(Vec2 point) {
  Press(point);
  Release(point);
}

void TouchTest::Tap(std::string_view node) { Tap(ScreenCenterOf(*FindNode(node))); }

void TouchTest::Slide(Vec2 from, Vec2 to, int frames) {
  Press(from);
  // Starts at 1 because the press already stands at `from`; with 10 frames the first move goes a
  // tenth of the way and the last ends on `to`.
  for (int i = 1; i <= frames; ++i) MoveTo(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
}

void TouchTest::PressBack() {
  platform.Post({.kind = Kind::KeyDown, .key = Key::Back});
  platform.Post({.kind = Kind::KeyUp, .key = Key::Back});
  Step();
}

}  // namespace testing_support
