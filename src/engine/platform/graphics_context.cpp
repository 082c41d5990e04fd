/*
 * Makes OpenGL ES 3 usable where no window has made a context, and gives surfaces their plain
 * defaults: parts are shown by presenting the whole, and no memory is offered.
 */
#include "engine/platform/graphics_context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>

#include <stdexcept>

#include "engine/render/image.h"

namespace engine {

void Surface::Present(std::span<const PixelRect>) { Present(); }

std::optional<WindowMemory> Surface::MemoryFor(std::span<const PixelRect>) { return std::nullopt; }

void EnsureGraphicsContext() {
  // Both are asked because SDL may have made its context through GLX, which EGL does not know of.
  if (SDL_GL_GetCurrentContext() || eglGetCurrentContext() != EGL_NO_CONTEXT) return;
  EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  EGLContext context = eglInitialize(display, nullptr, nullptr)
                           ? eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version)
                           : EGL_NO_CONTEXT;
  // Without a surface there is no default framebuffer, so drawing needs framebuffer objects.
  if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
    throw std::runtime_error("cannot draw without a window: OpenGL ES 3 is not available (is Mesa installed?)");
  }
}

}  // namespace engine
