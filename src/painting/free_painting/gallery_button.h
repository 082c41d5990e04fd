// A saved picture in its frame: on the menu, on a page of the gallery, or as the preview.
#pragma once

#include <filesystem>

#include "engine/ui/button.h"
#include "engine/ui/fitters.h"
#include "engine/ui/raw_image.h"
#include "painting/names.h"

namespace Tintwork {

class GalleryButton : public Component {
 public:
  static void Describe(Type<GalleryButton>& type);

  // Gives false, after a line in the log, for a missing or damaged file.
  bool Load(const std::filesystem::path& path);
  void SetTexture(std::shared_ptr<engine::Texture> texture, std::filesystem::path path);
  const std::shared_ptr<engine::Texture>& Texture() const { return _image->texture; }
  void Show(bool shown) const { _root->SetActive(shown); }

  std::filesystem::path FilePath;
  Signal<GalleryButton&> Click;

 protected:
  void OnCreate() override;

 private:
  Ref<Node> _root;
  bool _thumbnail = true;  // keeps no more pixels than it can show
  Ref<RawImage> _image;
  Ref<AspectFitter> _rawImageAspectRatioFitter;  // the frame hangs on its rectangle, and so takes the picture's shape
  Ref<Button> _button;                           // optional
};

}  // namespace Tintwork
