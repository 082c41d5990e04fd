#include "atlas/minigames/scroll_bar_fixer.h"

#include "atlas/minigames/minigames.h"
#include "atlas/startup/ui.h"
#include "engine/core/type.h"
#include "engine/input/input.h"

namespace Atlas {
namespace {

constexpr int kMiddleSlot = 2;
// Values of the scrollbar.
constexpr float kMiddle = 0.5f;
constexpr float kSlack = 0.015f;     // let go within this of the middle, the strip falls back
constexpr float kArrival = 0.2499f;  // from the middle to a neighbour
constexpr float kBeyondGoal = 0.4f;  // it aims past the neighbour, so as not to creep up on it

int Wrapped(int picture) { return (picture + Minigames::GALLERYNUM) % Minigames::GALLERYNUM; }

}  // namespace

void ScrollBarFixer::Describe(Type<ScrollBarFixer>& type) {
  type.Field("Gallery", &ScrollBarFixer::Gallery)
      .Field("MyScrollbar", &ScrollBarFixer::MyScrollbar)
      .Method("LeftScroll", &ScrollBarFixer::LeftScroll)
      .Method("RightScroll", &ScrollBarFixer::RightScroll);
}

void ScrollBarFixer::OnCreate() {
  gallery = Gallery;
  StoreNumber = 0;
}

void ScrollBarFixer::Show(int picture) {
  StoreNumber = Wrapped(picture);
  for (const int side : {-1, 0, 1}) {
    gallery.at(kMiddleSlot + side)->sprite = Minigames::Instance->GalleryPhotos[Wrapped(StoreNumber + side)];
  }
}

void ScrollBarFixer::OnUpdate() {
  if (Use<Input>().IsPointerDown()) return;
  const float value = MyScrollbar->GetValue();
  if (std::abs(value - kMiddle) <= kSlack) return MyScrollbar->SetValue(Lerp(value, kMiddle, 0.05f));
  const int step = value > kMiddle ? 1 : -1;
  MyScrollbar->SetValue(Lerp(value, kMiddle + std::copysign(kBeyondGoal, value - kMiddle), 0.07f));
  if (std::abs(MyScrollbar->GetValue() - kMiddle) >= kArrival) Scroll(step);
}

void ScrollBarFixer::Scroll(int step) {
  UI::TryPlayFX("ui", "Swipe");
  MyScrollbar->SetValue(kMiddle);
  Show(StoreNumber + step);
}

// Just past the slack: the snapping does the rest.
void ScrollBarFixer::Nudge(float direction) {
  const float value = MyScrollbar->GetValue();
  if (std::abs(value - kMiddle) <= 0.005f) MyScrollbar->SetValue(value + direction * 0.02f);
}

}  // namespace Atlas
