// Lets the three modules use the engine's names, and those that they share, unqualified.
#pragma once

namespace engine {}

namespace Promotion {
using namespace engine;
}

namespace VyxBanner {
using namespace Promotion;
}

namespace BraskBanner {
using namespace Promotion;
}

namespace BraskStat {
using namespace Promotion;
}
