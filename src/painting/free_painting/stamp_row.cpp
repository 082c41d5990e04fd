/*
 * Works out where each icon of the strip belongs and how far the row can scroll. A place follows
 * from the index in _icons alone: Append sets it at once, while Remove and PutBack change the list
 * and let SlideToPlaces move the nodes.
 */
#include "painting/free_painting/stamp_row.h"

#include "engine/tween/tween.h"

namespace Tintwork {

Ref<StampView> StampRow::IconAt(Vec2 screenPoint) const {
  const auto found = std::ranges::find_if(
      _icons, [&](const auto& icon) { return UiRect::Of(icon->GetNode()).ContainsScreenPoint(screenPoint); });
  return found == _icons.end() ? nullptr : *found;
}

void StampRow::Append(StampView& icon) {
  UiRect::Of(icon.GetNode()).SetSize(Vec2(IconSize()));
  UiRect::Of(icon.GetNode()).SetAnchoredPosition(PlaceOf(_icons.size()));
  _icons.emplace_back(icon);
}

void StampRow::Remove(StampView& icon) {
  std::erase(_icons, Ref(icon));
  icon.StartPosition.reset();
  // The row is shorter now, so the old scroll position may lie past its end; scrolling by 0 clamps
  // it again.
  ScrollContent(0);
  SlideToPlaces();
}

void StampRow::PutBack(StampView& icon) {
  Node& node = icon.GetNode();
  node.SetParent(&_content->GetNode());
  if (!icon.StartPosition) {
    const auto isToTheRight = [&](const auto& other) { return other->GetNode().Position().x > node.Position().x; };
    // With no icon further right, this adds it at the end.
    _icons.emplace(std::ranges::find_if(_icons, isToTheRight), icon);
  }
  SlideToPlaces();
}

void StampRow::ScrollContent(float pixels) {
  // A row of 700 in a viewport of 500 scrolls down to -200; one that fits gets 0 and stays put.
  const float end = std::min(0.f, _viewport->Size().x - Width());
  _scrollPosition = std::clamp(_scrollPosition + pixels / _viewport->GetNode().Scale().x, end, 0.f);
  _content->SetAnchoredPosition({_scrollPosition, _content->AnchoredPosition().y});
}

// The half puts the icon's middle in its square: at size 100 the places are 50, 150, 250.
Vec3 StampRow::PlaceOf(size_t index) const { return {IconSize() * (static_cast<float>(index) + 0.5f), 0, 0}; }

void StampRow::SlideToPlaces() {
  constexpr float kSeconds = 0.15f;
  for (size_t i = 0; i < _icons.size(); ++i) {
    KillTweens(_icons[i]->GetNode());
    TweenLocalMove(_icons[i]->GetNode(), PlaceOf(i), kSeconds);
  }
}

}  // namespace Tintwork
