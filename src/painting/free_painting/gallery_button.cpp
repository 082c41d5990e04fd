#include "painting/free_painting/gallery_button.h"

#include "engine/core/log.h"
#include "engine/core/type.h"
#include "engine/storage/files.h"

namespace Tintwork {

void GalleryButton::Describe(Type<GalleryButton>& type) {
  type.Field("_root", &GalleryButton::_root)
      .Field("_image", &GalleryButton::_image)
      .Field("_rawImageAspectRatioFitter", &GalleryButton::_rawImageAspectRatioFitter)
      .Field("_button", &GalleryButton::_button);
}

void GalleryButton::OnCreate() {
  if (_button) _button->clicked.Connect(*this, [this] { Click.Raise(*this); });
}

bool GalleryButton::Load(const std::filesystem::path& path) {
  try {
    SetTexture(engine::Texture::Decode(ReadFile(path)), path);
    _image->texture->mipmaps = true;
    return true;
  } catch (const std::runtime_error& error) {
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
