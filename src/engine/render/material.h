// A shader with values for its properties. Content writes one in place, or as "name.material.yaml".
// It is a plain value: a copy is an independent material.
#pragma once

#include <map>
#include <optional>

#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {

template <class T>
class Type;

class Material {
 public:
  template <class T>
  using Properties = std::map<std::string, T, std::less<>>;

  // When set, this takes the place of the texture of whatever is drawn.
  static constexpr std::string_view kMainTexture = "_MainTex";
  // Multiplies the tint of whatever is drawn.
  static constexpr std::string_view kColor = "_Color";

  static void Describe(Type<Material>& type);
  static std::shared_ptr<Material> Load(Package& package, std::string_view name);

  Material() = default;
  explicit Material(std::shared_ptr<const Shader> shader) : shader(std::move(shader)) {}
  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

  // A property that was never set reads as null, white or 0.
  std::shared_ptr<Texture> GetTexture(std::string_view property = kMainTexture) const;
  Color GetColor(std::string_view property = kColor) const;
  float GetNumber(std::string_view property) const;
  void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
  void SetColor(std::string_view property, Color color) { colors[std::string(property)] = color; }
  void SetNumber(std::string_view property, float number) { numbers[std::string(property)] = number; }

  // Equal for two materials that draw alike, given what their textures now hold.
  uint64_t Hash() const;
  Blend GetBlend() const { return blend.value_or(shader->blend); }

  std::string name;
  std::shared_ptr<const Shader> shader = Shader::Default();  // never null
  std::optional<Blend> blend;                                // in place of the shader's own
  bool repeat = false;                                       // whether its textures tile beyond 0..1
  Properties<std::shared_ptr<Texture>> textures;
  Properties<Color> colors;
  Properties<float> numbers;
};

}  // namespace engine
