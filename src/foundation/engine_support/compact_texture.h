// Pictures kept as a PNG or JPEG of their colours and a separate alpha plane. Every load makes a new texture.
#pragma once

#include "engine/core/enum_table.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "foundation/engine_support/names.h"

namespace Vyx::Engine {

// None is a byte for each pixel, the bottom row first. Zip is not supported.
enum class AlphaCompression { None, Png, Zip };
inline EnumTable<AlphaCompression> DescribeEnum(AlphaCompression) {
  return NamesFrom(AlphaCompression::None, {"None", "Png", "Zip"});
}

class CompactTexture {
 public:
  static void Describe(Type<CompactTexture>& type);

  int Width() const { return _width; }
  int Height() const { return _height; }
  AlphaCompression AlphaCompressionType() const { return _alphaCompression; }
  bool HasAlpha() const { return !_alphaData.empty(); }
  size_t DataSize() const { return _rgbData.size() + _alphaData.size(); }

  // What cannot be decoded is logged and left out.
  Image LoadImage() const;
  std::shared_ptr<Texture> LoadTexture() const { return Texture::FromImage(LoadImage()); }

  std::string name;

 private:
  Bytes AlphaPlane() const;

  int _width = 0;
  int _height = 0;
  Bytes _rgbData;
  Bytes _alphaData;
  AlphaCompression _alphaCompression = AlphaCompression::None;
};

class CompactMaterial : public CompactTexture {
 public:
  static void Describe(Type<CompactMaterial>& type);

  std::shared_ptr<Material> LoadMaterial() const;

  std::shared_ptr<const engine::Shader> Shader = engine::Shader::Default();
};

}  // namespace Vyx::Engine
