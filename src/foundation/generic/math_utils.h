// Clamping, re-ranging and angles (in radians). The two bounds of an interval may come in either order.
#pragma once

#include <algorithm>
#include <cmath>

namespace Vyx::Generic {

enum class IncludeBoundaries { None = 0, Lower = 1, Upper = 2, Both = 4 };

namespace MathUtils {

template <class T>
bool UpdateMin(T& v, T x) {
  if (!(x < v)) return false;
  v = x;
  return true;
}

template <class T>
bool UpdateMax(T& v, T x) {
  if (!(x > v)) return false;
  v = x;
  return true;
}

template <class T>
T Clamp(T v, T min, T max) {
  return std::clamp(v, std::min(min, max), std::max(min, max));
}

inline float Rerange(float v, float x1, float x2, float y1, float y2) { return (v - x1) * (y2 - y1) / (x2 - x1) + y1; }
inline float RerangeClamp(float v, float x1, float x2, float y1, float y2) {
  return y1 + (y2 - y1) * Clamp((v - x1) / (x2 - x1), 0.f, 1.f);
}
inline float LinearClamp(float v, float x1, float x2, float y1, float y2) { return RerangeClamp(v, x1, x2, y1, y2); }

inline float Fpart(float v) { return v - std::trunc(v); }

// Within -pi..pi, and within 0..2 pi. Both throw ArgumentError for an angle that is not finite.
float AngleNormalize(float a);
float AngleNormalize2PI(float a);
// The signed shortest turn from `a` to `b`.
inline float AngleDiff(float a, float b) { return AngleNormalize(b - a); }

bool IsWithinRange(int value, int first, int second, IncludeBoundaries include);

}  // namespace MathUtils

namespace DoubleExtensions {

inline double Ceiling(double value) { return std::ceil(value); }
inline double Clamp(double value, double first, double second) { return MathUtils::Clamp(value, first, second); }
inline double Floor(double value) { return std::floor(value); }
// Halves go to the even neighbour.
inline double Round(double value) { return std::nearbyint(value); }

}  // namespace DoubleExtensions
}  // namespace Vyx::Generic
