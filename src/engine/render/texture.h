// Pixels that can be drawn. Texture coordinates run from (0, 0) at the bottom left to (1, 1).
// Making or loading one costs next to nothing: it is unpacked and handed to the graphics device when first needed, and
// no copy stays behind. There its alpha is premultiplied, which is how shaders see it.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/render/image.h"

namespace engine {

class Package;

class Texture {
 public:
  // The entry "name.texture", as written by Bake. A sprite's name gives a texture of that sprite alone.
  static std::shared_ptr<Texture> Load(Package& package, std::string_view name);
  static Bytes Bake(const Image& image);

  static std::shared_ptr<Texture> FromImage(Image image);
  // From PNG or JPEG; throws ImageError.
  static std::shared_ptr<Texture> Decode(ByteView bytes) { return FromImage(Image::Decode(bytes)); }
  // How many exist.
  static int Count();

  // A clear texture. Throws ImageError for a side that is not within 1..Image::kMaxSide.
  explicit Texture(IVec2 size);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  virtual ~Texture();

  IVec2 Size() const { return _size; }
  int Width() const { return _size.x; }
  int Height() const { return _size.y; }

  // Reads the pixels back. What lies outside the texture comes out clear.
  Image Read() const { return Read(PixelRect::Of(_size)); }
  Image Read(const PixelRect& area) const;
  // Replaces the pixels from `at` on. The image must fit.
  void Write(const Image& image, IVec2 at = IVec2(0));

  // Changes whenever the pixels do, and is never the same for two textures.
  uint64_t Revision() const { return _revision; }
  // Every pixel outside this is known to be clear.
  const PixelRect& UsedArea() const { return _used; }

  // Keeps it smooth when it is drawn at less than half its size, for a third more memory and slower drawing.
  bool mipmaps = false;

 private:
  friend class Gpu;

  void Changed(const PixelRect& used);

  IVec2 _size;
  PixelRect _used;
  uint64_t _revision = 0;
  mutable std::function<Image()> _source;  // gives the premultiplied pixels, until the device has them
  mutable unsigned _handle = 0;
  mutable unsigned _framebuffer = 0;
  mutable uint64_t _mipmapRevision = 0;
};

}  // namespace engine
