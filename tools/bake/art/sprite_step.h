// Turns drawings into sprites. Those of one folder share atlas pages, and a large one is a page by itself.
#pragma once

#include "bake/package_bake.h"

namespace bake {

void BakeSprites(PackageBake& bake);
// The packaged drawings that the documents name.
void BakePackagedSprites(PackageBake& bake);

using NamedDrawings = std::vector<std::pair<std::string, Drawing>>;

// Each drawing of a file under its asset name: the file itself, or the cells of a sheet.
NamedDrawings DrawingsOf(const SourceFile& file, const Drawing& opened);
// Of the whole viewBox, at the drawing's own scale.
engine::IVec2 PixelSize(const Drawing& drawing);

}  // namespace bake
