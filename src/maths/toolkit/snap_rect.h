// Makes the scroll view on its node rest on whole pages: each child of the view's content is one.
#pragma once

#include <memory>
#include <vector>

#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_image.h"
#include "maths/toolkit/names.h"

namespace Vyx::Toolkit {

class QuovSnapRect : public Component, public DragHandler {
 public:
  static void Describe(Type<QuovSnapRect>& type);

  void NextScreen() { LerpToPage(_currentPage + 1); }
  void PreviousScreen() { LerpToPage(_currentPage - 1); }
  void SetPage(int index);
  void LerpToPage(int index);
  int GetNearestPage() const;
  void SetPagePositions();
  void InitPageSelection();
  void SetPageSelection(int index);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  int startingPage = 0;
  float fastSwipeThresholdTime = 0.3f;
  int fastSwipeThresholdDistance = 100;
  float decelerationRate = 10;
  Ref<Node> prevButton;  // these two may be left out
  Ref<Node> nextButton;
  std::shared_ptr<Sprite> unselectedPage;
  std::shared_ptr<Sprite> selectedPage;
  Ref<Node> pageSelectionIcons;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  int PageCount() const { return static_cast<int>(_pagePositions.size()); }
  void ShowIcon(int index, const std::shared_ptr<Sprite>& sprite) const;

  int _fastSwipeThresholdMaxLimit = 0;
  Ref<ScrollView> _scrollRectComponent;
  Ref<UiRect> _container;
  bool _horizontal = true;
  int _currentPage = 0;
  bool _lerp = false;
  Vec2 _lerpTo{0};
  std::vector<Vec2> _pagePositions;
  bool _dragging = false;
  double _timeStamp = 0;
  Vec2 _startPosition{0};
  bool _showPageSelection = false;
  int _previousPageSelectionIndex = -1;
  std::vector<Ref<UiImage>> _pageSelectionImages;
};

// The same, with a row of icons that shows the page.
class ScrollSnapRect : public QuovSnapRect {
 protected:
  void OnStart() override;
};

}  // namespace Vyx::Toolkit
