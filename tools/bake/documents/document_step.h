// Bakes scenes, templates, data assets and every other plain document, and has the engine build them to find faults.
#pragma once

#include "bake/package_bake.h"

namespace bake {

void BakeDocuments(PackageBake& bake);

}  // namespace bake
