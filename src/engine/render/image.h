// A picture in memory, and its PNG and JPEG forms. Like everything else, its rows count from the bottom.
// Any thread may use this class.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/core/math.h"

namespace engine {

struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  static Pixel From(Color color);
  Color ToColor() const { return Color::From(Vec4(r, g, b, a) / 255.f); }
  // Premultiplying what Straight gave restores the pixel exactly, so a picture can be saved and reopened for ever.
  Pixel Premultiplied() const;
  Pixel Straight() const;
  bool operator==(const Pixel&) const = default;
};

// (x, y) is the bottom left pixel.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;

  static PixelRect Of(IVec2 size) { return {0, 0, size.x, size.y}; }
  // With each edge at the nearest pixel boundary.
  static PixelRect Nearest(const Rect& rect);

  IVec2 Min() const { return {x, y}; }
  IVec2 Size() const { return {width, height}; }
  Rect ToRect() const { return Rect::Between(Min(), Min() + Size()); }
  bool IsEmpty() const { return width <= 0 || height <= 0; }
  PixelRect Grown(int by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
  PixelRect Within(const PixelRect& other) const;
  // The smallest rectangle around both.
  PixelRect Joined(const PixelRect& other) const;
  bool operator==(const PixelRect&) const = default;
};

// Adds a strip to a set of rectangles, growing the one right below it if that is exactly as wide.
void AddRun(std::vector<PixelRect>& rects, const PixelRect& run);
// Puts each two rectangles whose box takes in no more than `waste` pixels beyond theirs into that box, and so on with
// the boxes, so that fewer and larger ones cover at least the same.
void JoinNear(std::vector<PixelRect>& rects, int waste);

class ImageError : public std::runtime_error {
  using runtime_error::runtime_error;
};

// Alpha is not premultiplied.
class Image {
 public:
  static constexpr int kMaxSide = 8192;

  Image() = default;
  explicit Image(IVec2 size, Pixel fill = {});

  // PNG or JPEG. Throws ImageError for anything else, or for a damaged file.
  static Image Decode(ByteView bytes);
  // From a vector rasteriser's surface: premultiplied 0xAARRGGBB words, the top row first, `stride` bytes apart.
  static Image FromSurface(IVec2 size, const uint8_t* rows, int stride);

  Bytes EncodePng() const;
  Bytes EncodeJpeg(int quality = 90) const;

  IVec2 Size() const { return _size; }
  int Width() const { return _size.x; }
  int Height() const { return _size.y; }
  Pixel& At(int x, int y) { return _pixels[Index(x, y)]; }
  const Pixel& At(int x, int y) const { return _pixels[Index(x, y)]; }
  std::span<Pixel> Pixels() { return _pixels; }
  std::span<const Pixel> Pixels() const { return _pixels; }

  // What lies outside this image comes out clear.
  Image Cropped(const PixelRect& area) const;
  // Each pixel is the mean of four; an odd last row or column is dropped. For opaque pictures.
  Image Halved() const;
  // Replaces the pixels from `at` on, leaving out what does not fit.
  void Paste(const Image& other, IVec2 at);
  // Repeats the border pixels of `area` outwards, so that filtering at a sprite's edge finds the sprite's own colours.
  void Extrude(const PixelRect& area, int pixels);

  bool operator==(const Image&) const = default;

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * _size.x + x; }

  IVec2 _size{0};
  std::vector<Pixel> _pixels;
};

}  // namespace engine
