// What the two modules' views have in common: a picture that is a button, and a close button, on top of a canvas.
#pragma once

#include "engine/scene/component.h"
#include "promotion/common/banner_view.h"

namespace engine {
class Button;
class Canvas;
class RawImage;
}  // namespace engine

namespace Promotion {

class BannerPanel : public Component {
 public:
  static void Describe(Type<BannerPanel>& type);

  std::shared_ptr<Texture> Picture;

 protected:
  // From now on the back key asks to close.
  void ListenToBackKey(BannerView& view);
  // Logs the first thing that is missing.
  bool CanShow(const std::shared_ptr<Texture>& picture, std::string_view logPrefix) const;
  void MoveUnder(Canvas& canvas) const;
  // Shows the picture and wires the two buttons. Gives the element that shows it.
  RawImage& Fill(std::shared_ptr<Texture> picture, BannerView& view);

 private:
  Ref<Node> _banner;  // inactive until there is a picture
  Ref<Button> _closeButton;
};

}  // namespace Promotion
