#include "engine/platform/part_presenter.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/glx.h>
#include <SDL.h>

#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/wayland_presenter.h"
#include "engine/render/image.h"

namespace engine {
namespace {

// The swap of EGL that names the parts which changed, under either of its two names.
PartPresenter FindEglPresenter() {
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
  if (surface == EGL_NO_SURFACE || !extensions) return {};
  PFNEGLSWAPBUFFERSWITHDAMAGEKHRPROC swap = nullptr;
  for (const auto& [extension, function] :
       {std::pair{"EGL_KHR_swap_buffers_with_damage", "eglSwapBuffersWithDamageKHR"},
        std::pair{"EGL_EXT_swap_buffers_with_damage", "eglSwapBuffersWithDamageEXT"}}) {
    if (Offers(extensions, extension)) {
      swap = reinterpret_cast<PFNEGLSWAPBUFFERSWITHDAMAGEKHRPROC>(eglGetProcAddress(function));
      break;
    }
  }
  if (!swap) return {};
  return {.present =
              [swap, display, surface](std::span<const PixelRect> parts) {
                std::vector<EGLint> rects;
                for (const PixelRect& part : parts)
                  rects.insert(rects.end(), {part.x, part.y, part.width, part.height});
                swap(display, surface, rects.data(), static_cast<EGLint>(parts.size()));
              },
          .swaps = true};
}

// The copy without a swap of Mesa's GLX, with its software renderer alone.
PartPresenter FindGlxPresenter() {
  // SDL made the context through GLX, so its look-up is GLX's own.
  const auto find = [](const char* name) { return SDL_GL_GetProcAddress(name); };
  const auto context = reinterpret_cast<GLXContext (*)()>(find("glXGetCurrentContext"));
  const auto display = reinterpret_cast<Display* (*)()>(find("glXGetCurrentDisplay"));
  const auto drawable = reinterpret_cast<GLXDrawable (*)()>(find("glXGetCurrentDrawable"));
  const auto extensions = reinterpret_cast<const char* (*)(Display*, int)>(find("glXQueryExtensionsString"));
  const auto renderer =
      reinterpret_cast<PFNGLXQUERYCURRENTRENDERERINTEGERMESAPROC>(find("glXQueryCurrentRendererIntegerMESA"));
  const auto copy = reinterpret_cast<PFNGLXCOPYSUBBUFFERMESAPROC>(find("glXCopySubBufferMESA"));
  if (!context || !display || !drawable || !extensions || !renderer || !copy || !context()) return {};
  Display* x = display();
  unsigned accelerated = 1;
  if (!Offers(extensions(x, DefaultScreen(x)), "GLX_MESA_copy_sub_buffer") ||
      !renderer(GLX_RENDERER_ACCELERATED_MESA, &accelerated) || accelerated) {
    return {};
  }
  return {.present = [copy, x, window = drawable()](std::span<const PixelRect> parts) {
    for (const PixelRect& part : parts) copy(x, window, part.x, part.y, part.width, part.height);
  }};
}

}  // namespace

bool Offers(std::string_view extensions, std::string_view name) {
  for (size_t at = extensions.find(name); at != extensions.npos; at = extensions.find(name, at + 1)) {
    const size_t end = at + name.size();
    if ((at == 0 || extensions[at - 1] == ' ') && (end == extensions.size() || extensions[end] == ' ')) return true;
  }
  return false;
}

PartPresenter FindPartPresenter(SDL_Window* window) {
  const char* name = SDL_GetCurrentVideoDriver();
  const std::string_view driver = name ? name : "";
  // The app links EGL itself, and SDL loads the same library, so its answer is the one of SDL's context. Only SDL's
  // X11 driver makes GLX contexts; where EGL has none current there, GLX has. Elsewhere, as on a bare display, SDL's
  // own swap does more than EGL's, so there it is the only one.
  if (eglGetCurrentContext() != EGL_NO_CONTEXT) {
    if (driver == "wayland") {
      if (PartPresenter presenter = FindWaylandPresenter(window); presenter.present) return presenter;
    }
    return driver == "wayland" || driver == "x11" ? FindEglPresenter() : PartPresenter{};
  }
  return driver == "x11" ? FindGlxPresenter() : PartPresenter{};
}

}  // namespace engine
