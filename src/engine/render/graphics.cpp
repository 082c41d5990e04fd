#include "engine/render/graphics.h"

#include "engine/core/runtime.h"
#include "engine/core/type.h"
#include "engine/platform/graphics_context.h"
#include "engine/render/gpu.h"
#include "engine/render/immediate.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/screen_picture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/render/views.h"
#include "engine/render/width_in_view.h"

namespace engine {
namespace {

// Each part shown takes a round trip to the window system. Showing a larger one costs less than that until it takes in
// about this many pixels that did not change.
constexpr int kPartWaste = 256 * 256;

}  // namespace

Graphics::Graphics() = default;
Graphics::~Graphics() = default;

void Graphics::OnPhase(Phase phase) {
  if (phase != Phase::Draw) return;
  const auto preloads = std::exchange(_preloads, {});
  DrawTargets();
  if (!_surface && !_offscreen) return;

  for (const auto& preload : preloads) {
    if (const auto texture = preload.lock()) Gpu::Instance().Upload(*texture);
  }
  DrawScreen();
  if (_surface) return Present();
  // As a window would, so that a measured frame includes its drawing.
  if (!_picture->TakeChanges().empty()) _picture->Pixels().Read({0, 0, 1, 1});
}

// A picture that did not change is not shown again, and where the surface can, only the parts that changed are.
void Graphics::Present() {
  std::vector<PixelRect> parts = _picture->TakeChanges();
  if (parts.empty() && !_surface->IsStale()) return;
  const IVec2 size = _surface->PixelSize();
  const PixelRect area = PixelRect::Nearest(FitScreen(ScreenSize(), size));
  Gpu& gpu = Gpu::Instance();
  // Scaled, a part would not land exactly where it does in the whole.
  if (_surface->IsStale() || !_surface->PresentsParts() || area.Size() != CurrentDevice().screenSize) {
    gpu.Show(_picture->Pixels(), size, area);
    return _surface->Present();
  }
  JoinNear(parts, kPartWaste);
  for (PixelRect& part : parts) part = {part.x + area.x, part.y + area.y, part.width, part.height};
  if (const auto memory = gpu.ReadsLikeWindow() ? _surface->MemoryFor(parts) : std::nullopt) {
    gpu.Show(_picture->Pixels(), area, size, *memory);
    return _surface->Present(parts);
  }
  if (!_surface->KeepsFramebuffer()) gpu.Show(_picture->Pixels(), size, area);
  for (const PixelRect& part : parts) {
    if (_surface->KeepsFramebuffer())
      gpu.Show(_picture->Pixels(), {part.x - area.x, part.y - area.y, part.width, part.height}, part);
  }
  _surface->Present(parts);
}

void Graphics::DrawTargets() {
  for (const auto& camera : Camera::All()) {
    if (camera->target) camera->Refresh();
  }
}

void Graphics::DrawScreen() {
  std::vector<DrawList> views;
  for (const auto& camera : Camera::All()) {
    if (!camera->target) views.push_back(ViewOf(*camera));
  }
  views.push_back(ViewOfOverlays());
  if (const auto* immediate = Existing<Immediate>()) immediate->Draw(views.back());

  if (!_picture) _picture = std::make_unique<ScreenPicture>(CurrentDevice().screenSize);
  if (_picture->Draw(std::move(views), _surface ? _surface->CurrentPace() : Pace::Busy)) ++_framesDrawn;
}

float Graphics::Motion() const { return _picture ? _picture->Motion() : 0; }

Image Graphics::Capture() {
  DrawTargets();
  DrawScreen();
  const Texture& pixels = _picture->Pixels();
  Image image = Gpu::Instance().Read(pixels, PixelRect::Of(pixels.Size()));
  for (Pixel& pixel : image.Pixels()) pixel.a = 255;
  return image;
}

GraphicsDevice GraphicsDevice::Current() { return {.version = Gpu::Instance().Version(), .type = "OpenGLES3"}; }

void RegisterRenderTypes(TypeRegistry& types) {
  types.Add<Camera, MeshRenderer, ParticleSystem, SortingGroup, SpriteRenderer, TextRenderer, WidthInView>();
}

}  // namespace engine
