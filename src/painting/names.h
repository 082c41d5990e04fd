// Lets the painting game use the engine's names as its own.
#pragma once

namespace engine {}

namespace Tintwork {

using namespace engine;

}  // namespace Tintwork
