// Memory that is freed goes back to the allocator, which keeps much of it for later. After a large release, such as a
// game's scenes and package, this hands what is free back to the system.
#pragma once

namespace engine {

// At the end of this frame, once destroyed objects and an old scene are freed.
void CollectGarbage();

}  // namespace engine
