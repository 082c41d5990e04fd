// The names that the toolkit, and the games built on it, use unqualified.
#pragma once

#include "foundation/engine_support/names.h"
#include "foundation/scene_di/names.h"

namespace Vyx::Toolkit {
using namespace Engine;
using namespace SceneDI;
}  // namespace Vyx::Toolkit
