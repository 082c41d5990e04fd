// Clears the play field and builds the next level in the same scene.
#pragma once

#include "engine/scene/component.h"
#include "words/names.h"

namespace Vyx::Puzzle {

class UiController;

class ObjecRestarter : public Object {
 public:
  static void Describe(Type<ObjecRestarter>& type);

  void RestartObjects() const;

  Ref<Puzzle::UiController> UiController;
};

}  // namespace Vyx::Puzzle
