// The rating dialog's three windows: the question, then an invitation to the store or to write to us.
#pragma once

#include "launcher/rating/base_review_popup.h"

namespace Tovalinka {

class RatingView : public Component {
 public:
  static void Describe(Type<RatingView>& type);

  void Init() { CloseAll(); }
  void ShowReview() { ShowObject(_reviewPopup); }
  void ShowStore() { ShowObject(_storePopup); }
  void ShowFeedBack() { ShowObject(_feedbackPopup); }
  // Hides the other windows.
  void ShowObject(const Ref<BaseReviewPopup>& shown);
  void CloseAll();
  void RedirectToStore();
  void RedirectToFeedback();
  BaseReviewPopup& GetFeedbackState() const { return *_feedbackPopup; }

  Signal<> GoToStore;
  Signal<> GoToFeedback;
  Signal<> OnCloseAll;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { _wiring.clear(); }

 private:
  Ref<BaseReviewPopup> _reviewPopup;
  Ref<BaseReviewPopup> _storePopup;
  Ref<BaseReviewPopup> _feedbackPopup;
  std::vector<Connection> _wiring;
};

}  // namespace Tovalinka
