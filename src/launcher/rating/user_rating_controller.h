// Shows the rating dialog once in an install, and opens the store or the mail for it.
#pragma once

#include "launcher/rating/rating_view.h"

namespace Tovalinka {

class UserRatingController : public Component {
 public:
  // Whether it was ever shown.
  bool IsShowReview() const;
  bool TryStartRatingDialog();
  void StartRatingDialog();
  void ShowReview();
  void CloseReview();
  void OpenStoreUrl() const;
  void OpenFeedbackForm() const;

  Signal<> CloseUserRating;
};

}  // namespace Tovalinka
