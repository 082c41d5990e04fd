// The comics of a finished story: its pages, the final photo and the new stamps. The loader carries it into the menu.
#pragma once

#include "engine/core/curve.h"
#include "engine/core/task.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/fitters.h"
#include "engine/ui/raw_image.h"
#include "painting/names.h"

namespace engine {
class Animator;
}  // namespace engine

namespace Tintwork {

class ComicPageView : public Component {
 public:
  static void Describe(Type<ComicPageView>& type);

  float Aspect() const { return _aspectRatioFitter->Ratio(); }
  // The size of a picture of that height which fills the page.
  IVec2 PhotoSize(int height) const { return {static_cast<int>(Aspect() * static_cast<float>(height)), height}; }
  const std::shared_ptr<engine::Texture>& Texture() const { return _pagePhoto->texture; }
  void SetPhoto(std::shared_ptr<engine::Texture> texture) { _pagePhoto->texture = std::move(texture); }

 private:
  Ref<RawImage> _pagePhoto;
  Ref<AspectFitter> _aspectRatioFitter;
};

class ComicsUi : public Component {
 public:
  static void Describe(Type<ComicsUi>& type);

  const std::vector<Ref<ComicPageView>>& Pages() const { return _pages; }
  std::shared_ptr<Texture> FinalTexture() const { return _finalPage->Texture(); }
  void SetFinalTexture(std::shared_ptr<Texture> texture) { _finalPage->SetPhoto(std::move(texture)); }

  // Puts `Textures` into the icon slots, which stay hidden until ShowStamps.
  void PrepareLoadMenu();
  void ShowStamps();
  // Runs the animator until it enters a state that carries its first StateSignals, and stops it there.
  Task<> PlayToRest();
  // Flies the final page over the target's rectangle, where it ends its life.
  Task<> AnimateFly(Ref<Node> targetTransform);

  Ref<engine::Animator> Animator;
  std::vector<std::shared_ptr<Texture>> Textures;  // the stamp icons; one that could not be made is null

 private:
  Ref<ComicPageView> _finalPage;
  std::vector<Ref<ComicPageView>> _pages;
  float flyTime = 5;
  Ref<CanvasGroup> _canvasGroup;
  Curve _moveCurve;
  Curve _fadeCurve;
  std::vector<Ref<RawImage>> _stampIconImages;
  float _fadeTime = 1;
};

}  // namespace Tintwork
