// The two orders in which a story's root runs its systems. Both take the pool's "Painting" list as a member.
#pragma once

#include "painting/systems/pool_systems.h"

namespace Tintwork::RootLists {

using Fill = void (*)(Systems& systems, Pools& pools);

// The background tilts after the frame's painting, or before it.
void ParallaxLast(Systems& systems, Pools& pools);
void ParallaxFirst(Systems& systems, Pools& pools);

}  // namespace Tintwork::RootLists
