/*
 * Runs a free painting visit from filling the pools to leaving the scene. OnCreate publishes the
 * controllers and builds the systems from them, OnStart shapes the sheet and initializes the
 * systems, and each frame executes them before the late update decides between a timed save and
 * the exit. Both kinds of save, and the one on quitting, end in Keep, which resets the change
 * markers and has Autosave merge paint and stamps into one image.
 */
#include "painting/free_painting/free_painting_game.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/type.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "painting/brush/brush_tool_controller.h"
#include "painting/free_painting/gallery_files.h"
#include "painting/model/constants.h"
#include "painting/screens/stamp_utility.h"
#include "painting/story_engine/story_utility.h"
#include "painting/systems/blit_systems.h"
#include "painting/systems/brush_utility.h"
#include "painting/systems/canvas_systems.h"
#include "painting/systems/frame_systems.h"
#include "painting/systems/selection_systems.h"

namespace Tintwork {

void FreePaintingGame::Describe(Type<FreePaintingGame>& type) {
  type.Field("BrushToolController", &FreePaintingGame::BrushToolController)
      .Field("BrushController", &FreePaintingGame::BrushController)
      .Field("StampsController", &FreePaintingGame::StampsController)
      .Field("ConfigAsset", &FreePaintingGame::ConfigAsset)
      .Field("PaintingUi", &FreePaintingGame::PaintingUi)
      .Field("ScreenshotCamera", &FreePaintingGame::ScreenshotCamera)
      .Field("MainCamera", &FreePaintingGame::MainCamera)
      .Field("_uiAnimator", &FreePaintingGame::_uiAnimator)
      .Field("_currentImageTexture", &FreePaintingGame::_currentImageTexture)
      .Field("_stampPanel", &FreePaintingGame::_stampPanel);
}

void FreePaintingGame::OnCreate() {
  Pools& pools = Pools::sharedInstance();
  pools.storage.Replace<ConfigComponent>(ConfigAsset);
  // The brush and stamp systems are stored beside their lists, because CreateSystems fetches them
  // from this pool; both must be in place before it is called below.
  pools.uI.Set<AvailableBrushesComponent>(BrushController->Brushes)
      .Add<SystemsComponent>(BrushUtility::CreateSystems(pools));
  pools.uI.Set<AvailableStampsComponent>(StampsController->Stamps)
      .Add<SystemsComponent>(StampUtility::CreateSystems())
      .Add<CameraComponent>(MainCamera);
  PaintingUi->Init(pools.uI);
  _uiAnimator->SetBool(AnimatorConstants::PaintPanelShow, true);
  pools.painting.CreateEntity().Add<BrushToolComponent>(BrushToolController);
  _systems = CreateSystems(pools);
}

std::shared_ptr<Systems> FreePaintingGame::CreateSystems(Pools& pools) const {
  auto systems = std::make_shared<Systems>("Systems");
  systems->Add<FreePaintingInitializationSystem>(pools, *_currentImageTexture)
      .Add<UpdateBrushControllerRenderTexture>(pools)
      .Add<UpdateBrushColorSystem>(pools)
      .Add<SetBrushModeToAnimatorState>(pools, *_uiAnimator)
      .Add(pools.uI.EntityWith<AvailableStampsComponent>()->Get<SystemsComponent>().Systems)
      .Add(pools.uI.EntityWith<AvailableBrushesComponent>()->Get<SystemsComponent>().Systems)
      .Add<BrushToolSystemsActivationSystems>(pools)
      .Add<StampToolSystemsActivationSystems>(pools)
      .Add<FreePaintingHandlerSystem>(pools, _currentImageTexture->GetNode())
      .Add<EraseBlitReactiveSystem>(pools)
      .Add<BlitReactiveSystem>(pools)
      .Add<DestroySystem>(pools.painting)
      .Add<DestroySystem>(pools.uI)
      .Add<TickSystem>(pools);
  return systems;
}

// It may have been painted in a window of another shape.
void FreePaintingGame::ShapeSheetForReopenedPicture(Pools& pools) const {
  // A new picture has no texture here yet and keeps the sheet's own shape. A reopened one of 1024
  // by 768 sets the ratio to 1.33.
  if (!pools.painting.Has<TextureComponent>()) return;
  const Vec2 size = pools.painting.Get<TextureComponent>().Texture->Size();
  _currentImageTexture->GetNode().GetInParents<AspectFitter>()->SetRatio(size.x / size.y);
}

void FreePaintingGame::OnStart() {
  ShapeSheetForReopenedPicture(Pools::sharedInstance());
  _currentImageTexture->GetNode().GetInParents<Canvas>()->LayOut();  // the paint takes its shape from the sheet
  _systems->Initialize();
  // Cleared after Initialize, so that nothing marked during the setup counts as a change made by
  // the child.
  Use<CanvasChanges>().isDirty = false;
  // Counting from here makes the first timed save wait its full interval too.
  _keptAt = GameTime();
  // Made while the sheet comes in, so that the first save between strokes does not pay for it.
  if (_currentImageTexture->texture) {
    _photo = std::make_shared<RenderTexture>(_currentImageTexture->texture->Size());
    Use<Graphics>().Preload(_photo);
  }
}

void FreePaintingGame::OnUpdate() { _systems->Execute(); }

void FreePaintingGame::OnLateUpdate() {
  Pools& pools = Pools::sharedInstance();
  if (!pools.storage.Has<TargetScene>()) return KeepWhilePainting();
  // Saved while the stamp panel is still enabled, since IsDirty asks it about its stamps and they
  // belong in the picture.
  SaveChanges();
  _stampPanel->SetEnabled(false);
  GetNode().SetActive(false);
  StoryUtility::ExitGameScene(pools);
}

// Not before, because the interface goes on using the pools while the loading screen fades in.
void FreePaintingGame::OnDestroy() { StoryUtility::ResetGame(Pools::sharedInstance(), GetNode(), *_systems); }

// Active stamps count even if a timed save has already caught them, so leaving with stamps on the
// sheet writes the picture once more.
bool FreePaintingGame::IsDirty() const { return Use<CanvasChanges>().isDirty || _stampPanel->HasActiveStamps(); }

void FreePaintingGame::SaveChanges() {
  if (!_currentImageTexture->texture || !IsDirty()) return LogInfo("No changes on image. No need to save.");
  Keep();
}

// Only while no finger is down, so that no stroke or stamp is caught halfway.
void FreePaintingGame::KeepWhilePainting() {
  // The stamps' change counter is compared with its value at the last save. Asking for active
  // stamps instead would save again every few seconds while a stamp merely lies there.
  const bool changed = Use<CanvasChanges>().isDirty || _stampPanel->Changes() != _keptStampChanges;
  if (!changed || !_currentImageTexture->texture || Use<Input>().IsPointerDown()) return;
  // After a save at second 10, a change at second 12 waits until 15, while one at second 30 is
  // saved as soon as no finger is down.
  if (GameTime() - _keptAt >= kKeepEvery) Keep();
}

void FreePaintingGame::Keep() {
  // The path is chosen at the first save and then kept, so later saves of the visit overwrite that
  // file instead of filling the gallery with stages of one picture.
  if (!_picture) _picture = GalleryFiles::FreePath(LocalNow());
  Use<CanvasChanges>().isDirty = false;
  _keptStampChanges = _stampPanel->Changes();
  _keptAt = GameTime();
  Autosave(*_currentImageTexture, *ScreenshotCamera, *_picture);
}

// Works in three steps: the paint is copied into _photo, the camera draws the stamps over it, and
// the pixels are read back to be stored or, if all are clear, dropped. The image must have a
// texture, which both callers of Keep check.
void FreePaintingGame::Autosave(RawImage& image, Camera& camera, const std::string& relativePath) {
  // Kept from one save to the next, since a new texture the size of the sheet costs more than the whole save.
  if (!_photo || _photo->Size() != image.texture->Size())
    _photo = std::make_shared<RenderTexture>(image.texture->Size());
  // The paint is copied and not photographed, so that no number of savings blurs it.
  Blit(*image.texture, *_photo);
  const auto corners = UiRect::Of(image.GetNode()).WorldCorners();
  // Corners 0 and 2 lie diagonally opposite, so they span the whole sheet.
  const Rect sheet = Rect::Between(corners[0], corners[2]);
  camera.GetNode().SetPosition({sheet.Center(), camera.GetNode().Position().z});
  // The orthographic size is half the height of the view: a sheet 10 units high needs 5.
  camera.orthographicSize = sheet.height / 2;
  camera.target = _photo;
  camera.Render();
  // Released so that the camera does not go on holding the photo as its target.
  camera.target = nullptr;

  Image picture = BrushUtility::Texture2DFromRenderTexture(*_photo);
  if (std::ranges::all_of(picture.Pixels(), [](Pixel pixel) { return pixel.a == 0; })) {
    // With an error code the removal does not throw, and a file that was never written is no
    // error.
    std::error_code ignored;
    std::filesystem::remove(BrushUtility::DataPath(relativePath), ignored);
    return LogInfo("Image not saved");
  }
  // The callback owns a copy of the path, so it does not depend on the caller's string still being
  // there.
  BrushUtility::Save(std::move(picture), relativePath, [path = relativePath] { LogInfo("Image saved to {}", path); });
}

}  // namespace Tintwork
