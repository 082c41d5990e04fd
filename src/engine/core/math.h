// Vectors, colours and rectangles. x points right, y up and z into the screen; angles are degrees, anticlockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr Quat kNoRotation{1, 0, 0, 0};

// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color White() { return {}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color From(Vec4 v) { return {v.x, v.y, v.z, v.w}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Vec4 ToVec4() const { return {r, g, b, a}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};

// (x, y) is the bottom left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  static Rect Around(Vec2 center, Vec2 size) { return Between(center - size / 2.f, center + size / 2.f); }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return Min() + Size() / 2.f; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool Overlaps(const Rect& o) const {
    return o.x < x + width && x < o.x + o.width && o.y < y + height && y < o.y + o.height;
  }
  bool operator==(const Rect&) const = default;
};

inline float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

// The factor is clamped to 0..1; glm::mix is the unclamped form.
template <class T>
T Lerp(T from, T to, float t) {
  return from + (to - from) * Clamp01(t);
}
inline Color Lerp(Color from, Color to, float t) { return Color::From(Lerp(from.ToVec4(), to.ToVec4(), t)); }

inline float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

template <class T>
T MoveTowards(T from, T to, float maxStep) {
  const float distance = glm::length(to - from);
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

// Unlike glm::normalize, gives zero for a zero vector.
template <class T>
T Normalized(T vector) {
  const float length = glm::length(vector);
  return length > 1e-6f ? vector / length : T(0);
}

// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
// Each angle comes back within -180..180.
Vec3 ToEuler(Quat rotation);

}  // namespace engine
