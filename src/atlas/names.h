// The namespaces that the atlas uses without naming them.
#pragma once

namespace engine {}
namespace Tovalinka {}

namespace Atlas {

using namespace engine;
using namespace Tovalinka;

}  // namespace Atlas
