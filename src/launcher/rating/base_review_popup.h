// One window of the rating dialog.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "launcher/names.h"

namespace Tovalinka {

// Decides nothing about what a press leads to: RatingView gives confirm and cancel their meaning,
// window by window.
class BaseReviewPopup : public Component {
 public:
  static void Describe(Type<BaseReviewPopup>& type);

  void SetPopupText(std::string text) { _popUpText->text = std::move(text); }
  void HideConfirm() { _confirm->GetNode().SetActive(false); }

  Signal<> OnConfirmClick;
  Signal<> OnCancelClick;
  Signal<> OnCloseClick;  // the close button or the backdrop

 protected:
  void OnEnable() override;
  // Without this, a window enabled a second time would raise its signals twice for one press.
  void OnDisable() override { _wiring.clear(); }

 private:
  Ref<Text> _popUpText;
  Ref<Button> _confirm;
  Ref<Button> _cancel;
  Ref<Button> _fader;
  Ref<Button> _close;
  std::vector<Connection> _wiring;
};

}  // namespace Tovalinka
