/*
 * Makes textures from baked entries or images, and puts off the costly part. Load and FromImage
 * store a function that yields premultiplied pixels, and Read calls it while it exists and asks
 * the device otherwise. Bake writes the size, then the premultiplied pixels compressed with zstd,
 * which BakedSize and Unpack take apart again. Each new texture or change of pixels draws the next
 * number from a counter that all textures share.
 */
#include "engine/render/texture.h"

#include <zstd.h>

#include <atomic>
#include <cstring>

#include <fmt/format.h>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/render/gpu.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

// A smaller texture unpacks within a frame, and so takes no memory until it is first seen.
constexpr int kPreloadedPixels = 1024 * 1024;

std::atomic<int> count = 0;
std::atomic<uint64_t> lastRevision = 0;

Image Premultiplied(Image image) {
  for (Pixel& pixel : image.Pixels()) {
    if (pixel.a != 255) pixel = pixel.Premultiplied();
  }
  return image;
}

IVec2 BakedSize(ByteView baked, std::string_view name) {
  IVec2 size(0);
  // Data too short for a size and at least one more byte leaves zeros, which the next check
  // rejects.
  if (baked.size() > sizeof size) std::memcpy(&size.x, baked.data(), sizeof size);
  if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > Image::kMaxSide) {
    throw ContentError(fmt::format("the texture \"{}\" is damaged", name));
  }
  return size;
}

// A damaged page is reported once, and shows nothing.
Image Unpack(ByteView baked, std::string_view name) {
  Image image(BakedSize(baked, name));
  baked.remove_prefix(sizeof(IVec2));
  const auto pixels = image.Pixels();
  // Zstd reports errors as very large numbers, so this one comparison catches both a failure and a
  // wrong length.
  if (ZSTD_decompress(pixels.data(), pixels.size_bytes(), baked.data(), baked.size()) == pixels.size_bytes()) {
    return image;
  }
  LogError("the texture \"{}\" is damaged", name);
  return Image(image.Size());
}

}  // namespace

std::shared_ptr<Texture> Texture::Load(Package& package, std::string_view name) {
  std::optional<PixelRect> part;
  auto baked = package.Read(fmt::format("{}.texture", name));
  if (!baked) {
    // No texture has this name, so it may be a sprite's: its page is read instead, and the part to
    // cut out is kept.
    const auto place = Sprite::FindPlace(package, name);
    if (place) baked = package.Read(place->page + ".texture");
    if (!baked) return nullptr;
    part = place->rect;
  }
  // For a sprite the size comes from its rectangle, and the page's own size is not looked at until
  // it is unpacked.
  auto texture = std::make_shared<Texture>(part ? part->Size() : BakedSize(*baked, name));
  texture->_used = PixelRect::Of(texture->_size);
  // The function owns the compressed bytes and the name, so it can run long after this call.
  texture->_source = [baked = std::move(*baked), name = std::string(name), part] {
    return part ? Unpack(baked, name).Cropped(*part) : Unpack(baked, name);
  };
  // Exactly 1024 by 1024 is not preloaded; only more than that is.
  if (texture->Width() * texture->Height() > kPreloadedPixels) Use<Graphics>().Preload(texture);
  return texture;
}

Bytes Texture::Bake(const Image& image) {
  const IVec2 size = image.Size();
  const Image premultiplied = Premultiplied(image);
  const auto pixels = premultiplied.Pixels();
  // Room for the size and for the worst case of compression; the unused end is cut off on return.
  Bytes baked(sizeof size + ZSTD_compressBound(pixels.size_bytes()), '\0');
  std::memcpy(baked.data(), &size.x, sizeof size);
  const size_t packed = ZSTD_compress(baked.data() + sizeof size, baked.size() - sizeof size, pixels.data(),
                                      pixels.size_bytes(), ZSTD_CLEVEL_DEFAULT);
  if (ZSTD_isError(packed)) throw ImageError(ZSTD_getErrorName(packed));
  return baked.substr(0, sizeof size + packed);
}

std::shared_ptr<Texture> Texture::FromImage(Image image) {
  auto texture = std::make_shared<Texture>(image.Size());
  texture->_used = PixelRect::Of(image.Size());
  texture->_source = [image = std::move(image)] { return Premultiplied(image); };
  return texture;
}

int Texture::Count() { return count; }

Texture::Texture(IVec2 size) : _size(size), _revision(++lastRevision) {
  if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > Image::kMaxSide) {
    throw ImageError(fmt::format("a texture cannot be {} by {} pixels", size.x, size.y));
  }
  // Counted only after the check: when a constructor throws, the destructor does not run to take
  // it back.
  ++count;
}

Texture::~Texture() {
  Gpu::Release(*this);
  --count;
}

Image Texture::Read(const PixelRect& area) const {
  Image image(area.Size());
  const PixelRect used = area.Within(_used);
  if (used.IsEmpty()) return image;
  // While the source exists, each read unpacks or premultiplies the whole picture again, even for
  // a small area.
  Image part = _source ? _source().Cropped(used) : Gpu::Instance().Read(*this, used);
  for (Pixel& pixel : part.Pixels()) {
    if (pixel.a != 255) pixel = pixel.Straight();
  }
  // The part goes where it lies within the area: reading from x = -10 puts the texture's first
  // column at 10.
  image.Paste(part, used.Min() - area.Min());
  return image;
}

void Texture::Write(const Image& image, IVec2 at) {
  const PixelRect area{at.x, at.y, image.Width(), image.Height()};
  if (area.Within(PixelRect::Of(_size)) != area) throw ImageError("the picture does not fit the texture");
  Gpu::Instance().Write(*this, Premultiplied(image), at);
  // Reached only once the write has gone through. The used area can only grow here, even when
  // clear pixels are written.
  Changed(_used.Joined(area));
}

void Texture::Changed(const PixelRect& used) {
  _used = used;
  _revision = ++lastRevision;
}

}  // namespace engine
