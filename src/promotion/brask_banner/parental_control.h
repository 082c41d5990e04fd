// The gate that a caller passes with each request for a zone banner.
#pragma once

#include "promotion/common/parental_control.h"

namespace BraskBanner {

class IParentalControl : public ParentalCheck {};

}  // namespace BraskBanner
