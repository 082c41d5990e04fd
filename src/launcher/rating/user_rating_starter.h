// The rating dialog's entry, on a node that stays active so that it can be found.
#pragma once

#include "launcher/rating/user_rating_controller.h"

namespace Tovalinka {

class UserRatingStarter : public Component {
 public:
  static void Describe(Type<UserRatingStarter>& type);

  // False when the dialog was shown before.
  bool ShowRaiting();

 protected:
  void OnStart() override;

 private:
  void StopShowRating();

  Ref<UserRatingController> _userRatingController;
};

}  // namespace Tovalinka
