// The palette's paint stays in its wells as a paint step begins: while the tools come in, and while each well fills.
#include "engine/ui/ui_rect.h"
#include "painting/painting_test.h"
#include "painting/screens/color_button.h"

namespace Tintwork {
namespace {

// In the canvas's space, which the rectangles of the palette share.
Rect InCanvas(const Node& node) {
  const auto corners = UiRect::Of(const_cast<Node&>(node)).WorldCorners();
  return Rect::Between(Vec2(corners[0]), Vec2(corners[2]));
}

class Palette : public PaintingTest {};

TEST_F(Palette, ThePaintOfEachColourStaysInItsWell) {
  OpenStory();
  // Until the first step's tools have come in, and its wells have filled.
  std::set<std::string> faults;
  for (float waited = 0; waited < 10; waited += 1.f / 60) {
    for (const auto& button : FindAll<ColorButton>()) {
      const Node& well = button->GetNode();
      const Rect room = InCanvas(well), paint = InCanvas(*well.Find("Preview/Paint"));
      const Rect drawn = Rect::Between(paint.Min() + Vec2(0.5f), glm::max(paint.Max() - Vec2(0.5f), paint.Min()));
      if (!(room.Contains(drawn.Min()) && room.Contains(drawn.Max()))) {
        faults.insert(fmt::format("{} paints {:.0f}x{:.0f} in a well of {:.0f}x{:.0f}", well.name, paint.width,
                                  paint.height, room.width, room.height));
      }
    }
    session->Step();
  }
  for (const auto& fault : faults) ADD_FAILURE() << fault;
}

}  // namespace
}  // namespace Tintwork
