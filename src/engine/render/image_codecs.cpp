#include <SDL.h>
#include <SDL_image.h>
#include <pthread.h>

#include <cstring>
#include <memory>

#include <fmt/format.h>

#include "engine/render/image.h"

namespace engine {
namespace {

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// SDL keeps an error text for each thread that meets an error, and frees it only on the threads that it made itself.
// Pictures are coded on ours too, so a key's destructor frees it as each thread ends. A thread's keys are cleared in
// the order in which they were made, so this one is made before SDL makes its own, when the program starts. (A
// thread_local would do the same, but the linker can place its storage where the loader cannot protect it.)
const pthread_key_t release = [] {
  pthread_key_t key{};
  pthread_key_create(&key, [](void*) { SDL_TLSCleanup(); });
  return key;
}();

void StartCodecs() {
  // Left to itself the library would do this at its first use, which is not safe from two threads.
  [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  if (!pthread_getspecific(release)) pthread_setspecific(release, &release);
}

SdlSurface Checked(SDL_Surface* surface) {
  if (!surface) throw ImageError(fmt::format("the picture is damaged: {}", SDL_GetError()));
  return {surface, &SDL_FreeSurface};
}

// Big-endian; bytes beyond the end count as 0.
uint32_t NumberAt(ByteView bytes, size_t at, size_t length) {
  uint32_t number = 0;
  for (size_t i = at; i < at + length; ++i) number = number << 8 | (i < bytes.size() ? uint8_t(bytes[i]) : 0);
  return number;
}

glm::uvec2 ClaimedJpegSize(ByteView bytes) {
  for (size_t at = 0; (at = bytes.find('\xff', at)) != bytes.npos;) {
    const uint32_t marker = NumberAt(bytes, ++at, 1);
    const bool startsFrame = marker >> 4 == 0xc && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (startsFrame) return {NumberAt(bytes, at + 6, 2), NumberAt(bytes, at + 4, 2)};
    const bool hasLength = marker > 1 && marker != 0xff && (marker < 0xd0 || marker > 0xd9);
    if (hasLength) at += 1 + NumberAt(bytes, at + 1, 2);
  }
  return {0, 0};
}

// Files have their top row first.
void* RowOf(SDL_Surface& surface, int y) {
  return static_cast<uint8_t*>(surface.pixels) + static_cast<ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

template <class Save>
Bytes Encode(const Image& image, Save save) {
  if (image.Pixels().empty()) throw ImageError("an empty picture cannot be saved");
  StartCodecs();
  const auto surface =
      Checked(SDL_CreateRGBSurfaceWithFormat(0, image.Width(), image.Height(), 32, SDL_PIXELFORMAT_RGBA32));
  for (int y = 0; y < image.Height(); ++y) {
    std::memcpy(RowOf(*surface, y), &image.At(0, y), image.Width() * sizeof(Pixel));
  }
  Bytes bytes;
  SDL_RWops sink{};
  sink.hidden.unknown.data1 = &bytes;
  sink.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    static_cast<Bytes*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  sink.seek = [](SDL_RWops* self, Sint64, int) {
    return static_cast<Sint64>(static_cast<Bytes*>(self->hidden.unknown.data1)->size());
  };
  if (save(surface.get(), &sink) != 0) throw ImageError(fmt::format("cannot encode a picture: {}", SDL_GetError()));
  return bytes;
}

}  // namespace

Image Image::Decode(ByteView bytes) {
  StartCodecs();
  const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), &SDL_RWclose);
  const bool png = stream && bytes.starts_with("\x89PNG") && bytes.find("IHDR") == 12;
  const bool jpeg = stream && bytes.starts_with("\xff\xd8");
  if (!png && !jpeg) throw ImageError("the picture is neither PNG nor JPEG");
  // The library does not notice the end of the bytes, and would read on through whatever its buffer holds.
  if (png && bytes.rfind("IEND") == bytes.npos) throw ImageError("the picture is cut short");
  // It would also set aside, and fill, however many gigabytes a few bytes of header ask for.
  const auto claimed = png ? glm::uvec2(NumberAt(bytes, 16, 4), NumberAt(bytes, 20, 4)) : ClaimedJpegSize(bytes);
  if (std::max(claimed.x, claimed.y) > kMaxSide) throw ImageError("the picture is too large");
  auto surface = Checked(png ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
  Image image({surface->w, surface->h});
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface = Checked(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  for (int y = 0; y < image.Height(); ++y) {
    std::memcpy(&image.At(0, y), RowOf(*surface, y), image.Width() * sizeof(Pixel));
  }
  return image;
}

Bytes Image::EncodePng() const {
  return Encode(*this, [](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SavePNG_RW(surface, sink, 0); });
}

Bytes Image::EncodeJpeg(int quality) const {
  return Encode(*this,
                [=](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SaveJPG_RW(surface, sink, 0, quality); });
}

}  // namespace engine
