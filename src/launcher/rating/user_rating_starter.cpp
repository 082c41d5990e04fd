/*
 * Opens the rating dialog through its controller and broadcasts an event when it appears and
 * another when it closes.
 */
#include "launcher/rating/user_rating_starter.h"

#include "engine/core/type.h"
#include "engine/fsm/state_machine.h"

namespace Tovalinka {

void UserRatingStarter::Describe(Type<UserRatingStarter>& type) {
  type.Field("_userRatingController", &UserRatingStarter::_userRatingController);
}

void UserRatingStarter::OnStart() {
  _userRatingController->CloseUserRating.Connect(*this, [this] { StopShowRating(); });
}

bool UserRatingStarter::ShowRaiting() {
  if (!_userRatingController->TryStartRatingDialog()) return false;
  // Sent only once the dialog has opened; a refused call broadcasts nothing.
  BroadcastEvent("ShowRaitingPopup");
  return true;
}

void UserRatingStarter::StopShowRating() {
  BroadcastEvent("HideRaitingPopup");
  // The dialog opens once in an install, so there is no later close to hear.
  _userRatingController->CloseUserRating.Disconnect(*this);
}

}  // namespace Tovalinka
