/*
 * Raises each event for watchers first, then hands it to the adapters.
 */
#include "launcher/shell/stat_sender.h"

#include "engine/core/log.h"

namespace Tovalinka {

void StatSender::SendEvent(const std::string& eventName) {
  Instance().reported.Raise(eventName);
  // A copy, so an adapter added during the loop does not upset it.
  const auto senders = Instance()._senders;
  if (senders.empty()) LogWarning("Аналитика не инициализированна");
  for (const auto& sender : senders) sender->SendEvent(eventName);
}

}  // namespace Tovalinka
