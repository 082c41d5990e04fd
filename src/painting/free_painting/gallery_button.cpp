/*
 * Loads a picture file into a gallery frame and reports taps on it. Frames with _thumbnail set
 * reduce large images before making the texture, so a page costs little memory, while others keep
 * every pixel. Load and direct callers both end in SetTexture, which keeps the image, its ratio
 * and its path in step.
 */
#include "painting/free_painting/gallery_button.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/type.h"
#include "engine/render/picture_files.h"

namespace Tintwork {
namespace {

constexpr float kThumbnailHeight = 0.25f;  // of the screen's, at most

// Each square of pixels becomes one, in which a clear pixel counts for no colour.
Image Shrunk(const Image& image, int factor) {
  Image small(glm::max(image.Size() / factor, 1));
  // An image narrower or lower than the factor is averaged over what it has. Pixels left over at
  // the right and bottom are dropped: 103 columns by 10 give 10.
  const IVec2 square = glm::min(image.Size(), factor);
  for (int y = 0; y < small.Height(); ++y) {
    for (int x = 0; x < small.Width(); ++x) {
      glm::uvec4 sum(0);
      for (int row = 0; row < square.y; ++row) {
        for (const Pixel pixel : std::span(&image.At(x * factor, y * factor + row), square.x)) {
          // Colours are weighted by alpha. A pixel adds up to 65025, so 32 bits hold squares of up
          // to 257 a side.
          sum += glm::uvec4(pixel.r, pixel.g, pixel.b, 1) * unsigned{pixel.a};
        }
      }
      if (sum.a == 0) continue;
      const auto mean = [](unsigned total, unsigned count) { return static_cast<uint8_t>(total / count); };
      // One opaque red pixel among three clear ones stays fully red, with alpha 255 / 4 = 63.
      small.At(x, y) = {mean(sum.r, sum.a), mean(sum.g, sum.a), mean(sum.b, sum.a), mean(sum.a, square.x * square.y)};
    }
  }
  return small;
}

}  // namespace

void GalleryButton::Describe(Type<GalleryButton>& type) {
  type.Field("_root", &GalleryButton::_root)
      .Field("_thumbnail", &GalleryButton::_thumbnail)
      .Field("_image", &GalleryButton::_image)
      .Field("_rawImageAspectRatioFitter", &GalleryButton::_rawImageAspectRatioFitter)
      .Field("_button", &GalleryButton::_button);
}

void GalleryButton::OnCreate() {
  if (_button) _button->clicked.Connect(*this, [this] { Click.Raise(*this); });
}

bool GalleryButton::Load(const std::filesystem::path& path) {
  try {
    Image image = Use<PictureFiles>().Load(path);
    // On a screen 1024 high, an image 1536 high gives 1536 / 256 = 6.
    const auto factor = static_cast<int>(static_cast<float>(image.Height()) / (ScreenSize().y * kThumbnailHeight));
    SetTexture(engine::Texture::FromImage(_thumbnail && factor > 1 ? Shrunk(image, factor) : std::move(image)), path);
    return true;
  } catch (const std::runtime_error& error) {
    // The frame keeps its former picture and path, as reading failed before SetTexture.
    LogWarning("Can't read picture {}: {}", path.string(), error.what());
    return false;
  }
}

void GalleryButton::SetTexture(std::shared_ptr<engine::Texture> texture, std::filesystem::path path) {
  const Vec2 size = texture->Size();
  _rawImageAspectRatioFitter->SetRatio(size.x / size.y);
  _image->texture = std::move(texture);
  FilePath = std::move(path);
}

}  // namespace Tintwork
