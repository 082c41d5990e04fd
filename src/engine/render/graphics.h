// Draws each frame: the cameras that have a target texture, then, if there is a screen, the others and the overlays.
// Only what differs from the frame before is drawn.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/service.h"
#include "engine/render/camera.h"

namespace engine {

class ScreenPicture;
class Surface;
class TypeRegistry;

class Graphics : public Service {
 public:
  Graphics();
  ~Graphics() override;

  // Without either of these, the screen is drawn only by Capture. The surface must outlive the runtime.
  void ShowOn(Surface& surface) { _surface = &surface; }
  void DrawOffscreen() { _offscreen = true; }

  // The screen as it would look now.
  Image Capture();
  // How many times the screen was really drawn.
  int64_t FramesDrawn() const { return _framesDrawn; }
  // On a quiet screen, the farthest that anything drawn in the last frame had moved since it was shown before, in the
  // screen's pixels.
  float Motion() const;

  // While there is a screen, unpacks it in this frame, and not in the middle of play when it first shows.
  void Preload(std::weak_ptr<Texture> texture) { _preloads.push_back(std::move(texture)); }

  void OnPhase(Phase phase) override;

 private:
  friend class Camera;

  void DrawTargets();
  void DrawScreen();
  void Present();

  Surface* _surface = nullptr;
  bool _offscreen = false;
  int64_t _framesDrawn = 0;
  std::vector<Ref<Camera>> _cameras;
  std::vector<std::weak_ptr<Texture>> _preloads;
  std::unique_ptr<ScreenPicture> _picture;
};

// For a report of a fault.
struct GraphicsDevice {
  static GraphicsDevice Current();

  int id = 0, vendorId = 0;  // 0 where the driver does not tell, as OpenGL ES never does
  std::string version;
  std::string type;
};

void RegisterRenderTypes(TypeRegistry& types);

}  // namespace engine
