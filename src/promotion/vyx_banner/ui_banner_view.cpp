/*
 * Puts a banner's picture on a canvas, keeps its proportions, and lets the space key count as a
 * click.
 */
#include "promotion/vyx_banner/ui_banner_view.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fitters.h"
#include "engine/ui/raw_image.h"

namespace VyxBanner {

void UiBannerView::Show(std::shared_ptr<Texture> picture) {
  if (!CanShow(picture, "[Banner] ")) return;
  // A node that already has a parent stays there; otherwise an overlay canvas is preferred to the
  // first one found.
  if (!GetNode().Parent()) {
    const auto canvases = FindAll<Canvas>();
    if (canvases.empty()) return LogError("[Banner] Canvas not found!");
    const auto overlay = std::ranges::find_if(canvases, [](const auto& canvas) { return canvas->IsOverlay(); });
    MoveUnder(overlay == canvases.end() ? *canvases.front() : **overlay);
  }
  // Read before the picture is moved away below. A 1920 by 1080 picture gives a ratio of about
  // 1.78.
  const Vec2 size = picture->Size();
  if (const auto fitter = Fill(std::move(picture), *this).Get<AspectFitter>()) fitter->SetRatio(size.x / size.y);
}

void UiBannerView::OnUpdate() {
  if (Use<Input>().KeyWentDown(Key::Space)) BannerClicked.Raise();
}

}  // namespace VyxBanner
