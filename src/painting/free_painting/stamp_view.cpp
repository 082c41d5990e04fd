/*
 * Puts a stamp's saved icon into its strip image and resizes that image as it is selected or let
 * go.
 */
#include "painting/free_painting/stamp_view.h"

#include "engine/core/type.h"
#include "engine/tween/tween.h"
#include "painting/free_painting/stamp.h"
#include "painting/systems/brush_utility.h"

namespace Tintwork {

void StampView::Describe(Type<StampView>& type) {
  type.Field("_preview", &StampView::_preview)
      .Field("_scaleRoot", &StampView::_scaleRoot)
      .Method("Selected", &StampView::Selected);
}

bool StampView::Init(const StampDesc& desc) {
  // Stored before the icon is tried, so Desc() gives this stamp even when Init returns false.
  _desc = desc;
  const auto icon = BrushUtility::TryLoad(desc.StampTemplate->Require<Stamp>().IconFileName);
  if (!icon) return false;
  icon->mipmaps = true;
  _preview->sprite = Sprite::FromTexture(icon);
  return true;
}

void StampView::Selected(bool state) { TweenScale(*_scaleRoot, Vec3(state ? 2 : 1), 0.3f); }

}  // namespace Tintwork
