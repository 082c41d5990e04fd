/*
 * Turns clicks on the picture, the close button and the back key into signals of a BannerView, so
 * that whoever listens to the view decides what they do. CanShow has to succeed before Fill, which
 * uses both references without testing them.
 */
#include "promotion/common/banner_panel.h"

#include "engine/core/log.h"
#include "engine/core/type.h"
#include "engine/input/back_key.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"

namespace Promotion {

void BannerPanel::Describe(Type<BannerPanel>& type) {
  type.Field("_banner", &BannerPanel::_banner).Field("_closeButton", &BannerPanel::_closeButton);
}

void BannerPanel::ListenToBackKey(BannerView& view) {
  // The handler holds the view by reference, so the view has to live as long as the listening
  // does.
  Use<BackKey>().Listen(*this, BackRank::Banner, [&view] { view.CloseClicked.Raise(); });
}

bool BannerPanel::CanShow(const std::shared_ptr<Texture>& picture, std::string_view logPrefix) const {
  const char* missing = !picture        ? "Picture"
                        : !_banner      ? "Background reference"
                        : !_closeButton ? "CloseButton reference"
                                        : nullptr;
  if (missing) LogError("{}{} not set!", logPrefix, missing);
  return !missing;
}

void BannerPanel::MoveUnder(Canvas& canvas) const {
  GetNode().SetParent(&canvas.GetNode(), false);
  GetNode().SetLocalPosition(Vec3(0));
}

RawImage& BannerPanel::Fill(std::shared_ptr<Texture> picture, BannerView& view) {
  _banner->SetActive(true);
  RawImage& image = *_banner->GetInChildren<RawImage>();
  // Assigned from right to left: Picture takes over the pointer and the image then gets it from
  // Picture, so both refer to one texture.
  image.texture = Picture = std::move(picture);
  _closeButton->clicked.Connect(*this, [&view] { view.CloseClicked.Raise(); });
  _banner->GetInChildren<Button>()->clicked.Connect(*this, [&view] { view.BannerClicked.Raise(); });
  return image;
}

}  // namespace Promotion
