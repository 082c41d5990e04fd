// The order and the scrolling of the strip's icons. Each has a square place, as high as the viewport.
#pragma once

#include "engine/ui/ui_rect.h"
#include "painting/free_painting/stamp_view.h"

namespace Tintwork {

class StampRow {
 public:
  StampRow(UiRect& content, UiRect& viewport) : _content(content), _viewport(viewport) {}

  bool IsScrollable() const { return _viewport->Size().x < Width(); }
  bool IsInViewport(Vec2 screenPoint) const { return _viewport->ContainsScreenPoint(screenPoint); }
  Ref<StampView> IconAt(Vec2 screenPoint) const;

  void Append(StampView& icon);
  // The icons to its right close the gap.
  void Remove(StampView& icon);
  // Into its own place if it still has one, or else between the icons that it is over.
  void PutBack(StampView& icon);
  // By screen pixels, as far as the row's ends allow.
  void ScrollContent(float pixels);

 private:
  float IconSize() const { return _viewport->Size().y; }
  float Width() const { return IconSize() * static_cast<float>(_icons.size()); }
  Vec3 PlaceOf(size_t index) const;
  void SlideToPlaces();

  Ref<UiRect> _content;  // hangs on the viewport's left edge, by its own
  Ref<UiRect> _viewport;
  std::vector<Ref<StampView>> _icons;
  float _scrollPosition = 0;  // 0 or less
};

}  // namespace Tintwork
