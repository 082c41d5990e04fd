/*
 * Showing a BlockingPopup sets the static UiController::BlockByUi, and the Hide that popups
 * inherit clears it, whether or not the popup had set it.
 */
#include "words/word_ui/popup.h"

#include "engine/core/type.h"
#include "words/word_ui/ui_controller.h"

namespace Vyx::Puzzle {

void Popup::Hide() {
  UiController::BlockByUi = false;
  Destroy(GetNode());
}

void BlockingPopup::Show() { UiController::BlockByUi = true; }

void PuzzleLevelCompletePopup::Describe(Type<PuzzleLevelCompletePopup>& type) {
  type.Field("_imageWordPicture", &PuzzleLevelCompletePopup::_imageWordPicture);
}

}  // namespace Vyx::Puzzle
