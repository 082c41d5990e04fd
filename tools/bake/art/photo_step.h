// Turns the folders that package.yaml lists under `archives` into zip archives of JPEG pictures.
#pragma once

#include "bake/package_bake.h"

namespace bake {

void BakePhotos(PackageBake& bake);

// True for a drawing that goes into an archive, and so is no sprite.
bool IsPhoto(const PackagePlan& plan, const SourceFile& file);

}  // namespace bake
