// The names that the maths game uses unqualified.
#pragma once

#include "maths/toolkit/names.h"

namespace Vyx::Arithmetic {

using namespace Toolkit;

}  // namespace Vyx::Arithmetic
