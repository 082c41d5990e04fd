// The names that the launcher uses unqualified.
#pragma once

namespace engine {}
namespace SceneDI {}
namespace Vyx::Generic {}

namespace Tovalinka {
using namespace engine;
using namespace SceneDI;
using namespace Vyx::Generic;
}  // namespace Tovalinka
