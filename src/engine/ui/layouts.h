// Layouts place their node's active children, in order, every frame.
#pragma once

#include <vector>

#include "engine/ui/ui_element.h"

namespace engine {

class Layout : public UiElement {
 public:
  static void Describe(Type<Layout>& type);

  // What the children need, with the padding.
  Vec2 PreferredSize() const;
  void Arrange() override;

  Vec2 spacing{0};
  Insets padding;
  Spot align;  // of the whole block within the rectangle, and of each child across its line

 protected:
  // A cell for each child, anywhere: the block of them is moved into place afterwards.
  virtual std::vector<Rect> Cells(const std::vector<UiRect*>& children) const = 0;
  std::vector<Rect> Line(const std::vector<UiRect*>& children, int axis) const;

 private:
  std::vector<UiRect*> Children() const;
};

// From left to right. The children keep their sizes.
class HorizontalLayout : public Layout {
 protected:
  std::vector<Rect> Cells(const std::vector<UiRect*>& children) const override { return Line(children, 0); }
};

// From the top down. The children keep their sizes.
class VerticalLayout : public Layout {
 protected:
  std::vector<Rect> Cells(const std::vector<UiRect*>& children) const override { return Line(children, 1); }
};

// Row by row, or with `rows` set column by column. The children take the cell's size.
class GridLayout : public Layout {
 public:
  static void Describe(Type<GridLayout>& type);

  Vec2 cell{100};
  int columns = 0;  // with neither set, as many columns as fit
  int rows = 0;

 protected:
  std::vector<Rect> Cells(const std::vector<UiRect*>& children) const override;
};

}  // namespace engine
