// Makes every type that content may name known to the engine.
#pragma once

namespace app {

void RegisterAllTypes();

}  // namespace app
