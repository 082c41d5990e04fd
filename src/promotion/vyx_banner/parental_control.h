// A gate that may stand before a cross-promotion banner's page.
#pragma once

#include "promotion/common/parental_control.h"

namespace VyxBanner {

class IParentalControl : public ParentalCheck {};

}  // namespace VyxBanner
