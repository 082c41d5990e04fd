// Turns the scenes into draw lists: finds the renderers, sorts them (sorting.h) and lets each add its geometry.
#pragma once

#include "engine/core/ref.h"
#include "engine/render/draw_list.h"

namespace engine {

class Camera;
class Renderer;

DrawList ViewOf(const Camera& camera);
DrawList ViewOfOverlays();
// What a camera sees, from the first drawn to the last.
std::vector<Ref<const Renderer>> InDrawingOrder(const Camera& camera);

}  // namespace engine
