/*
 * Loads materials from a package, looks up their properties by name, and condenses what affects
 * their drawing into a hash. The hash follows the current values, so it must be taken anew after a
 * change.
 */
#include "engine/render/material.h"

#include <fmt/format.h>

#include "engine/core/type.h"
#include "engine/render/hash.h"

namespace engine {
namespace {

// Looks up without inserting, so reading an unset property leaves the material, and its hash, as
// they were.
template <class T>
T ValueOf(const Material::Properties<T>& properties, std::string_view property) {
  const auto found = properties.find(property);
  return found == properties.end() ? T{} : found->second;
}

}  // namespace

// The name is left out because Load takes it from the file's name.
void Material::Describe(Type<Material>& type) {
  type.Field("shader", &Material::shader)
      .Field("blend", &Material::blend)
      .Field("repeat", &Material::repeat)
      .Field("textures", &Material::textures)
      .Field("colors", &Material::colors)
      .Field("numbers", &Material::numbers);
}

// Gives null when the package yields no such document.
std::shared_ptr<Material> Material::Load(Package& package, std::string_view name) {
  const auto document = package.ReadDocument(fmt::format("{}.material", name));
  if (!document) return nullptr;
  Reader reader(&package);
  auto material = std::make_shared<Material>(ReadAs<Material>(*document, reader));
  material->name = name;
  return material;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const { return ValueOf(textures, property); }

Color Material::GetColor(std::string_view property) const { return ValueOf(colors, property); }

float Material::GetNumber(std::string_view property) const { return ValueOf(numbers, property); }

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
  textures[std::string(property)] = std::move(texture);
}

// Without a shader of its own, its texture and colour reach the pixels by way of each shape, and part no batches.
uint64_t Material::Hash() const {
  uint64_t hash = Mix(0, repeat);
  if (shader->fragment.empty()) return hash;
  hash = MixText(hash, shader->fragment);
  // The maps are sorted, so the order of setting does not matter. Mixing in the key tells apart
  // two properties that swap values, and the revision makes a texture's new contents count.
  for (const auto& [key, texture] : textures) hash = Mix(MixText(hash, key), texture ? texture->Revision() : 0);
  for (const auto& [key, color] : colors) hash = MixBytes(MixText(hash, key), color);
  for (const auto& [key, number] : numbers) hash = MixBytes(MixText(hash, key), number);
  return hash;
}

}  // namespace engine
