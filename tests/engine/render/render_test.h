// A small screen, a package of test drawings and a way to look at pixels.
#pragma once

#include <ostream>

#include "engine/core/assets.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite.h"
#include "support/engine_test.h"

namespace engine {

inline void PrintTo(const Pixel& p, std::ostream* out) { *out << fmt::format("({}, {}, {}, {})", p.r, p.g, p.b, p.a); }

inline constexpr Pixel kRed{255, 0, 0, 255};
inline constexpr Pixel kGreen{0, 255, 0, 255};
inline constexpr Pixel kBlue{0, 0, 255, 255};
inline constexpr Pixel kWhite{255, 255, 255, 255};
inline constexpr Pixel kBlack{0, 0, 0, 255};
inline constexpr Pixel kNothing{};

// The largest difference in any channel.
inline int Distance(Pixel a, Pixel b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

MATCHER_P(IsAbout, wanted, "") { return Distance(arg, wanted) <= 2; }

class RenderTest : public testing_support::EngineTest {
 protected:
  // One world unit is one pixel, and the world's origin is the screen's bottom left.
  static constexpr auto kCamera =
      "- {name: Camera, position: [320, 180, -10], Camera: {orthographicSize: 180, background: '#000'}}\n";

  RenderTest() {
    platform.device.screenSize = {640, 360};
    AddSprite("white", Image({20, 20}, kWhite));
    // Red at the bottom left, green at the bottom right, blue above.
    Image marked({20, 20}, kBlue);
    marked.Paste(Image({10, 10}, kRed), {0, 0});
    marked.Paste(Image({10, 10}, kGreen), {10, 0});
    AddSprite("marked", marked);
  }

  void AddSprite(const std::string& name, const Image& image, Sprite::Border border = {}) {
    const Sprite::Layout layout{.rect = {4, 4, image.Width(), image.Height()}, .designPerUnit = 1, .border = border};
    Image page(image.Size() + 8);
    page.Paste(image, layout.rect.Min());
    page.Extrude(layout.rect, 2);
    files["pages/" + name + ".texture"] = Texture::Bake(page);
    files[name + ".sprite"] = Sprite::Bake(layout, "pages/" + name, page);
  }

  void Show(const std::string& nodes) {
    Mount({}, files);
    OpenScene(kCamera + nodes);
  }

  static Image Screen() { return Use<Graphics>().Capture(); }

  Package::Entries files;
};

}  // namespace engine
