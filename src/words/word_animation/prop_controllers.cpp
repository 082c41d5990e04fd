/*
 * Holds what the letters and word parts need beyond setting a flag: their described fields and the
 * letter's reset.
 */
#include "words/word_animation/prop_controllers.h"

#include "engine/core/type.h"
#include "words/word_model/word_manipulator.h"

namespace Vyx::Puzzle {

void LetterAnimationController::Describe(Type<LetterAnimationController>& type) {
  type.Base<BaseAnimationController>().Field("_enabled", &LetterAnimationController::_enabled);
}

void LetterAnimationController::Restart() {
  // Destroys the picture's whole node, not just its controller; a letter without a picture skips
  // this.
  if (const auto picture = GetNode().GetInChildren<WordObjectController>()) Destroy(picture->GetNode());
  // The flag is set while the node is still active, before it is hidden.
  SetFlag("Restart");
  GetNode().SetActive(false);
}

void WordPartAnimationController::Describe(Type<WordPartAnimationController>& type) {
  type.Base<BaseAnimationController>()
      .Field("_timeBefore", &WordPartAnimationController::_timeBefore)
      .Field("_timeAfter", &WordPartAnimationController::_timeAfter);
}

}  // namespace Vyx::Puzzle
