/*
 * Runs the rating dialog from its opening to its close: it connects the view's signals to the
 * store, the feedback address and its own closing, and remembers in the settings that the dialog
 * was shown. The flag is written when the question appears, not when it is answered, so closing it
 * unanswered uses up the one showing.
 */
#include "launcher/rating/user_rating_controller.h"

#include "engine/storage/settings_store.h"
#include "launcher/shell/addresses.h"
#include "promotion/common/text.h"

namespace Tovalinka {
namespace {

constexpr auto kShownKey = "ReviewShow";

}  // namespace

bool UserRatingController::IsShowReview() const { return Settings().GetInt(kShownKey) == 1; }

bool UserRatingController::TryStartRatingDialog() {
  if (IsShowReview()) return false;
  StartRatingDialog();
  return true;
}

void UserRatingController::StartRatingDialog() {
  if (IsShowReview()) return;
  GetNode().SetActive(true);
  auto& view = Require<RatingView>();
  // Comes before the connections because Init raises OnCloseAll: with CloseReview already
  // connected, the dialog would close as it opens.
  view.Init();
  // With no support mail set there is nothing for the feedback button to open.
  if (Addresses::SupportMail().empty()) view.GetFeedbackState().HideConfirm();
  view.GoToStore.Connect(*this, [this] { OpenStoreUrl(); });
  view.GoToFeedback.Connect(*this, [this] { OpenFeedbackForm(); });
  view.OnCloseAll.Connect(*this, [this] { CloseReview(); });
  ShowReview();
}

void UserRatingController::ShowReview() {
  GetNode().SetActive(true);
  Require<RatingView>().ShowReview();
  Settings().SetInt(kShownKey, 1);
  Settings().Save();
}

void UserRatingController::CloseReview() {
  GetNode().SetActive(false);
  CloseUserRating.Raise();
}

void UserRatingController::OpenStoreUrl() const {
  Addresses::Open("market://details?id=" + Promotion::PercentEncoded(Addresses::StoreId()));
}

void UserRatingController::OpenFeedbackForm() const { Addresses::Open(Addresses::SupportMail()); }

}  // namespace Tovalinka
