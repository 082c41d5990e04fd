// The root of the scene "FreePainting": fills the pools, runs the systems, and saves a changed picture into the gallery
// when the child leaves or the app is closed, and between strokes while it is painted, so that even a crash loses no
// more than the last few seconds. A visit's picture is one new file, so a reopened picture stays as it was.
#pragma once

#include <optional>
#include <string>

#include "engine/render/render_texture.h"
#include "engine/ui/raw_image.h"
#include "painting/free_painting/stamp_panel.h"
#include "painting/free_painting/stamp_tool.h"
#include "painting/model/config_asset.h"
#include "painting/screens/painting_ui_controller.h"

namespace Tintwork {

class FreePaintingGame : public Component {
 public:
  static void Describe(Type<FreePaintingGame>& type);

  // How long after a save, at least, the next one comes while the child paints.
  static constexpr double kKeepEvery = 5;

  bool IsDirty() const;

  Ref<Tintwork::BrushToolController> BrushToolController;
  Ref<AvailableBrushesController> BrushController;
  Ref<AvailiableStampsController> StampsController;
  Ref<Tintwork::ConfigAsset> ConfigAsset;
  Ref<PaintingUIController> PaintingUi;
  Ref<Camera> ScreenshotCamera;  // sees only the stamps, and does not clear
  Ref<Camera> MainCamera;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnQuit() override { SaveChanges(); }
  void OnDestroy() override;

 private:
  std::shared_ptr<Systems> CreateSystems(Pools& pools) const;
  void ShapeSheetForReopenedPicture(Pools& pools) const;
  void SaveChanges();
  void KeepWhilePainting();
  void Keep();
  // Saves the image's paint, and over it whatever the camera sees. A wholly clear picture is not saved, and takes the
  // place of what was saved there before.
  void Autosave(RawImage& image, Camera& camera, const std::string& relativePath);

  Ref<Animator> _uiAnimator;
  Ref<RawImage> _currentImageTexture;
  Ref<StampPanel> _stampPanel;
  std::shared_ptr<Systems> _systems;
  std::optional<std::string> _picture;  // the file of this visit's picture, once it has been saved
  double _keptAt = 0;
  int _keptStampChanges = 0;
  std::shared_ptr<RenderTexture> _photo;
};

}  // namespace Tintwork
