/*
 * Changes scenes in two ways: behind a fading screen, or with a story's comics carried into the
 * menu. Both share the _loading flag, so one request runs at a time, and both keep their coroutine
 * in _flow, which is cancelled when the loader is destroyed. The loader stores itself in the
 * storage pool, where each scene can find it.
 */
#include "painting/screens/loader.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/type.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "painting/model/constants.h"
#include "painting/model/pools.h"
#include "painting/screens/comics_ui.h"
#include "painting/screens/destroy_at_exit.h"
#include "painting/screens/level_buttons.h"
#include "painting/screens/sound_manager.h"
#include "painting/systems/brush_utility.h"

namespace Tintwork {

namespace {

void SaveFinalPicture(const ComicsUi& comics, const std::string& file) {
  // The cast gives null for a missing photo or another kind of texture, and then the file is left
  // as it is.
  if (const auto photo = std::dynamic_pointer_cast<RenderTexture>(comics.FinalTexture()))
    BrushUtility::SaveRenderTexture(photo.get(), file);
}

Task<> FlyPages(Ref<ComicsUi> comics) {
  comics->Animator->SetTrigger(AnimatorConstants::EndState);
  co_await comics->PlayToRest();
}

Task<> FlyPictureToButton(Ref<ComicsUi> comics, Ref<MenuLevelButton> button) {
  SoundManager::Play("finalPageFly");
  // Taken before the flight, because AnimateFly destroys the page that holds it.
  const auto picture = comics->FinalTexture();
  co_await comics->AnimateFly(button->ImageRectTransform);
  button->SetImage(picture, {0, 0, 1, 1});
  // From here the button shows what is on disk, or the cover if that cannot be read.
  button->LoadFromFile();
}

Task<> ShowStampUnlock(Ref<ComicsUi> comics) {
  comics->Animator->SetInteger(AnimatorConstants::ShowStamps, static_cast<int>(comics->Textures.size()));
  comics->ShowStamps();
  co_await comics->PlayToRest();
}

}  // namespace

void Loader::Describe(Type<Loader>& type) {
  type.Field("_loadingScreen", &Loader::_loadingScreen)
      .Field("_canvasGroup", &Loader::_canvasGroup)
      .Field("_fadeDuration", &Loader::_fadeDuration)
      .Field("_showFadeCurve", &Loader::_showFadeCurve)
      .Field("_hideFadeCurve", &Loader::_hideFadeCurve);
}

Ref<Loader> Loader::Registered() {
  EntityPool& storage = Pools::sharedInstance().storage;
  return storage.Has<LoaderComponent>() ? storage.Get<LoaderComponent>().value : nullptr;
}

void Loader::OnCreate() { _loadingScreen->SetActive(false); }

void Loader::OnStart() {
  // A menu that is loaded again brings its own loader, which gives way to the registered one.
  if (Registered()) return Destroy(GetNode());
  Pools::sharedInstance().storage.Replace<LoaderComponent>(this);
  KeepAcrossLoads(GetNode());
}

void Loader::OnDestroy() {
  _flow.Cancel();
  // Without the comparison, a surplus loader would unregister the surviving one as it goes.
  if (Registered() == this) Pools::sharedInstance().storage.Remove<LoaderComponent>();
}

void Loader::LoadScene(std::string sceneName) {
  // The exchange returns the old flag, so the first request sees false and starts, and a second
  // sees true and is dropped.
  if (!std::exchange(_loading, true)) _flow = Start(*this, LoadBehindScreen(std::move(sceneName)));
}

// A load takes a single frame, so it waits for the screen to cover it.
Task<> Loader::LoadBehindScreen(std::string sceneName) {
  _loadingScreen->SetActive(true);
  // The previous load's fade-out may still be running, since _loading is cleared before it starts.
  // Left alone, it would work against this fade and switch the screen off during the load.
  KillTweens(*_canvasGroup);
  co_await TweenField(*_canvasGroup, _canvasGroup->alpha, 1, _fadeDuration).With(_showFadeCurve);
  co_await LoadSceneAsync(sceneName);
  _loading = false;
  TweenField(*_canvasGroup, _canvasGroup->alpha, 0, _fadeDuration).With(_hideFadeCurve).OnComplete([this] {
    _loadingScreen->SetActive(false);
  });
}

void Loader::LoadMenuWithComics(ComicsUi& comicsUi, std::string currentStageName, std::string targetPreviewFile) {
  if (std::exchange(_loading, true)) {
    // The child pressed back in the story's last moment, and has earned the picture all the same.
    SaveFinalPicture(comicsUi, targetPreviewFile);
    return;
  }
  _flow = Start(*this, ReturnWithComics(comicsUi, std::move(currentStageName), std::move(targetPreviewFile)));
}

Task<> Loader::ReturnWithComics(Ref<ComicsUi> comicsUi, std::string currentStageName, std::string targetPreviewFile) {
  const DestroyAtExit closing(comicsUi->GetNode());
  // The button goes on showing the earlier picture until the page lands, though the new one is safe on disk at once.
  const auto earlierPicture = MenuLevelButton::ReadPreview(targetPreviewFile);
  // This has to follow the read above, because it writes to the same file.
  SaveFinalPicture(*comicsUi, targetPreviewFile);
  // The comics belong to the scene that is about to be replaced, and the steps after the load
  // still need them.
  KeepAcrossLoads(comicsUi->GetNode());
  if (currentStageName != SceneNameConstants::Menu) co_await LoadSceneAsync(SceneNameConstants::Menu);
  _loading = false;

  const Ref<MenuLevelButton> button =
      LevelButtons::Instance() ? LevelButtons::Instance()->GetButtonFor(targetPreviewFile) : nullptr;
  if (!button) co_return;
  // The menu's own ReloadAll may already have shown the new file, so the earlier picture is put
  // back. Null brings back the cover.
  button->ShowPreview(earlierPicture);
  co_await FlyPages(comicsUi);
  co_await FlyPictureToButton(comicsUi, button);
  co_await ShowStampUnlock(comicsUi);
}

void SystemFaderRotator::OnUpdate() {
  constexpr float kDegreesPerSecond = -200;
  // Scaling by the frame time keeps the speed the same at any frame rate: a full turn takes 1.8
  // seconds.
  GetNode().SetLocalAngle(GetNode().LocalAngle() + kDegreesPerSecond * DeltaTime());
}

}  // namespace Tintwork
