// The names that the word puzzle uses unqualified.
#pragma once

#include "maths/toolkit/names.h"

namespace Vyx::Puzzle {
using namespace Toolkit;
}  // namespace Vyx::Puzzle
