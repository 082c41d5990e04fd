// Intervals of integers and of floats. Their text is "(1;5)", "1-5" or one number; a negative bound needs the ";".
#pragma once

#include <algorithm>
#include <string>

#include "engine/core/codec.h"
#include "foundation/generic/random_utils.h"

namespace Vyx::Generic {

struct Range {
  Range(int lower, int upper) : Lower(std::min(lower, upper)), Upper(std::max(lower, upper)) {}

  // Throws FormatError or OverflowError.
  static Range Parse(std::string_view str);
  // Never the upper bound, unless the two are equal.
  int Random() const { return RandomUtils::Range(Lower, Upper); }
  int Random(engine::Random& random) const { return RandomExtensions::Range(random, Lower, Upper); }

  int Lower;
  int Upper;
};

class FloatRange {
 public:
  FloatRange() = default;
  FloatRange(float lower, float upper) : _lower(std::min(lower, upper)), _upper(std::max(lower, upper)) {}

  // Throws FormatError or OverflowError.
  static FloatRange Parse(std::string_view str);

  float Lower() const { return _lower; }
  float Upper() const { return _upper; }
  float Middle() const { return (_lower + _upper) * 0.5f; }
  float Distance() const { return _upper - _lower; }
  // Not clamped.
  float Lerp(float t) const { return _lower + Distance() * t; }
  float GetRandom() const { return GetRandom(RandomUtils::Random()); }
  float GetRandom(engine::Random& random) const { return _lower == _upper ? _lower : Lerp(random.Fraction()); }
  bool Contains(float v) const { return _lower <= v && v <= _upper; }
  bool Intersect(const FloatRange& range) const { return _upper >= range._lower && range._upper >= _lower; }
  float Clamp(float v) const { return std::clamp(v, _lower, _upper); }

  std::string ToString() const;
  int GetHashCode() const;
  bool operator==(const FloatRange&) const = default;

  // In XML files and in content it is its text.
  void ReadXml(const engine::Value& element) { *this = Parse(element.AsText()); }
  engine::Value WriteXml() const { return ToString(); }

 private:
  float _lower = 0;
  float _upper = 0;
};

}  // namespace Vyx::Generic

template <>
struct engine::Codec<Vyx::Generic::FloatRange> {
  using T = Vyx::Generic::FloatRange;
  static void Read(const Value& value, T& field, Reader&) { field.ReadXml(value); }
  static void Copy(const T& from, T& to, const CloneMap&) { to = from; }
  static Value Write(const T& field) { return field.WriteXml(); }
};
