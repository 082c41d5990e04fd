/*
 * Turns free scrolling into scrolling by whole pages. At the start the pages are laid end to end
 * in the content, and for each one the content position that brings it into view is stored.
 * Buttons and the end of a drag choose a target through LerpToPage, and OnUpdate then glides the
 * content there frame by frame. A new drag drops the glide. The icons stay off until
 * InitPageSelection has matched them with the stored pages.
 */
#include "maths/toolkit/snap_rect.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/type.h"
#include "engine/ui/button.h"

namespace Vyx::Toolkit {

void QuovSnapRect::Describe(Type<QuovSnapRect>& type) {
  type.Field("startingPage", &QuovSnapRect::startingPage)
      .Field("fastSwipeThresholdTime", &QuovSnapRect::fastSwipeThresholdTime)
      .Field("fastSwipeThresholdDistance", &QuovSnapRect::fastSwipeThresholdDistance)
      .Field("decelerationRate", &QuovSnapRect::decelerationRate)
      .Field("prevButton", &QuovSnapRect::prevButton)
      .Field("nextButton", &QuovSnapRect::nextButton)
      .Field("unselectedPage", &QuovSnapRect::unselectedPage)
      .Field("selectedPage", &QuovSnapRect::selectedPage)
      .Field("pageSelectionIcons", &QuovSnapRect::pageSelectionIcons);
}

void QuovSnapRect::OnStart() {
  _scrollRectComponent = Require<ScrollView>();
  _container = _scrollRectComponent->content;
  // Both directions on, or both off, gives no single axis to page along, so either case falls back
  // to horizontal.
  const bool confusing = _scrollRectComponent->horizontal == _scrollRectComponent->vertical;
  if (confusing) LogWarning("Confusing setting of horizontal/vertical direction. Default set to horizontal.");
  _horizontal = confusing || _scrollRectComponent->horizontal;
  // The positions must exist before SetPage, which does nothing while the list is empty.
  SetPagePositions();
  SetPage(startingPage);
  if (nextButton) nextButton->Require<Button>().clicked.Connect(*this, [this] { NextScreen(); });
  if (prevButton) prevButton->Require<Button>().clicked.Connect(*this, [this] { PreviousScreen(); });
}

void QuovSnapRect::SetPagePositions() {
  const auto pages = _container->GetNode().Children();
  // The page length, cut to whole units, is also the upper limit for a flick.
  const int size = _fastSwipeThresholdMaxLimit = static_cast<int>(UiRect::Of(GetNode()).Size()[_horizontal ? 0 : 1]);
  const int total = size * static_cast<int>(pages.size());
  const auto along = [this](int length) { return _horizontal ? Vec2(length, 0) : Vec2(0, length); };
  _container->SetSizeDelta(along(total));
  _container->SetAnchoredPosition(along(total / 2));
  _pagePositions.clear();
  for (const auto& page : pages) {
    // PageCount() grows with each push, so it serves as the index of this page. With three pages
    // of 800, total is 2400 and the offsets are -800, 0 and 800.
    const int offset = size / 2 - total / 2 + PageCount() * size;
    // Vertical pages run downwards, so their offset changes sign.
    const Vec2 position = along(_horizontal ? offset : -offset);
    UiRect::Of(*page).SetAnchoredPosition(position);
    // The content has to move the opposite way to show a page: the horizontal page at -800 is seen
    // with the content at 800.
    _pagePositions.push_back(-position);
  }
}

void QuovSnapRect::SetPage(int index) {
  LerpToPage(index);
  // Borrows LerpToPage for its clamping, then takes the glide back and jumps. Without pages the
  // flag stays down and nothing moves.
  if (std::exchange(_lerp, false)) _container->SetAnchoredPosition(_lerpTo);
}

void QuovSnapRect::LerpToPage(int index) {
  if (_pagePositions.empty()) return;
  // Clamping lets NextScreen and PreviousScreen step past either end without a check of their own.
  _currentPage = std::clamp(index, 0, PageCount() - 1);
  _lerpTo = _pagePositions[_currentPage];
  _lerp = true;
}

int QuovSnapRect::GetNearestPage() const {
  if (_pagePositions.empty()) return _currentPage;
  const auto distance = [at = _container->AnchoredPosition()](Vec2 page) { return glm::distance(page, at); };
  // On a tie the lower page wins, as min_element returns the first of equals.
  return static_cast<int>(std::ranges::min_element(_pagePositions, {}, distance) - _pagePositions.begin());
}

void QuovSnapRect::OnUpdate() {
  const int nearest = GetNearestPage();
  if (nextButton) nextButton->SetActive(nearest != PageCount() - 1);
  if (prevButton) prevButton->SetActive(nearest != 0);
  if (!_lerp) return;
  // Covers a share of the remaining way, so the glide slows as it nears: at rate 10 and a frame of
  // 0.02 s, a fifth of it.
  _container->SetAnchoredPosition(Lerp(_container->AnchoredPosition(), _lerpTo, decelerationRate * DeltaTime()));
  // Shrinking steps would trail on for long, so the last half unit is jumped. The velocity is
  // cleared so that the view's own scrolling doesn't carry the content off the page.
  if (glm::distance(_container->AnchoredPosition(), _lerpTo) < 0.5f) {
    _container->SetAnchoredPosition(_lerpTo);
    _lerp = false;
    _scrollRectComponent->velocity = Vec2(0);
  }
  if (_showPageSelection) SetPageSelection(nearest);
}

// The glide must stop here, or OnUpdate would pull against the finger. The lowered _dragging makes
// the next OnDrag record a new start.
void QuovSnapRect::OnBeginDrag(const PointerEvent&) { _lerp = _dragging = false; }

void QuovSnapRect::OnDrag(const PointerEvent&) {
  if (!std::exchange(_dragging, true)) {
    _timeStamp = Use<Clock>().unscaledTime;
    _startPosition = _container->AnchoredPosition();
  } else if (_showPageSelection) {
    SetPageSelection(GetNearestPage());
  }
}

void QuovSnapRect::OnEndDrag(const PointerEvent&) {
  const Vec2 moved = _container->AnchoredPosition() - _startPosition;
  // Positive means towards the next page on both axes: the content moves left for it when
  // horizontal, and up when vertical.
  const float onwards = _horizontal ? -moved.x : moved.y;
  const bool flick = Use<Clock>().unscaledTime - _timeStamp < fastSwipeThresholdTime &&
                     std::abs(onwards) > static_cast<float>(fastSwipeThresholdDistance) &&
                     std::abs(onwards) < static_cast<float>(_fastSwipeThresholdMaxLimit);
  // A flick turns one page however short it was: 150 units in 0.2 s from page 1 leads to page 2
  // with the default thresholds. A slower, shorter or page-long drag settles on the nearest page.
  LerpToPage(flick ? _currentPage + (onwards > 0 ? 1 : -1) : GetNearestPage());
  _dragging = false;
}

void QuovSnapRect::InitPageSelection() {
  _showPageSelection = unselectedPage && selectedPage;
  if (!_showPageSelection) return;
  if (!pageSelectionIcons || pageSelectionIcons->ChildCount() != _pagePositions.size()) {
    _showPageSelection = false;
    return LogInfo("Different count of pages and selection icons - will not show page selection");
  }
  // No icon is marked yet, and ShowIcon skips -1, so the first selection has nothing to unmark.
  _previousPageSelectionIndex = -1;
  _pageSelectionImages.clear();
  for (const auto& icon : pageSelectionIcons->Children()) {
    if (!icon->Get<UiImage>())
      LogWarning("Page selection icon at position {} is missing Image component", _pageSelectionImages.size());
    // A missing image is stored as null to keep the icon indices in step with the pages.
    _pageSelectionImages.push_back(icon->Get<UiImage>());
  }
}

void QuovSnapRect::SetPageSelection(int index) {
  if (index == _previousPageSelectionIndex) return;
  ShowIcon(std::exchange(_previousPageSelectionIndex, index), unselectedPage);
  ShowIcon(index, selectedPage);
}

void QuovSnapRect::ShowIcon(int index, const std::shared_ptr<Sprite>& sprite) const {
  if (index < 0 || index >= std::ssize(_pageSelectionImages)) return;
  const auto& image = _pageSelectionImages[index];
  if (!image) return;
  image->sprite = sprite;
  if (const auto size = image->NaturalSize()) UiRect::Of(image->GetNode()).SetSize(*size);
}

void ScrollSnapRect::OnStart() {
  // The base must run first, because InitPageSelection compares the icon count with the page
  // positions it fills.
  QuovSnapRect::OnStart();
  InitPageSelection();
  SetPageSelection(startingPage);
}

}  // namespace Vyx::Toolkit
