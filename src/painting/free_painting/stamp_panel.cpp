/*
 * Carries each touch through the states of Movement. OnUpdate follows the first finger that is
 * down, Press finds what it hit, Decide makes a touch on the strip a scroll or a drag, and Release
 * finishes and clears the selection. TurnIntoStamp and TurnIntoIcon swap an icon and its stamp,
 * which share one Index, and the stamp moves between _inactiveStamps and _stamps. The gestures
 * need the _camera and _row that OnStart sets.
 */
#include "painting/free_painting/stamp_panel.h"

#include "engine/core/clock.h"
#include "engine/core/type.h"
#include "engine/storage/settings_store.h"
#include "engine/tween/tween.h"
#include "painting/model/pools.h"
#include "painting/screens/sound_manager.h"
#include "painting/screens/stamp_utility.h"

namespace Tintwork {
namespace {

constexpr float kScalePerNotch = 0.1f;
constexpr float kDegreesPerNotch = 15;

Rect WorldRect(const UiRect& rect) {
  const auto corners = rect.WorldCorners();
  return Rect::Between(corners[0], corners[2]);
}

// The index must be in the list, as the result is dereferenced unchecked. SetStamps ensures a
// match by giving each icon a stamp with the same Index.
template <class T>
Ref<T> WithIndex(const std::vector<Ref<T>>& items, int index) {
  return *std::ranges::find_if(items, [&](const Ref<T>& item) { return item->Index == index; });
}

}  // namespace

void StampPanel::Describe(Type<StampPanel>& type) {
  type.Field("_stampActivationDelay", &StampPanel::_stampActivationDelay)
      .Field("_minSclalingDistance", &StampPanel::_minSclalingDistance)
      .Field("_scaleSensitivity", &StampPanel::_scaleSensitivity)
      .Field("_rotationSensitivity", &StampPanel::_rotationSensitivity)
      .Field("_content", &StampPanel::_content)
      .Field("_viewport", &StampPanel::_viewport)
      .Field("_image", &StampPanel::_image)
      .Field("_stampViewTemplate", &StampPanel::_stampViewTemplate)
      .Field("_targetImage", &StampPanel::_targetImage)
      .Field("_stampsRoot", &StampPanel::_stampsRoot);
}

void StampPanel::OnEnable() { SoundManager::Play("instrumentPanelOpen"); }

void StampPanel::OnStart() {
  const Entity& available = *Pools::sharedInstance().uI.EntityWith<AvailableStampsComponent>();
  _camera = available.Get<CameraComponent>().Camera;
  _image->SetAnchoredPosition({_image->AnchoredPosition().x, _image->Size().y * _image->Pivot().y});
  _row.emplace(*_content, *_viewport);
  SetStamps(available.Get<AvailableStampsComponent>().Stamps);
}

void StampPanel::SetStamps(const std::vector<StampDesc>& stamps) {
  const auto unlocked = StampUtility::ParseStampSerialization(Settings().GetString(StampUtility::StampUnlockedKey));
  for (int index = 0; index < std::ssize(stamps); ++index) {
    // A locked stamp still uses up its index: if only the second of three is unlocked, its Index
    // is 1.
    if (std::ranges::count(unlocked, stamps[index].Id) == 0) continue;
    StampView& icon = Instantiate(*_stampViewTemplate, &_content->GetNode());
    if (!icon.Init(stamps[index])) {
      Destroy(icon.GetNode());
      continue;
    }
    icon.GetNode().name = stamps[index].Id + "Icon";
    _row->Append(icon);
    _stampViews.emplace_back(icon);

    Stamp& stamp = Instantiate(*stamps[index].StampTemplate, &*_stampsRoot).Require<Stamp>();
    stamp.GetNode().SetActive(false);
    stamp.Renderer().sprite = icon.Picture();
    stamp.Index = icon.Index = index;
    _inactiveStamps.emplace_back(stamp);
  }
}

void StampPanel::Select(Stamp& stamp) {
  _selectedStamp = stamp;
  Pools::sharedInstance().uI.Replace<CurrentStampIndex>(stamp.Index);
}

void StampPanel::OnUpdate() {
  std::vector<Finger> fingers = Use<Input>().Fingers();
  std::erase_if(fingers, [](const Finger& finger) { return !finger.IsDown(); });
  // Choosing a brush with another finger ends the touch too, so that nothing is left hanging in the air.
  if (fingers.empty() || Pools::sharedInstance().uI.Has<CurrentBrushIndex>()) return Release();

  const Vec2 touch = fingers[0].position;
  // When another finger takes the lead, movement is measured from where that one is now. Otherwise
  // lifting the first of two fingers would make the stamp jump by the distance between them.
  if (std::exchange(_finger, fingers[0].id) != fingers[0].id) _previousTouch = touch;
  if (_movement == Movement::None) Press(touch);
  switch (_movement) {
    case Movement::None:
    case Movement::Ignored:
      break;
    case Movement::Undecided:
      return Decide(touch);  // its distance counts towards whatever it becomes
    case Movement::Scrolling:
      _row->ScrollContent(touch.x - _previousTouch.x);
      break;
    case Movement::DraggingIcon:
      DragIcon(touch - _previousTouch);
      break;
    case Movement::HoldingStamp:
      Hold();
      break;
    case Movement::ControllingStamp:
      ControlStamp(fingers);
      break;
  }
  _previousTouch = touch;
}

void StampPanel::Press(Vec2 touch) {
  _firstTouch = _previousTouch = touch;
  _movement = Movement::Ignored;
  if (_row->IsInViewport(touch)) {
    // May be null between icons; the touch stays Undecided all the same, since it can still scroll
    // the row.
    _selectedStampView = _row->IconAt(touch);
    if (_selectedStampView)
      _selectedStampView->StartPosition = UiRect::Of(_selectedStampView->GetNode()).AnchoredPosition();
    _movement = Movement::Undecided;
    return;
  }
  // _stamps has the lowest first, so searching from the back finds the one on top.
  const auto touched = std::find_if(_stamps.rbegin(), _stamps.rend(),
                                    [&](const auto& stamp) { return stamp->Collider->Contains(ToWorld(touch)); });
  if (touched == _stamps.rend()) return;
  SoundManager::Play("stampStick");
  Select(**touched);
  _startTouchOnImage = GameTime();
  _movement = Movement::HoldingStamp;
}

// A strip that fits its viewport can't scroll, so an icon there is taken without any distance. On
// a longer one the sideways test comes first: a move of 6 pixels both ways scrolls. An upward move
// that began on no icon is ignored until the fingers lift.
void StampPanel::Decide(Vec2 touch) {
  const Vec2 moved = glm::abs(touch - _firstTouch);
  if (_row->IsScrollable() && moved.x > DELTA_TOUCH) {
    _movement = Movement::Scrolling;
  } else if (!_row->IsScrollable() || moved.y > DELTA_TOUCH) {
    _movement = _selectedStampView ? Movement::DraggingIcon : Movement::Ignored;
    if (!_selectedStampView) return;
    // A slide still running would pull the icon back to its place in the row during the drag.
    KillTweens(_selectedStampView->GetNode());
    _selectedStampView->GetNode().SetParent(&GetNode());  // out of the viewport's clipping
  }
}

// OnUpdate keeps _previousTouch up to date during the wait, so the stamp doesn't jump by whatever
// the finger moved before the delay was over.
void StampPanel::Hold() {
  if (GameTime() - _startTouchOnImage < _stampActivationDelay) return;
  _selectedStamp->TakeStamp();
  RaiseSelectedStamp();
  _movement = Movement::ControllingStamp;
}

// Runs in every frame without a touch, and then does nothing more, as _movement is already None. A
// stamp let go before the hold delay was never taken, so it is neither put down nor counted as a
// change.
void StampPanel::Release() {
  if (_movement == Movement::DraggingIcon || _movement == Movement::ControllingStamp) ++_changes;
  if (_movement == Movement::DraggingIcon) {
    SoundManager::Play("stampTouchUp");
    _row->PutBack(*_selectedStampView);
  } else if (_movement == Movement::ControllingStamp) {
    // Without movement, this just brings a stamp that hangs below the picture back onto it.
    PlaceStamp(Vec2(0), true);
    _selectedStamp->PutStamp();
  }
  _movement = Movement::None;
  _selectedStampView = nullptr;
  _selectedStamp = nullptr;
}

// It can leave the strip only upwards.
void StampPanel::DragIcon(Vec2 delta) {
  Node& icon = _selectedStampView->GetNode();
  const Rect strip = WorldRect(*_viewport);
  Vec2 target = Vec2(icon.Position()) + delta;
  target.x = std::min(target.x, strip.Max().x - 1);
  // Staying one pixel inside the left, right and lower edges leaves the top as the way out, so
  // IsInViewport fails only there.
  target = glm::max(target, strip.Min() + 1.f);
  icon.SetPosition({target, icon.Position().z});
  if (!_row->IsInViewport(target)) TurnIntoStamp();
}

// The stamp comes out at its held size: TakeStamp isn't called, yet Release will call PutStamp.
// TurnIntoIcon likewise calls no PutStamp, so the steps stay balanced through any number of swaps.
void StampPanel::TurnIntoStamp() {
  StampView& icon = *std::exchange(_selectedStampView, nullptr);
  const Ref<Stamp> stamp = WithIndex(_inactiveStamps, icon.Index);
  std::erase(_inactiveStamps, stamp);
  stamp->GetNode().SetActive(true);
  stamp->GetNode().SetPosition({ToWorld(icon.GetNode().Position()), 0});
  _row->Remove(icon);
  icon.GetNode().SetActive(false);
  Select(*stamp);
  RaiseSelectedStamp();
  _movement = Movement::ControllingStamp;
}

void StampPanel::ControlStamp(const std::vector<Finger>& fingers) {
  if (fingers.size() == 1) {
    PlaceStamp(ToWorld(fingers[0].position) - ToWorld(_previousTouch), false);
  } else {
    PinchAndTwist(fingers[0], fingers[1]);
  }
  const Input& input = Use<Input>();
  if (input.WheelPinch() != 0) _selectedStamp->Grow(input.WheelPinch() * kScalePerNotch);
  if (input.WheelTwist() != 0) _selectedStamp->Turn(input.WheelTwist() * kDegreesPerNotch);
  // Has to come last, because TurnIntoIcon clears _selectedStamp, which the lines above use.
  if (_row->IsInViewport(_camera->WorldToScreen(_selectedStamp->GetNode().Position()))) TurnIntoIcon();
}

void StampPanel::PinchAndTwist(const Finger& first, const Finger& second) {
  const Vec2 firstBefore = first.position - first.delta;
  const Vec2 secondBefore = second.position - second.delta;
  const float spread = glm::distance(ToWorld(first.position), ToWorld(second.position)) -
                       glm::distance(ToWorld(firstBefore), ToWorld(secondBefore));
  // Smaller changes are dropped, so fingers that merely turn don't alter the size. By the default
  // values a spread of 0.05 does nothing, and one of 0.5 grows the stamp by 0.005.
  if (std::abs(spread) >= _minSclalingDistance) _selectedStamp->Grow(spread * _scaleSensitivity);
  const float twist =
      StampUtility::RotateAngle(first.position, second.position) - StampUtility::RotateAngle(firstBefore, secondBefore);
  // Takes the short way round: if the angle goes from 359 to 1, the difference of -358 becomes 2.
  _selectedStamp->Turn(std::remainder(twist, 360.f) * _rotationSensitivity);
}

void StampPanel::TurnIntoIcon() {
  const Ref<Stamp> stamp = std::exchange(_selectedStamp, nullptr);
  std::erase(_stamps, stamp);
  _inactiveStamps.push_back(stamp);
  stamp->GetNode().SetActive(false);
  // This icon is still a child of the panel since Decide, and has had no StartPosition since it
  // left the row, so PutBack will place it by where it is dropped.
  _selectedStampView = WithIndex(_stampViews, stamp->Index);
  _selectedStampView->GetNode().SetActive(true);
  _selectedStampView->GetNode().SetPosition({Vec2(_camera->WorldToScreen(stamp->GetNode().Position())), 0});
  SoundManager::Play("stampAppear");
  _movement = Movement::DraggingIcon;
}

// Keeps the stamp on the picture, except that a held one may go below it, to reach the strip.
void StampPanel::PlaceStamp(Vec2 delta, bool release) {
  const Rect picture = WorldRect(*_targetImage);
  const Rect bounds = _selectedStamp->Collider->Bounds();
  // A collider 2 units wide with a share of 0.2 gets a reach of 0.8, so 0.2 of it may stick out.
  // Capping the reach at half the picture keeps the two limits from crossing; a stamp larger than
  // that is centred.
  const Vec2 reach = glm::min(bounds.Size() * (1.f - Vec2(_selectedStamp->PutOnScreenScale())), picture.Size()) / 2.f;
  const Vec2 wanted = bounds.Center() + delta;
  Vec2 allowed = glm::max(glm::min(wanted, picture.Max() - reach), picture.Min() + reach);
  if (!release) allowed.y = std::min(allowed.y, wanted.y);
  Node& node = _selectedStamp->GetNode();
  // Moves the node by the shift of the collider's centre, which needn't be the node's own
  // position.
  node.SetPosition(node.Position() + Vec3(allowed - bounds.Center(), 0));
}

// Also enters a stamp that has just left the strip: erase finds nothing, and push_back puts it on
// top. Numbering all of them again keeps the drawing order equal to the list order, which the
// search in Press relies on.
void StampPanel::RaiseSelectedStamp() {
  std::erase(_stamps, _selectedStamp);
  _stamps.push_back(_selectedStamp);
  for (int order = MIN_STAMP_SORTING_ORDER; const auto& stamp : _stamps) stamp->Renderer().sortingOrder = order++;
}

}  // namespace Tintwork
