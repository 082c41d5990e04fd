#include "promotion/brask_banner/ui_banner_view.h"

#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"

namespace BraskBanner {

Ref<Canvas> UiBannerView::GetCanvas() { return FindFirst<Canvas>(); }

void UiBannerView::Show(std::shared_ptr<Texture> picture) {
  if (!CanShow(picture, "")) return;
  if (const auto canvas = GetCanvas()) MoveUnder(*canvas);
  Fill(std::move(picture), *this);
}

}  // namespace BraskBanner
