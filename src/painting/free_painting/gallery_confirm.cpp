/*
 * Puts a yes-or-no question on screen and hands back the answer through one signal. Show waits on
 * _result: an OkButton raises true there, while the cancel buttons go through Close, which raises
 * false. Both kinds of question share the window and the signal, so a new one first ends the one
 * before it.
 */
#include "painting/free_painting/gallery_confirm.h"

#include "engine/core/type.h"
#include "engine/core/waits.h"
#include "painting/screens/window_controller.h"

namespace Tintwork {

void GalleryConfirm::Describe(Type<GalleryConfirm>& type) {
  type.Field("Animator", &GalleryConfirm::Animator)
      .Field("ShowBool", &GalleryConfirm::ShowBool)
      .Field("OkButton", &GalleryConfirm::OkButton)
      .Field("CancelButtons", &GalleryConfirm::CancelButtons)
      .Field("SaveObjects", &GalleryConfirm::SaveObjects)
      .Field("DeleteObjects", &GalleryConfirm::DeleteObjects);
}

void GalleryConfirm::OnCreate() {
  for (const auto& button : OkButton) button->clicked.Connect(*this, [this] { _result.Raise(true); });
  for (const auto& button : CancelButtons) button->clicked.Connect(*this, [this] { Close(); });
}

Task<bool> GalleryConfirm::Show(Confirm kind) {
  Close();  // two fingers can press both buttons at once, and the answer must go to the question that shows
  WindowController::ShowWindow(this);
  for (const auto& node : SaveObjects) node->SetActive(kind == Confirm::SavePicture);
  for (const auto& node : DeleteObjects) node->SetActive(kind == Confirm::Delete);
  Animator->SetBool(ShowBool, true);
  const bool answer = co_await _result;
  Hide();
  co_return answer;
}

// Only lowers the animator's flag and raises no answer, so a Show that is still waiting goes on
// waiting; Close is what ends a question.
void GalleryConfirm::Hide() { Animator->SetBool(ShowBool, false); }

}  // namespace Tintwork
