// Draws each frame: the cameras that have a target texture, then, if there is a screen, the others and the overlays.
// A frame that would look like the one before is not drawn.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/service.h"
#include "engine/render/camera.h"

namespace engine {

class DrawList;
class Surface;
class TypeRegistry;

class Graphics : public Service {
 public:
  // Without either of these, the screen is drawn only by Capture. The surface must outlive the runtime.
  void ShowOn(Surface& surface) { _surface = &surface; }
  void DrawOffscreen() { _offscreen = true; }

  // The screen as it would look now.
  Image Capture();
  // How many times the screen was really drawn.
  int64_t FramesDrawn() const { return _framesDrawn; }

  void OnPhase(Phase phase) override;

 private:
  friend class Camera;

  Surface* _surface = nullptr;
  bool _offscreen = false;
  int64_t _framesDrawn = 0;
  std::vector<Ref<Camera>> _cameras;
};

void RegisterRenderTypes(TypeRegistry& types);

}  // namespace engine
