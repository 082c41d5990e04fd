/*
 * Fits parts of an interface to the screen: SafeArea moves the anchors of its root into the safe
 * area, and FullScreenBackground moves its own offsets to reach over the outermost canvas. The
 * first looks at each update and writes only when the area has changed. The second is fitted when
 * it is enabled, and not again until the next time.
 */
#include "foundation/engine_support/platform/safe_area.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/type.h"
#include "engine/ui/canvas.h"

namespace Vyx::SafeArea {

using namespace engine;

void SafeArea::Describe(Type<SafeArea>& type) { type.Field("_uiRoot", &SafeArea::_uiRoot); }

void SafeArea::OnUpdate() {
  const Rect area = Use<ScreenSafeArea>().area.value_or(Rect::Between(Vec2(0), ScreenSize()));
  if (area == _lastSafeArea) return;
  // Anchors are fractions of the screen: on one 2000 pixels wide, an area from 100 to 1820 gives
  // 0.05 and 0.91.
  _uiRoot->SetAnchors(area.Min() / ScreenSize(), area.Max() / ScreenSize());
  _lastSafeArea = area;
}

void FullScreenBackground::OnEnable() {
  Ref<Canvas> canvas;
  for (const Node* above = GetNode().Parent(); above; above = above->Parent()) {
    // No break here: each canvas further up replaces the one before, which leaves the outermost.
    if (const auto outer = above->Get<Canvas>()) canvas = outer;
  }
  if (!canvas) return LogError("Can't find canvas. Can't scale {} to fullscreen mode.", GetNode().Label());

  // Brings the canvas's layout up to date before its bounds are read below.
  canvas->LayOut();
  UiRect& rect = UiRect::Of(GetNode());
  if (!_offsets) _offsets = Rect::Between(rect.OffsetMin(), rect.OffsetMax());
  // An anchor as a point of the area: 0.25 between 200 and 1000 is 400.
  const auto anchorIn = [](const Rect& area, Vec2 anchor) { return area.Min() + area.Size() * anchor; };
  // Finds where the corner would lie directly under the canvas, carries that point through world
  // space into the parent's space, and subtracts the parent's own anchor point. What is left is
  // the offset that puts the corner there.
  const auto fitted = [&](Vec2 anchor, Vec2 offset) {
    const Vec3 world = canvas->GetNode().ToWorld({anchorIn(canvas->LocalBounds(), anchor) + offset, 0});
    return Vec2(GetNode().Parent()->ToLocal(world)) - anchorIn(rect.ParentRect(), anchor);
  };
  rect.SetOffsets(fitted(rect.AnchorMin(), _offsets->Min()), fitted(rect.AnchorMax(), _offsets->Max()));
}

}  // namespace Vyx::SafeArea
