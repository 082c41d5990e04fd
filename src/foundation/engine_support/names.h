// The names that the engine support library uses unqualified.
#pragma once

namespace engine {}
namespace Vyx::Generic {}

namespace Vyx::Engine {
using namespace engine;
using namespace Generic;
}  // namespace Vyx::Engine
