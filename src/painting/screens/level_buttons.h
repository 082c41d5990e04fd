// The menu's story buttons. Each shows its story's last final picture, or a cover until there is one.
#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/fitters.h"
#include "engine/ui/raw_image.h"
#include "painting/names.h"

namespace Tintwork {

class MenuLevelButton : public Component {
 public:
  static void Describe(Type<MenuLevelButton>& type);
  // Null for a missing or damaged file.
  static std::shared_ptr<Texture> ReadPreview(const std::string& file);

  const std::string& FilePath() const { return _targetImageName; }

  void LoadFromFile() { ShowPreview(ReadPreview(_targetImageName)); }
  // Null shows the cover.
  void ShowPreview(std::shared_ptr<Texture> picture);
  void SetImage(std::shared_ptr<Texture> texture, const Rect& uvRect);
  void SetDefaultSprite() { SetImage(_defaultImage->texture, _defaultImage->Uv()); }

  Ref<Node> ImageRectTransform;  // where the final picture flies to

 private:
  std::string _targetImageName;
  Ref<RawImage> _image;
  Ref<AspectFitter> _aspectRatioFitter;
  std::shared_ptr<Sprite> _defaultImage;
};

class LevelButtons : public Component {
 public:
  static void Describe(Type<LevelButtons>& type);
  // The first in the scene.
  static Ref<LevelButtons> Instance();

  void ReloadAll();
  Ref<MenuLevelButton> GetButtonFor(std::string_view targetPreviewFile) const;

  std::vector<Ref<MenuLevelButton>> Buttons;  // by default, all below its node

 protected:
  void OnCreate() override;
  void OnStart() override { ReloadAll(); }
};

}  // namespace Tintwork
