// Turns the scenes into draw lists: finds the renderers, sorts them (sorting.h) and lets each add its geometry.
#pragma once

#include "engine/render/draw_list.h"

namespace engine {

class Camera;

DrawList ViewOf(const Camera& camera);
DrawList ViewOfOverlays();

}  // namespace engine
