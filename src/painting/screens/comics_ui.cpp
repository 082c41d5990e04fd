#include "painting/screens/comics_ui.h"

#include "engine/animation/animator.h"
#include "engine/animation/state_behaviour.h"
#include "engine/core/type.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_rect.h"
#include "painting/screens/destroy_at_exit.h"

namespace Tintwork {

void ComicPageView::Describe(Type<ComicPageView>& type) {
  type.Field("_pagePhoto", &ComicPageView::_pagePhoto).Field("_aspectRatioFitter", &ComicPageView::_aspectRatioFitter);
}

void ComicsUi::Describe(Type<ComicsUi>& type) {
  type.Field("_finalPage", &ComicsUi::_finalPage)
      .Field("_pages", &ComicsUi::_pages)
      .Field("Animator", &ComicsUi::Animator)
      .Field("flyTime", &ComicsUi::flyTime)
      .Field("_canvasGroup", &ComicsUi::_canvasGroup)
      .Field("_moveCurve", &ComicsUi::_moveCurve)
      .Field("_fadeCurve", &ComicsUi::_fadeCurve)
      .Field("_stampIconImages", &ComicsUi::_stampIconImages)
      .Field("_fadeTime", &ComicsUi::_fadeTime);
}

void ComicsUi::PrepareLoadMenu() {
  for (size_t i = 0; i < _stampIconImages.size(); ++i) {
    _stampIconImages[i]->texture = i < Textures.size() ? Textures[i] : nullptr;
    _stampIconImages[i]->GetNode().SetActive(false);
  }
}

void ComicsUi::ShowStamps() {
  for (size_t i = 0; i < _stampIconImages.size(); ++i) _stampIconImages[i]->GetNode().SetActive(i < Textures.size());
}

Task<> ComicsUi::PlayToRest() {
  Animator->SetEnabled(true);
  co_await Animator->Behaviours<StateSignals>().at(0)->entered;
  Animator->SetEnabled(false);
}

// The page stays in its own canvas, so that it flies over the menu and not among its buttons.
Task<> ComicsUi::AnimateFly(Ref<Node> targetTransform) {
  Node& page = _finalPage->GetNode();
  const DestroyAtExit landing(page);
  const auto widthOf = [](Node& node) { return UiRect::Of(node).Size().x * node.Scale().x; };
  const Vec3 scale = page.LocalScale() * widthOf(*targetTransform) / widthOf(page);
  co_await All(TweenMove(page, targetTransform->Position(), flyTime).With(_moveCurve),
               TweenRotate(page, targetTransform->Rotation(), flyTime).With(_moveCurve),
               TweenScale(page, scale, flyTime).With(_moveCurve),
               TweenField(*_canvasGroup, _canvasGroup->alpha, 0, _fadeTime).With(_fadeCurve));
  _canvasGroup->alpha = 1;
}

}  // namespace Tintwork
