// Makes a scrolling strip of five slots into an endless carousel. The strip rests on the middle slot; once it has
// settled on a neighbour, it jumps back to the middle with every picture moved along by one.
#pragma once

#include <vector>

#include "atlas/names.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"

namespace Atlas {

class ScrollBarFixer : public Component {
 public:
  static void Describe(Type<ScrollBarFixer>& type);

  // Puts that picture in the middle, between its neighbours. The numbers wrap round.
  static void Show(int picture);
  void LeftScroll() { Nudge(-1); }
  void RightScroll() { Nudge(1); }

  static inline std::vector<Ref<UiImage>> gallery;
  static inline int StoreNumber = 0;  // the picture in the middle

  Ref<Scrollbar> MyScrollbar;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override { gallery.clear(); }

 private:
  void Nudge(float direction);
  void Scroll(int step);

  std::vector<Ref<UiImage>> Gallery;
};

}  // namespace Atlas
