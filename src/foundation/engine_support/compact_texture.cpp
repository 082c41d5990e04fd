/*
 * Rebuilds one picture from a colour image and a separately stored alpha plane. LoadImage decodes
 * the colours first, then AlphaPlane supplies one byte for each pixel to overwrite the alpha
 * channel. A failure at either stage is logged and still leaves an image to return.
 */
#include "foundation/engine_support/compact_texture.h"

#include "engine/core/log.h"
#include "engine/core/type.h"

namespace Vyx::Engine {

void CompactTexture::Describe(Type<CompactTexture>& type) {
  type.Field("name", &CompactTexture::name)
      .Field("_width", &CompactTexture::_width)
      .Field("_height", &CompactTexture::_height)
      .Field("_rgbData", &CompactTexture::_rgbData)
      .Field("_alphaData", &CompactTexture::_alphaData)
      .Field("_alphaCompression", &CompactTexture::_alphaCompression);
}

Image CompactTexture::LoadImage() const {
  Image image;
  try {
    image = Image::Decode(_rgbData);
  } catch (const ImageError&) {
    LogError("Can't load texture data for '{}'", name);
    // The substitute is opaque black, with each side held to 1..kMaxSide, so a stored 0 by 0 gives
    // 1 by 1. Stored alpha is still applied to it.
    image = Image(glm::clamp(IVec2(_width, _height), 1, Image::kMaxSide), {0, 0, 0, 255});
  }
  if (!HasAlpha()) return image;
  if (_alphaCompression == AlphaCompression::Zip) {
    LogError("Unsupported alpha compression type {}", EnumName(_alphaCompression));
    return image;
  }

  const Bytes alpha = AlphaPlane();
  const auto pixels = image.Pixels();
  // Catches the empty plane of a failed decode too. A longer plane passes and its surplus is
  // ignored.
  if (alpha.size() < pixels.size()) {
    LogError("Can't load alpha channel");
    return image;
  }
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i].a = static_cast<uint8_t>(alpha[i]);
  return image;
}

// Empty when it cannot be decoded.
Bytes CompactTexture::AlphaPlane() const {
  if (_alphaCompression == AlphaCompression::None) return _alphaData;
  try {
    const Image plane = Image::Decode(_alphaData);
    Bytes alpha;
    // The plane is read from the decoded picture's alpha channel, not from its colours.
    for (const Pixel& pixel : plane.Pixels()) alpha += static_cast<char>(pixel.a);
    return alpha;
  } catch (const ImageError&) {
    return {};
  }
}

void CompactMaterial::Describe(Type<CompactMaterial>& type) {
  type.Base<CompactTexture>().Field("_shader", &CompactMaterial::Shader);
}

std::shared_ptr<Material> CompactMaterial::LoadMaterial() const {
  // Shader can be set to null, hence the fallback.
  auto material = std::make_shared<Material>(Shader ? Shader : engine::Shader::Default());
  material->SetTexture(Material::kMainTexture, LoadTexture());
  return material;
}

}  // namespace Vyx::Engine
