// The base of the components that work on their node's rectangle.
#pragma once

#include "engine/ui/ui_rect.h"

namespace engine {

class UiElement : public Component {
 public:
  static void Describe(Type<UiElement>& type);

  UiRect& GetRect() const { return UiRect::Of(GetNode()); }

  // The canvas calls these every frame, on enabled elements: first from the leaves upwards, then from the root down.
  virtual void Measure() {}
  virtual void Arrange() {}

 protected:
  void OnCreate() override { GetRect(); }

 private:
  void AddRect(Reader&) { GetRect(); }
};

}  // namespace engine
