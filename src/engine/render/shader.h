// What decides the colour of each pixel drawn. Content adds one as "name.shader.yaml" (docs/content/drawing.md).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/enum_table.h"

namespace engine {

class Package;
class Reader;
class Value;

enum class Blend {
  Normal,
  Additive,
  Multiply,
  Erase,    // takes the source's alpha away from the target
  Inside,   // paints only where the target has something, and keeps its alpha
  Replace,  // no blending
};

inline EnumTable<Blend> DescribeEnum(Blend) {
  return NamesFrom(Blend::Normal, {"Normal", "Additive", "Multiply", "Erase", "Inside", "Replace"});
}

struct Shader {
  // A built-in shader or a package's; null when there is none.
  static std::shared_ptr<const Shader> Find(std::string_view name, Package* from = nullptr);
  static std::shared_ptr<Shader> Load(Package& package, std::string_view name);
  // "Sprite": the texture times the tint.
  static const std::shared_ptr<const Shader>& Default();

  std::string name;
  std::string fragment;  // GLSL ES 3 that defines `vec4 Shade()`; empty for the texture times the tint
  Blend blend = Blend::Normal;
};

template <class T>
struct Codec;

// A field that holds a shader also finds the built-in ones.
template <>
struct Codec<std::shared_ptr<const Shader>> {
  using Field = std::shared_ptr<const Shader>;
  static void Read(const Value& value, Field& field, Reader& reader);
  static void Copy(const Field& from, Field& to, const auto&) { to = from; }
  static Value Write(const Field& field);
};

}  // namespace engine
