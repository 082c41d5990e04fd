/*
 * Moves a content rectangle behind a clipping view. Drags move it directly and add up over the
 * frame; OnLateUpdate turns that sum into a velocity, and once the finger has gone, Coast carries
 * the content on and pulls it back from beyond its ends. Range gives the allowed positions, from
 * which overshoot, progress and the scrollbar are worked out.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/clock.h"
#include "engine/core/type.h"

namespace engine {
namespace {

constexpr float kFriction = 2.5f;  // these three are rates of decay, per second
constexpr float kBraking = 30;
constexpr float kSpring = 12;
constexpr float kRestingSpeed = 5;
constexpr float kPullBeyondEnd = 0.35f;

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
  type.Base<UiElement>()
      .Field("content", &ScrollView::content)
      .Field("horizontal", &ScrollView::horizontal)
      .Field("vertical", &ScrollView::vertical)
      .Field("inertia", &ScrollView::inertia)
      .Field("elastic", &ScrollView::elastic)
      .Field("scrollbar", &ScrollView::_scrollbar)
      .Main("content");
}

void ScrollView::OnCreate() {
  Clip::OnCreate();
  if (!_scrollbar) return;
  // The scrollbar drives one axis, the horizontal one if both scroll, and the other keeps its
  // progress.
  _scrollbar->changed.Connect(
      *this, [this](float value) { SetProgress(horizontal ? Vec2(value, Progress().y) : Vec2(0, value)); });
}

Rect ScrollView::Range() const {
  const Vec2 position = content->AnchoredPosition();
  const Rect view = GetRect().LocalRect();
  const auto corners = content->WorldCorners();
  const Rect shown = Rect::Between(GetNode().ToLocal(corners[0]), GetNode().ToLocal(corners[2]));
  // Content smaller than the view rests where its pivot says.
  const Vec2 spare = glm::max(view.Size() - shown.Size(), 0.f);
  // The highest position brings the content's lower left corner to the view's, plus its share of
  // any spare room.
  const Vec2 max = position + view.Min() - shown.Min() + spare * content->Pivot();
  // The range is as long as the content's excess: 300 in a view of 100 leaves 200. Content that
  // fits has one resting place, where min equals max.
  return Rect::Between(max - glm::max(shown.Size() - view.Size(), 0.f), max);
}

Vec2 ScrollView::Overshoot() const {
  const Rect range = Range();
  const Vec2 position = content->AnchoredPosition();
  const Vec2 overshoot = (position - glm::clamp(position, range.Min(), range.Max())) * Axes();
  // The range is measured through the world, and so carries rounding errors.
  return glm::mix(overshoot, Vec2(0), glm::lessThan(glm::abs(overshoot), Vec2(0.05f)));
}

Vec2 ScrollView::Progress() const {
  if (!content) return Vec2(0);
  const Rect range = Range();
  const Vec2 position = content->AnchoredPosition();
  // Runs from max to min, as content moves left to show its right end: 0 is the left or bottom
  // end, 1 the right or top.
  return {InverseLerp(range.Max().x, range.x, position.x), InverseLerp(range.Max().y, range.y, position.y)};
}

void ScrollView::SetProgress(Vec2 progress) {
  if (!content) return;
  const Rect range = Range();
  // Otherwise the old motion would carry the content away from the place just set.
  velocity = Vec2(0);
  MoveBy(glm::mix(range.Max(), range.Min(), progress) - content->AnchoredPosition());
}

void ScrollView::MoveBy(Vec2 step) {
  content->SetAnchoredPosition(content->AnchoredPosition() + step * Axes());
  // Without elasticity the overshoot is taken back at once, so the content stops dead at its ends.
  if (!elastic) content->SetAnchoredPosition(content->AnchoredPosition() - Overshoot());
}

void ScrollView::Arrange() {
  if (!content || !_scrollbar) return;
  const int axis = horizontal ? 0 : 1;
  const float view = GetRect().Size()[axis];
  // A view of 100 with 200 left to scroll shows 100 / 300, a third of the content.
  _scrollbar->visibleShare = InverseLerp(0, view + Range().Size()[axis], view);
  _scrollbar->ShowValue(Progress()[axis]);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  // The first finger keeps hold until it lifts, so a second one cannot make the content jump.
  if (!_finger) _finger = event.finger;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  // Both points go through the rectangle, so the step is in its own units whatever the canvas's
  // scale.
  const auto from = GetRect().FromScreen(event.position - event.delta);
  const auto to = GetRect().FromScreen(event.position);
  if (!content || _finger != event.finger || !from || !to) return;
  const Vec2 step = *to - *from;
  // Overshoot and step with the same sign mean pulling further out. That axis then moves at 0.35
  // of the finger's pace, 3.5 for 10, while pulling back in goes at full pace.
  const auto outwards = glm::greaterThan(Overshoot() * step, Vec2(0));
  MoveBy(glm::mix(step, step * kPullBeyondEnd, outwards));
  // Adds up, as several drag events may arrive within one frame.
  _draggedThisFrame += step * Axes();
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (_finger == event.finger) _finger.reset();
}

void ScrollView::OnLateUpdate() {
  const float seconds = Use<Clock>().unscaledDelta;
  // Emptied before any return, so that a drag from a skipped frame does not count in a later one.
  const Vec2 dragged = std::exchange(_draggedThisFrame, Vec2(0));
  if (!content || seconds <= 0) return;
  if (!_finger) return Coast(seconds);
  // Smooths over a few frames, taking a third of the new speed at 60 frames a second. A finger
  // that rests before lifting brings the speed down, and the content does not fly off.
  velocity = inertia ? Lerp(velocity, dragged / seconds, seconds * 20) : Vec2(0);
}

void ScrollView::Coast(float seconds) {
  const Vec2 overshoot = Overshoot();
  Vec2 step(0);
  for (int axis = 0; axis < 2; ++axis) {
    // The exponential makes the slowing independent of the frame rate: friction of 2.5 leaves
    // about 8% after a second. Beyond an end it brakes much harder.
    velocity[axis] *= std::exp(-seconds * (overshoot[axis] == 0 ? kFriction : kBraking));
    if (std::abs(velocity[axis]) < kRestingSpeed) velocity[axis] = 0;
    // Takes back about 18% of the overshoot per frame at 60 frames a second, and the last half
    // unit in one go, as the decay alone would never quite arrive.
    const float back = std::abs(overshoot[axis]) < 0.5f ? 1 : 1 - std::exp(-seconds * kSpring);
    step[axis] = velocity[axis] * seconds - overshoot[axis] * back;
  }
  if (step != Vec2(0)) MoveBy(step);
}

void ScrollView::OnDisable() {
  // The end of the drag may not arrive while disabled, and a finger still held would keep
  // OnBeginDrag from accepting another.
  _finger.reset();
  velocity = Vec2(0);
}

}  // namespace engine
