// Bakes each "name.rig.svg", with the animations of "name.rig.yaml", into what engine::Rig loads.
#pragma once

#include "bake/package_bake.h"

namespace bake {

void BakeRigs(PackageBake& bake);

}  // namespace bake
