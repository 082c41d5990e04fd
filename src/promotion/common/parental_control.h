// A check that an adult passes before a banner's page opens.
#pragma once

#include "engine/core/signal.h"
#include "promotion/names.h"

namespace Promotion {

class ParentalCheck {
 public:
  virtual ~ParentalCheck() = default;

  virtual void ShowParentalControl() = 0;

  Signal<> AgeConfirmed;
};

}  // namespace Promotion
