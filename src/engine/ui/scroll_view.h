// A window onto a larger rectangle, which the finger drags and flings. It clips to its own rectangle, and springs back
// from beyond the content's ends.
#pragma once

#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"

namespace engine {

class ScrollView : public Clip, public DragHandler {
 public:
  static void Describe(Type<ScrollView>& type);

  // 0 shows the content's left or bottom end, 1 its right or top end. Only the axes that scroll are set.
  Vec2 Progress() const;
  void SetProgress(Vec2 progress);
  bool IsDragged() const { return _finger.has_value(); }

  void Arrange() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  Ref<UiRect> content;
  bool horizontal = true;
  bool vertical = false;
  bool inertia = true;
  bool elastic = true;
  Vec2 velocity{0};  // units a second

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  Vec2 Axes() const { return {horizontal, vertical}; }
  // The anchored positions that the content may rest at: Max shows its left and bottom ends.
  Rect Range() const;
  Vec2 Overshoot() const;
  void MoveBy(Vec2 step);
  void Coast(float seconds);

  Ref<Scrollbar> _scrollbar;  // of the vertical axis when only that scrolls
  std::optional<int> _finger;
  Vec2 _draggedThisFrame{0};
};

}  // namespace engine
