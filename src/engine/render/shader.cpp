/*
 * Finds shaders by name, first among the built-in ones and then in packages, and reads them from
 * documents or straight from a field's value. Both ways of reading go through ReadShader, so they
 * obey the same rules.
 */
#include "engine/render/shader.h"

#include <fmt/format.h>

#include "engine/core/codec.h"

namespace engine {
namespace {

// Built once, on first use, and shared from then on. "Sprite" has to stay first, because Default
// returns the front. Entries without a fragment draw the texture times the tint.
const std::vector<std::shared_ptr<const Shader>>& BuiltIn() {
  static const auto shaders = [] {
    const char* silhouette = "vec4 Shade() { return color * texture(_MainTex, uv).a; }";
    const char* flat = "vec4 Shade() { return color; }";
    const Shader table[] = {{"Sprite"},
                            {"Unlit/Transparent"},
                            {"Unlit/TransparentX"},
                            {"Additive", "", Blend::Additive},
                            {"Erase", "", Blend::Erase},
                            {"Silhouette", silhouette},
                            {"GUI/Text Shader", silhouette},
                            {"Debug/Draw3D ZTest", flat},
                            {"Debug/Draw3D No ZTest", flat}};
    std::vector<std::shared_ptr<const Shader>> made;
    for (const Shader& shader : table) made.push_back(std::make_shared<Shader>(shader));
    return made;
  }();
  return shaders;
}

// Accepts only "fragment" and "blend", so a misspelled key is an error instead of being ignored.
// Without "blend", the shader keeps Blend::Normal.
std::shared_ptr<Shader> ReadShader(const Value& document, std::string_view name, Reader& reader) {
  auto shader = std::make_shared<Shader>(Shader{std::string(name), document.At("fragment").AsText()});
  for (const auto& [key, value] : document.Members()) {
    if (key == "blend") {
      shader->blend = ReadAs<Blend>(value, reader);
    } else if (key != "fragment") {
      throw ContentError(value, fmt::format("a shader has no field \"{}\"", key));
    }
  }
  // Only looks for the word; whether the fragment compiles shows when a Program is made from it.
  if (shader->fragment.find("Shade") == std::string::npos) throw ContentError(document, "a shader defines Shade()");
  return shader;
}

}  // namespace

// A built-in name wins over a package's shader of the same name.
std::shared_ptr<const Shader> Shader::Find(std::string_view name, Package* from) {
  for (const auto& shader : BuiltIn()) {
    if (shader->name == name) return shader;
  }
  return TryLoad<Shader>(name, from);
}

// Null when the package has no such document; a document with mistakes throws instead.
std::shared_ptr<Shader> Shader::Load(Package& package, std::string_view name) {
  const auto document = package.ReadDocument(fmt::format("{}.shader", name));
  Reader reader(&package);
  return document ? ReadShader(*document, name, reader) : nullptr;
}

const std::shared_ptr<const Shader>& Shader::Default() { return BuiltIn().front(); }

void Codec<std::shared_ptr<const Shader>>::Read(const Value& value, Field& field, Reader& reader) {
  // A map defines a shader in place, named after its position in the document; anything else is
  // taken as a name to find.
  field = value.IsMap() ? ReadShader(value, value.Where(), reader) : Shader::Find(value.AsText(), reader.package);
  if (!field) ThrowUnknownAsset(typeid(Shader), value);
}

// Writes an empty value, whichever shader the field holds.
Value Codec<std::shared_ptr<const Shader>>::Write(const Field&) { return {}; }

}  // namespace engine
