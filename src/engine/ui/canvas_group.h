// Fades, disables or lets touches through everything below its node at once.
#pragma once

#include "engine/ui/ui_element.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  static void Describe(Type<CanvasGroup>& type);

  float alpha = 1;
  bool interactable = true;  // when false its controls still stop touches, but do not answer
  bool touchable = true;
};

// Hides, and keeps touches from, whatever of its node and its children lies outside the node's rectangle.
class Clip : public UiElement {};

}  // namespace engine
