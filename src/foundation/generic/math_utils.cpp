#include "foundation/generic/math_utils.h"

#include <numbers>

#include "foundation/generic/errors.h"

namespace Vyx::Generic::MathUtils {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

float WithoutWholeTurns(float angle) {
  if (!std::isfinite(angle)) throw ArgumentError("The angle is not finite");
  return std::fmod(angle, kTurn);
}

}  // namespace

float AngleNormalize(float a) {
  a = WithoutWholeTurns(a);
  if (a < -std::numbers::pi) a += kTurn;
  return a > std::numbers::pi ? a - kTurn : a;
}

float AngleNormalize2PI(float a) {
  a = WithoutWholeTurns(a);
  if (a < 0) a += kTurn;
  return a > 2 * std::numbers::pi ? a - kTurn : a;
}

bool IsWithinRange(int value, int first, int second, IncludeBoundaries include) {
  const auto includes = [include](IncludeBoundaries bound) {
    return (static_cast<int>(include) & (static_cast<int>(bound) | static_cast<int>(IncludeBoundaries::Both))) != 0;
  };
  const auto [low, high] = std::minmax(first, second);
  return (includes(IncludeBoundaries::Lower) ? value >= low : value > low) &&
         (includes(IncludeBoundaries::Upper) ? value <= high : value < high);
}

}  // namespace Vyx::Generic::MathUtils
