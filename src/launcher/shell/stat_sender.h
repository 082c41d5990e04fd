// Passes the names of usage events to the analytics adapters.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/service.h"
#include "engine/core/signal.h"
#include "launcher/names.h"

namespace Tovalinka {

class IStatSender {
 public:
  virtual ~IStatSender() = default;
  virtual void SendEvent(const std::string& eventName) = 0;
};

// No analytics service stands behind these two: nothing leaves the device.
class AppMetricaAdapter final : public IStatSender {
  void SendEvent(const std::string&) override {}
};

class GameAnalyticsAdapter final : public IStatSender {
  void SendEvent(const std::string&) override {}
};

class StatSender : public Service {
 public:
  static StatSender& Instance() { return Use<StatSender>(); }

  // To every adapter, in the order added. Without any, the event is dropped with a warning.
  static void SendEvent(const std::string& eventName);

  void Add(std::shared_ptr<IStatSender> sender) { _senders.push_back(std::move(sender)); }

  // For whoever only watches: raised with every event, dropped or not.
  Signal<const std::string&> reported;

 private:
  std::vector<std::shared_ptr<IStatSender>> _senders;
};

}  // namespace Tovalinka
