/*
 * Shows at most one of three windows and turns their signals into steps. Confirming the question
 * leads to the store window and cancelling it to the feedback window; confirming there raises
 * GoToStore or GoToFeedback. Closing, cancelling either later window and both redirects end in
 * CloseAll, whose signal tells the owner that the dialog is over.
 */
#include "launcher/rating/rating_view.h"

#include "engine/core/type.h"
#include "engine/input/back_key.h"

namespace Tovalinka {

void RatingView::Describe(Type<RatingView>& type) {
  type.Field("_reviewPopup", &RatingView::_reviewPopup)
      .Field("_storePopup", &RatingView::_storePopup)
      .Field("_feedbackPopup", &RatingView::_feedbackPopup);
}

// The back key closes the dialog as its close button does, and reaches nothing under it while it shows.
void RatingView::OnCreate() {
  Use<BackKey>().Listen(*this, BackRank::Banner, [this] { CloseAll(); });
}

void RatingView::OnEnable() {
  using Step = void (RatingView::*)();
  const auto wire = [this](BaseReviewPopup& window, Step confirm, Step cancel) {
    _wiring.push_back(window.OnConfirmClick.Connect(std::bind_front(confirm, this)));
    _wiring.push_back(window.OnCancelClick.Connect(std::bind_front(cancel, this)));
    _wiring.push_back(window.OnCloseClick.Connect([this] { CloseAll(); }));
  };
  wire(*_reviewPopup, &RatingView::ShowStore, &RatingView::ShowFeedBack);
  wire(*_storePopup, &RatingView::RedirectToStore, &RatingView::CloseAll);
  wire(*_feedbackPopup, &RatingView::RedirectToFeedback, &RatingView::CloseAll);
}

void RatingView::ShowObject(const Ref<BaseReviewPopup>& shown) {
  // A null `shown` matches no window, so all three are switched off; CloseAll relies on this.
  for (const auto& window : {_reviewPopup, _storePopup, _feedbackPopup}) window->GetNode().SetActive(window == shown);
}

void RatingView::CloseAll() {
  ShowObject(nullptr);
  // Init passes through here too, so a listener connected before Init hears of a close at once.
  OnCloseAll.Raise();
}

void RatingView::RedirectToStore() {
  GoToStore.Raise();
  CloseAll();
}

void RatingView::RedirectToFeedback() {
  GoToFeedback.Raise();
  CloseAll();
}

}  // namespace Tovalinka
