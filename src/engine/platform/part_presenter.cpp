#include "engine/platform/part_presenter.h"

#include <GL/glx.h>
#include <SDL.h>

#include <string_view>

#include "engine/render/image.h"

namespace engine {
namespace {

// Through SDL, which loaded the library: the app links none of the window system's own.
template <class Function>
Function Find(const char* name) {
  return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

}  // namespace

std::function<void(const PixelRect&)> FindPartPresenter() {
  const auto context = Find<GLXContext (*)()>("glXGetCurrentContext");
  const auto display = Find<Display* (*)()>("glXGetCurrentDisplay");
  const auto drawable = Find<GLXDrawable (*)()>("glXGetCurrentDrawable");
  const auto extensions = Find<const char* (*)(Display*, int)>("glXQueryExtensionsString");
  const auto renderer = Find<PFNGLXQUERYCURRENTRENDERERINTEGERMESAPROC>("glXQueryCurrentRendererIntegerMESA");
  const auto copy = Find<PFNGLXCOPYSUBBUFFERMESAPROC>("glXCopySubBufferMESA");
  // An EGL context, as on Wayland, has no current GLX one.
  if (!context || !display || !drawable || !extensions || !renderer || !copy || !context()) return {};
  Display* x = display();
  const std::string_view offered = extensions(x, DefaultScreen(x));
  unsigned accelerated = 1;
  if (offered.find("GLX_MESA_copy_sub_buffer") == offered.npos ||
      !renderer(GLX_RENDERER_ACCELERATED_MESA, &accelerated) || accelerated) {
    return {};
  }
  return [copy, x, window = drawable()](const PixelRect& part) {
    copy(x, window, part.x, part.y, part.width, part.height);
  };
}

}  // namespace engine
