// Small changes to vectors and colours, and lazy conversions of whole sequences of vectors.
#pragma once

#include <fmt/format.h>
#include <ranges>

#include "engine/core/math.h"
#include "foundation/engine_support/names.h"
#include "foundation/generic/sequence.h"

namespace Vyx::Engine::Extensions {

namespace VectorExtensions {

inline Vec3 SetX(Vec3 vector, float x) { return {x, vector.y, vector.z}; }
inline Vec3 SetY(Vec3 vector, float y) { return {vector.x, y, vector.z}; }
inline Vec3 SetZ(Vec3 vector, float z) { return {vector.x, vector.y, z}; }
inline Vec3 XyToXz(Vec2 vector, float y = 0) { return {vector.x, y, vector.y}; }
inline Vec2 XzToXy(Vec3 vector) { return {vector.x, vector.z}; }
inline Vec2 Rotate90CW(Vec2 v) { return {v.y, -v.x}; }
inline Vec2 Rotate90CCW(Vec2 v) { return {-v.y, v.x}; }

// Anticlockwise.
inline Vec2 Rotate(Vec2 v, float degrees) {
  return v * std::cos(glm::radians(degrees)) + Rotate90CCW(v) * std::sin(glm::radians(degrees));
}

namespace detail {
template <class Result, class Vectors, class Change>
Sequence<Result> Each(Vectors&& vectors, Change change) {
  return Sequence<Result>([source = Hold(std::forward<Vectors>(vectors)), change]() -> Enumerator<Result> {
    for (const auto& vector : *source) co_yield change(vector);
  });
}
}  // namespace detail

template <class Vectors>
Sequence<Vec3> To3(Vectors&& vectors) {
  return detail::Each<Vec3>(std::forward<Vectors>(vectors), [](Vec2 v) { return Vec3(v, 0); });
}

template <class Vectors>
Sequence<Vec2> To2(Vectors&& vectors) {
  return detail::Each<Vec2>(std::forward<Vectors>(vectors), [](Vec3 v) { return Vec2(v); });
}

template <class Vectors, class V>
Sequence<V> Translate(Vectors&& vectors, V translation) {
  return detail::Each<V>(std::forward<Vectors>(vectors), [translation](V v) { return v + translation; });
}

template <class Vectors, class V>
Sequence<V> Scale(Vectors&& vectors, V scale) {
  return detail::Each<V>(std::forward<Vectors>(vectors), [scale](V v) { return v * scale; });
}

}  // namespace VectorExtensions

namespace ColorExtensions {

inline Color SetAlpha(Color color, float a) { return color.WithAlpha(a); }

// The fraction is dropped: a half is 7F.
inline std::string ToStringHexARGB(Color color) {
  const auto byte = [](float channel) { return channel > 0 ? static_cast<int>(Clamp01(channel) * 255) : 0; };
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.a), byte(color.r), byte(color.g), byte(color.b));
}

inline std::string ToStringHexRGB(Color color) { return ToStringHexARGB(color).substr(2); }

}  // namespace ColorExtensions

}  // namespace Vyx::Engine::Extensions
