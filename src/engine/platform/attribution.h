// The service that tells a store's advertisers about an install. The desktop has none: this sends nothing.
#pragma once

#include <string>

#include "engine/core/service.h"

namespace engine {

class Attribution : public Service {
 public:
  void SetDeveloperKey(const std::string& /*key*/) {}
  void SetAppId(const std::string& /*packageId*/) {}
  void Start(const std::string& /*key*/, const std::string& /*callbackNode*/) {}
};

}  // namespace engine
