/*
 * Ties the names under which painting settings, brushes and stamps are described to the members
 * that hold them. Nothing is computed here; a member without a line in its Describe is unknown to
 * the type system.
 */
#include "painting/model/config_asset.h"

#include "engine/core/type.h"
#include "engine/render/material.h"
#include "painting/brush/brush_tool_controller.h"
#include "painting/model/stamp_desc.h"
#include "painting/screens/music.h"

namespace Tintwork {

void ConfigAsset::Describe(Type<ConfigAsset>& type) {
  // BlitMaterial and the two templates point to types that the headers only declare, which is why
  // their full definitions are included above.
  type.Field("Size", &ConfigAsset::Size)
      .Field("Color", &ConfigAsset::Color)
      .Field("BlitMaterial", &ConfigAsset::BlitMaterial)
      .Field("EraseMaterial", &ConfigAsset::EraseMaterial)
      .Field("ZoomModifier", &ConfigAsset::ZoomModifier)
      .Field("PinchTurnRatio", &ConfigAsset::PinchTurnRatio)
      .Field("MinTurnAngle", &ConfigAsset::MinTurnAngle)
      .Field("MinPinchDistance", &ConfigAsset::MinPinchDistance)
      .Field("PinchRatio", &ConfigAsset::PinchRatio)
      .Field("FinalPageTextureHeight", &ConfigAsset::FinalPageTextureHeight)
      .Field("BrushToolControllerTemplate", &ConfigAsset::BrushToolControllerTemplate)
      .Field("TimeToWait", &ConfigAsset::TimeToWait)
      .Field("AudioMixerHolderTemplate", &ConfigAsset::AudioMixerHolderTemplate)
      .Field("MaskedBlitMaterial", &ConfigAsset::MaskedBlitMaterial);
}

void BrushDesc::Describe(Type<BrushDesc>& type) {
  type.Field("Override", &BrushDesc::Override)
      .Field("DefaultSize", &BrushDesc::DefaultSize)
      .Field("Stroke", &BrushDesc::Stroke);
}

// A description that never sets Id keeps the header's default, kFreeStampId, which is "Free".
void StampDesc::Describe(Type<StampDesc>& type) {
  type.Field("Id", &StampDesc::Id).Field("StampTemplate", &StampDesc::StampTemplate);
}

}  // namespace Tintwork
