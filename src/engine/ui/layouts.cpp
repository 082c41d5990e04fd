/*
 * Places children in two steps. A layout first gives each child a cell in a space of its own, then
 * Arrange moves the block of cells into the padded rectangle by its alignment. PreferredSize
 * measures the same block, so fitting and placing agree.
 */
#include "engine/ui/layouts.h"

#include "engine/core/type.h"

namespace engine {
namespace {

Rect BlockOf(const std::vector<Rect>& cells) {
  // Starts from a real cell, as starting from a fixed rectangle could stretch the block towards
  // it.
  Rect block = cells.empty() ? Rect() : cells[0];
  for (const Rect& cell : cells) {
    block = Rect::Between(glm::min(block.Min(), cell.Min()), glm::max(block.Max(), cell.Max()));
  }
  return block;
}

}  // namespace

void Layout::Describe(Type<Layout>& type) {
  type.Base<UiElement>()
      .Field("spacing", &Layout::spacing)
      .Field("padding", &Layout::padding)
      .Field("align", &Layout::align)
      .Main("spacing");
}

std::vector<UiRect*> Layout::Children() const {
  std::vector<UiRect*> children;
  for (const auto& child : GetNode().OwnedChildren()) {
    const auto rect = child->Get<UiRect>();
    // Asks for the child's own flag, so an inactive parent does not make the layout look empty.
    if (rect && child->IsActiveSelf() && !child->IsDestroyed()) children.push_back(rect.Get());
  }
  return children;
}

Vec2 Layout::PreferredSize() const { return BlockOf(Cells(Children())).Size() + padding.Total(); }

void Layout::Arrange() {
  const auto children = Children();
  const auto cells = Cells(children);
  const Rect block = BlockOf(cells);
  const Rect area = padding.Within(GetRect().LocalRect());
  // Spare room is shared out by the alignment: a block of 100 in an area of 200, aligned at 0.5,
  // starts 50 in. Taking away the block's corner makes it irrelevant where the cells began.
  const Vec2 shift = area.Min() + (area.Size() - block.Size()) * align.point - block.Min();
  for (size_t i = 0; i < children.size(); ++i) {
    UiRect& child = *children[i];
    // Tiny differences are rounding, and are not worth setting a size for.
    if (glm::distance(child.Size(), cells[i].Size()) > 0.01f) child.SetSize(cells[i].Size());
    child.Settle();
    // A node's position is that of its pivot: a cell from 50, 100 wide, with pivot 0.5 puts it at
    // 100.
    const Vec2 pivot = shift + cells[i].Min() + cells[i].Size() * child.Pivot();
    child.GetNode().SetLocalPosition({pivot, child.GetNode().LocalPosition().z});
  }
}

std::vector<Rect> Layout::Line(const std::vector<UiRect*>& children, int axis) const {
  std::vector<Rect> cells;
  float used = 0;
  for (const UiRect* child : children) {
    const Vec2 size = child->Size();
    // Lines the children up across the axis: at 0.5, heights of 40 and 20 start at -20 and -10, so
    // both are centred on 0.
    Vec2 corner = -size * align.point;
    // Columns grow downwards while corners are at the bottom: heights 30 and 20 with spacing 5
    // give -30 and -55.
    corner[axis] = axis == 0 ? used : -used - size.y;
    cells.push_back({corner.x, corner.y, size.x, size.y});
    used += size[axis] + spacing[axis];
  }
  return cells;
}

void GridLayout::Describe(Type<GridLayout>& type) {
  type.Base<Layout>()
      .Field("cell", &GridLayout::cell)
      .Field("columns", &GridLayout::columns)
      .Field("rows", &GridLayout::rows);
}

std::vector<Rect> GridLayout::Cells(const std::vector<UiRect*>& children) const {
  const Vec2 pitch = cell + spacing;
  // There is one gap fewer than cells, so one spacing is added before dividing: 320 wide with
  // cells of 100 and gaps of 10 gives 330 / 110 = 3.
  const float fitting = (GetRect().Size().x - padding.Total().x + spacing.x) / std::max(pitch.x, 1.f);
  // Rows win over columns. The small addition keeps 2.9999 from becoming 2, and at least one per
  // line avoids dividing by zero below.
  const int perLine = std::max(1, rows > 0 ? rows : columns > 0 ? columns : static_cast<int>(fitting + 0.001f));
  std::vector<Rect> cells;
  for (int i = 0; i < std::ssize(children); ++i) {
    // With two rows, child 3 lands in column 1, row 1, counted from 0.
    const Vec2 place = rows > 0 ? Vec2(i / perLine, i % perLine) : Vec2(i % perLine, i / perLine);
    cells.push_back({place.x * pitch.x, -place.y * pitch.y, cell.x, cell.y});
  }
  return cells;
}

}  // namespace engine
