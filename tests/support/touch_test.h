// The engine fixture, with fingers. Points are screen pixels from the bottom left, and every call runs its own frames.
#pragma once

#include "support/engine_test.h"

namespace testing_support {

class TouchTest : public EngineTest {
 protected:
  void Press(engine::Vec2 point, int finger = 0);
  void MoveTo(engine::Vec2 point, int finger = 0);
  void Release(engine::Vec2 point, int finger = 0);
  void Tap(engine::Vec2 point);
  // Taps where the active node of this name or path is seen.
  void Tap(std::string_view node);
  // Presses and moves evenly, leaving the finger down.
  void Slide(engine::Vec2 from, engine::Vec2 to, int frames = 10);
  void PressBack();
};

// Matches a Vec2 to within rounding.
MATCHER_P2(IsAt, x, y, "") { return glm::distance(engine::Vec2(arg), engine::Vec2(x, y)) < 0.06f; }

}  // namespace testing_support

namespace glm {

inline void PrintTo(vec2 point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }

}  // namespace glm
