#include "painting/screens/comics_ui.h"

#include "engine/animation/animator.h"
#include "engine/animation/state_behaviour.h"
#include "engine/core/type.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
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

namespace {

// Where a rectangle's pivot and its lower corners are seen on the screen.
struct Seen {
  Vec2 pivot, left, right;
};
Seen SeenAt(Node& node) {
  const auto corners = UiRect::Of(node).WorldCorners();
  const Canvas& canvas = *node.GetInParents<Canvas>();
  return {canvas.WorldToScreen(node.Position()), canvas.WorldToScreen(corners[0]), canvas.WorldToScreen(corners[3])};
}

}  // namespace

// The page stays in its own canvas, so that it flies over the menu and not among its buttons. The target may hang in
// another canvas, in another space, so the page goes to where the target is seen, and to the width it is seen at.
Task<> ComicsUi::AnimateFly(Ref<Node> targetTransform) {
  Node& page = _finalPage->GetNode();
  const DestroyAtExit landing(page);
  const Seen target = SeenAt(*targetTransform), start = SeenAt(page);
  const Canvas& canvas = *page.GetInParents<Canvas>();
  const Node& parent = *page.Parent();
  const auto onPlane = canvas.ScreenToLocal(target.pivot, parent);
  const Vec3 end = onPlane ? parent.ToWorld(Vec3(*onPlane, 0)) : targetTransform->Position();
  const Vec3 scale =
      page.LocalScale() * glm::distance(target.left, target.right) / glm::distance(start.left, start.right);
  co_await All(TweenMove(page, end, flyTime).With(_moveCurve),
               TweenRotate(page, targetTransform->Rotation(), flyTime).With(_moveCurve),
               TweenScale(page, scale, flyTime).With(_moveCurve),
               TweenField(*_canvasGroup, _canvasGroup->alpha, 0, _fadeTime).With(_fadeCurve));
  _canvasGroup->alpha = 1;
}

}  // namespace Tintwork
