// Bakes NAME.film.svg, moved by the keys of NAME.film.yaml, to "NAME.ogv" (docs/content/video.md).
#pragma once

#include "bake/package_bake.h"

namespace bake {

void BakeFilms(PackageBake& bake);

}  // namespace bake
