#include "engine/platform/wayland_presenter.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>
#include <SDL_syswm.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <array>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace engine {
namespace {

// Past this many parts, a buffer that has missed them is written whole.
constexpr size_t kMostMissed = 64;
// The compositor may still hold the buffer shown last and the one before it.
constexpr size_t kMostBuffers = 3;

// A picture of the window in memory that the compositor reads, and which must not be written while it may.
class Buffer {
 public:
  // Null where the memory cannot be had.
  static std::unique_ptr<Buffer> Make(wl_shm* shm, IVec2 size) {
    const int stride = size.x * 4;
    const size_t bytes = static_cast<size_t>(stride) * size.y;
    const int file = memfd_create("tovalinka-window", MFD_CLOEXEC);
    if (file < 0) return nullptr;
    void* memory = ftruncate(file, static_cast<off_t>(bytes)) == 0
                       ? mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0)
                       : MAP_FAILED;
    if (memory == MAP_FAILED) {
      close(file);
      return nullptr;
    }
    wl_shm_pool* pool = wl_shm_create_pool(shm, file, static_cast<int32_t>(bytes));
    wl_buffer* buffer = wl_shm_pool_create_buffer(pool, 0, size.x, size.y, stride, WL_SHM_FORMAT_XRGB8888);
    // The compositor keeps the memory as long as the buffer.
    wl_shm_pool_destroy(pool);
    close(file);
    return std::unique_ptr<Buffer>(new Buffer(buffer, static_cast<uint8_t*>(memory), size));
  }

  ~Buffer() {
    wl_buffer_destroy(_buffer);
    munmap(_memory, Bytes());
  }
  Buffer(const Buffer&) = delete;
  Buffer& operator=(const Buffer&) = delete;

  wl_buffer* Handle() const { return _buffer; }
  bool busy = false;
  // What has changed since it was last written, unless all of it has.
  std::vector<PixelRect> missed;
  bool whole = true;

  // Memory to write what it missed into, after which it holds the whole picture.
  WindowMemory Memory() {
    if (std::exchange(whole, false)) {
      std::memset(_memory, 0, Bytes());
      missed = {PixelRect::Of(_size)};
    }
    return {.pixels = _memory, .rowLength = _size.x, .parts = std::exchange(missed, {})};
  }

 private:
  Buffer(wl_buffer* buffer, uint8_t* memory, IVec2 size) : _buffer(buffer), _memory(memory), _size(size) {
    static constexpr wl_buffer_listener kListener{
        .release = [](void* data, wl_buffer*) { static_cast<Buffer*>(data)->busy = false; }};
    wl_buffer_add_listener(_buffer, &kListener, this);
  }
  size_t Bytes() const { return static_cast<size_t>(_size.x) * 4 * _size.y; }

  wl_buffer* _buffer;
  uint8_t* _memory;
  IVec2 _size;
};

class Presenter {
 public:
  Presenter(SDL_Window* window, wl_display* display, wl_surface* surface)
      : _window(window), _display(display), _surface(surface), _queue(wl_display_create_queue(display)) {
    // The compositor's answers to our own requests come on a queue of our own, so that SDL's are left to SDL.
    auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), _queue);
    wl_registry* registry = wl_display_get_registry(wrapper);
    wl_proxy_wrapper_destroy(wrapper);
    static constexpr wl_registry_listener kListener{
        .global =
            [](void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
              auto& shm = *static_cast<wl_shm**>(data);
              if (!shm && std::string_view(interface) == wl_shm_interface.name) {
                shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
              }
            },
        .global_remove = [](void*, wl_registry*, uint32_t) {}};
    wl_registry_add_listener(registry, &kListener, &_shm);
    wl_display_roundtrip_queue(display, _queue);
    wl_registry_destroy(registry);
  }

  ~Presenter() {
    _buffers.clear();
    if (_shm) wl_shm_destroy(_shm);
    wl_event_queue_destroy(_queue);
  }
  Presenter(const Presenter&) = delete;
  Presenter& operator=(const Presenter&) = delete;

  bool CanShow() const { return _shm; }

  // The memory of a buffer that the compositor has let go of, to write these parts into and whatever else it missed.
  // None when the compositor holds them all.
  std::optional<WindowMemory> MemoryFor(std::span<const PixelRect> parts) {
    IVec2 size(0);
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    if (size != _size) {
      _buffers.clear();
      _size = size;
    }
    _writing = FreeBuffer();
    if (!_writing) return std::nullopt;
    for (const auto& buffer : _buffers) {
      if (buffer->whole) continue;
      buffer->missed.insert(buffer->missed.end(), parts.begin(), parts.end());
      buffer->whole = buffer->missed.size() > kMostMissed;
    }
    _writingWhole = _writing->whole;
    return _writing->Memory();
  }

  // Shows the buffer just written, or else has SDL swap.
  void Present(std::span<const PixelRect> parts) {
    Buffer* buffer = std::exchange(_writing, nullptr);
    if (!buffer) {
      SDL_GL_SwapWindow(_window);
      return Swapped();
    }
    wl_surface_attach(_surface, buffer->Handle(), 0, 0);
    // A buffer written whole is new, or follows one of the driver's: it is safest to have the compositor take it all.
    const PixelRect whole = PixelRect::Of(_size);
    for (const PixelRect& part : _writingWhole ? std::span(&whole, 1) : parts) {
      wl_surface_damage_buffer(_surface, part.x, _size.y - part.y - part.height, part.width, part.height);
    }
    wl_surface_commit(_surface);
    buffer->busy = true;
    wl_display_flush(_display);
  }

  // SDL's swap shows the window's framebuffer in a buffer of the driver's own, and none of these has that picture.
  void Swapped() {
    for (const auto& buffer : _buffers) buffer->whole = true;
  }

 private:
  // One that the compositor has let go of, or a new one. Null when it holds them all.
  Buffer* FreeBuffer() {
    // Only what has already come in: SDL reads the connection as it takes its events.
    wl_display_dispatch_queue_pending(_display, _queue);
    for (const auto& buffer : _buffers) {
      if (!buffer->busy) return buffer.get();
    }
    if (_buffers.size() == kMostBuffers) return nullptr;
    auto buffer = Buffer::Make(_shm, _size);
    if (!buffer) return nullptr;
    return _buffers.emplace_back(std::move(buffer)).get();
  }

  SDL_Window* _window;
  wl_display* _display;
  wl_surface* _surface;
  wl_event_queue* _queue;
  wl_shm* _shm = nullptr;
  std::vector<std::unique_ptr<Buffer>> _buffers;
  IVec2 _size{0};
  Buffer* _writing = nullptr;
  bool _writingWhole = false;
};

// Mesa's software renderer, which draws in memory already, so that writing the window's memory costs only the copy.
bool DrawsInMemory() {
  const EGLDisplay display = eglGetCurrentDisplay();
  const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
  if (!extensions || !Offers(extensions, "EGL_MESA_query_driver")) return false;
  const auto name = reinterpret_cast<PFNEGLGETDISPLAYDRIVERNAMEPROC>(eglGetProcAddress("eglGetDisplayDriverName"));
  const char* driver = name ? name(display) : nullptr;
  return driver && std::string_view(driver) == "swrast";
}

}  // namespace

PartPresenter FindWaylandPresenter(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WAYLAND || !DrawsInMemory()) return {};
  wl_surface* surface = info.info.wl.surface;
  if (wl_proxy_get_version(reinterpret_cast<wl_proxy*>(surface)) < WL_SURFACE_DAMAGE_BUFFER_SINCE_VERSION) return {};
  auto presenter = std::make_shared<Presenter>(window, info.info.wl.display, surface);
  if (!presenter->CanShow()) return {};
  return {.present = [presenter](std::span<const PixelRect> parts) { presenter->Present(parts); },
          .swaps = true,
          .memory = [presenter](std::span<const PixelRect> parts) { return presenter->MemoryFor(parts); },
          .swapped = [presenter] { presenter->Swapped(); }};
}

}  // namespace engine
