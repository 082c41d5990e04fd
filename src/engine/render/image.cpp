/*
 * Converts pixels between straight and premultiplied alpha, does the arithmetic of pixel
 * rectangles, and copies, shrinks and pads pictures in memory. Copying and padding first cut their
 * area to the picture with Within, because At checks no bounds. Cropping is a paste into a new,
 * clear picture, so it shares that cut.
 */
#include "engine/render/image.h"

#include <algorithm>
#include <cstring>

#include <fmt/format.h>

namespace engine {

// Rounds to the nearest level: 0.5 gives 127.5 + 0.5 = 128. A NaN fails the comparison and becomes
// 0, as converting it to an integer would be undefined.
Pixel Pixel::From(Color color) {
  const auto level = [](float channel) {
    return static_cast<uint8_t>(channel > 0 ? Clamp01(channel) * 255 + 0.5f : 0);
  };
  return {level(color.r), level(color.g), level(color.b), level(color.a)};
}

// Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
Pixel Pixel::Premultiplied() const {
  const auto level = [this](int channel) { return static_cast<uint8_t>((channel * a + 127) / 255); };
  return {level(r), level(g), level(b), a};
}

// The 100 that Premultiplied makes of 200 at alpha 128 comes back as 199, which premultiplies to
// 100 again. Alpha 0 has no colour to recover and would divide by zero. The limit of 255 matters
// only for a channel above its alpha.
Pixel Pixel::Straight() const {
  if (a == 255) return *this;
  if (a == 0) return {};
  const auto level = [this](int channel) { return static_cast<uint8_t>(std::min(255, (channel * 255 + a / 2) / a)); };
  return {level(r), level(g), level(b), a};
}

// Rounds edges, not the width, so neighbours that share an edge still meet: 0.4 to 2.6 becomes 0
// to 3.
PixelRect PixelRect::Nearest(const Rect& rect) {
  // The limit keeps a wild coordinate within an int.
  const auto nearest = [](Vec2 point) { return IVec2(glm::floor(glm::clamp(point, -1e6f, 1e6f) + 0.5f)); };
  const IVec2 min = nearest(rect.Min());
  const IVec2 max = nearest(rect.Max());
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

// Rectangles that merely touch, or lie apart, give the all-zero rectangle and never a negative
// size.
PixelRect PixelRect::Within(const PixelRect& other) const {
  const IVec2 min = glm::max(Min(), other.Min());
  const IVec2 size = glm::min(Min() + Size(), other.Min() + other.Size()) - min;
  return size.x > 0 && size.y > 0 ? PixelRect{min.x, min.y, size.x, size.y} : PixelRect{};
}

// An empty rectangle is passed over, or its position would stretch the box.
PixelRect PixelRect::Joined(const PixelRect& other) const {
  if (IsEmpty()) return other;
  if (other.IsEmpty()) return *this;
  const IVec2 min = glm::min(Min(), other.Min());
  const IVec2 size = glm::max(Min() + Size(), other.Min() + other.Size()) - min;
  return {min.x, min.y, size.x, size.y};
}

// Rows must come from the bottom up to grow: {2, 0, 5, 1} followed by {2, 1, 5, 1} leaves {2, 0,
// 5, 2}.
void AddRun(std::vector<PixelRect>& rects, const PixelRect& run) {
  const auto below = std::ranges::find_if(rects, [&](const PixelRect& rect) {
    return rect.x == run.x && rect.width == run.width && rect.y + rect.height == run.y;
  });
  if (below == rects.end()) return rects.push_back(run);
  below->height += run.height;
}

// Two 10 by 10 squares with a gap of 5 between them waste 250 - 200 = 50. An overlap is subtracted
// twice, so overlapping rectangles join more readily. Each join removes one rectangle, so the
// rounds must end.
void JoinNear(std::vector<PixelRect>& rects, int waste) {
  const auto area = [](const PixelRect& rect) { return int64_t{rect.width} * rect.height; };
  // A grown box may reach one that was passed over before, so this goes round until nothing joins.
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t i = 0; i < rects.size(); ++i) {
      for (size_t j = i + 1; j < rects.size(); ++j) {
        const PixelRect box = rects[i].Joined(rects[j]);
        if (area(box) - area(rects[i]) - area(rects[j]) > waste) continue;
        rects[i] = box;
        rects.erase(rects.begin() + static_cast<ptrdiff_t>(j));
        // After the loop's ++j the grown box meets every later rectangle afresh.
        j = i;
        joined = true;
      }
    }
  }
}

Image::Image(IVec2 size, Pixel fill) : _size(size) {
  if (size.x < 0 || size.y < 0 || size.x > kMaxSide || size.y > kMaxSide) {
    throw ImageError(fmt::format("a picture cannot be {} by {} pixels", size.x, size.y));
  }
  _pixels.assign(static_cast<size_t>(size.x) * size.y, fill);
}

// Row 0 here is the surface's last. The word 0x80640000 has alpha 128 and red 100, and is stored
// with red 199.
Image Image::FromSurface(IVec2 size, const uint8_t* rows, int stride) {
  Image image(size);
  for (int y = 0; y < size.y; ++y) {
    const uint8_t* row = rows + static_cast<ptrdiff_t>(size.y - 1 - y) * stride;
    for (int x = 0; x < size.x; ++x) {
      uint32_t word = 0;
      std::memcpy(&word, row + x * sizeof word, sizeof word);
      const auto byte = [word](int shift) { return static_cast<uint8_t>(word >> shift); };
      image.At(x, y) = Pixel{byte(16), byte(8), byte(0), byte(24)}.Straight();
    }
  }
  return image;
}

// Pasting at minus the corner brings the area's bottom left pixel to (0, 0).
Image Image::Cropped(const PixelRect& area) const {
  Image part(area.Size());
  part.Paste(*this, -area.Min());
  return part;
}

// A 5 by 3 picture becomes 2 by 1, and one that is a single pixel wide becomes empty. Adding 2
// rounds the mean to nearest.
Image Image::Halved() const {
  Image half(_size / 2);
  for (int y = 0; y < half.Height(); ++y) {
    for (int x = 0; x < half.Width(); ++x) {
      const Pixel* lower = &At(2 * x, 2 * y);
      const Pixel* upper = &At(2 * x, 2 * y + 1);
      for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a}) {
        const int sum = lower[0].*channel + lower[1].*channel + upper[0].*channel + upper[1].*channel;
        half.At(x, y).*channel = static_cast<uint8_t>((sum + 2) / 4);
      }
    }
  }
  return half;
}

// The area is in this picture's coordinates, and subtracting `at` gives the other's: pasted at x =
// -3, copying starts from its column 3.
void Image::Paste(const Image& other, IVec2 at) {
  const PixelRect area = PixelRect{at.x, at.y, other.Width(), other.Height()}.Within(PixelRect::Of(_size));
  for (int y = area.y; y < area.y + area.height; ++y) {
    std::copy_n(&other.At(area.x - at.x, y - at.y), area.width, &At(area.x, y));
  }
}

// Works in place, since a pixel inside the area is its own nearest and so the sources never
// change. The clamp needs a non-empty range, hence the early return.
void Image::Extrude(const PixelRect& area, int pixels) {
  const PixelRect inner = area.Within(PixelRect::Of(_size));
  if (inner.IsEmpty()) return;
  const PixelRect outer = inner.Grown(pixels).Within(PixelRect::Of(_size));
  for (int y = outer.y; y < outer.y + outer.height; ++y) {
    for (int x = outer.x; x < outer.x + outer.width; ++x) {
      const IVec2 nearest = glm::clamp(IVec2(x, y), inner.Min(), inner.Min() + inner.Size() - 1);
      At(x, y) = At(nearest.x, nearest.y);
    }
  }
}

}  // namespace engine
