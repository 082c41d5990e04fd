// The painting settings. Every painting scene has them, and its root puts them into the Storage pool.
#pragma once

#include "painting/model/brush_desc.h"

namespace Tintwork {

class AudioMixerHolder;
class BrushToolController;

class ConfigAsset : public Component {
 public:
  static void Describe(Type<ConfigAsset>& type);

  Vec2 Size{15};
  engine::Color Color{0, 0, 1, 1};
  std::shared_ptr<Material> BlitMaterial;
  std::shared_ptr<Material> EraseMaterial;
  float ZoomModifier = 0.05f;
  float PinchTurnRatio = 1;
  float MinTurnAngle = 0.01f;
  float MinPinchDistance = 0.1f;
  float PinchRatio = 1;
  int FinalPageTextureHeight = 512;
  Ref<BrushToolController> BrushToolControllerTemplate;
  // Seconds from the last touch to the end of a step that is painted enough.
  float TimeToWait = 0.5f;
  Ref<AudioMixerHolder> AudioMixerHolderTemplate;
  std::shared_ptr<Material> MaskedBlitMaterial;
};

}  // namespace Tintwork
