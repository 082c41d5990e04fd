// The graphics device, through OpenGL ES 3. It uses the window's context, or else makes one that needs no display.
// Only the rest of this folder talks to it.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/batches.h"

namespace engine {

class Program;
struct WindowMemory;

class Gpu {
 public:
  // Throws std::runtime_error when the machine has no OpenGL ES 3.
  static Gpu& Instance();
  static void Release(const Texture& texture);
  ~Gpu();

  // As the driver words them: its version, and the device that it draws with.
  std::string Version() const;

  void Upload(const Texture& texture);
  // Where the driver can, stores a new texture as a window stores its pixels, so that showing it is a plain copy and
  // not a further layer to draw. It can then be drawn into, copied and read, but not drawn with.
  void StoreLikeWindow(const Texture& texture);
  // These two deal in premultiplied pixels.
  Image Read(const Texture& texture, const PixelRect& area);
  void Write(const Texture& texture, const Image& image, IVec2 at);
  // Between textures of one size.
  void Copy(const Texture& from, Texture& to, const PixelRect& area);

  void Draw(const DrawList& list, Texture& target);
  void Draw(const Batches& batches, Texture& target);
  // Stretches the picture over `area` of the window, and blacks out the rest.
  void Show(const Texture& picture, IVec2 windowSize, const PixelRect& area);
  // Copies one part of the picture to the window, unscaled.
  void Show(const Texture& picture, const PixelRect& part, const PixelRect& to);
  // True when a picture stored like a window can be shown in a window's memory, by the next.
  bool ReadsLikeWindow() const { return _readsLikeWindow; }
  // Copies the memory's parts of a window of this size from the picture, which lies in it at `area`, unscaled.
  void Show(const Texture& picture, const PixelRect& area, IVec2 windowSize, const WindowMemory& memory);

 private:
  Gpu();

  unsigned FramebufferOf(const Texture& texture);
  const Program& ProgramFor(const Shader& shader);
  // Does to the call's textures whatever cannot be done while drawing. Gives whether it reads `target`.
  bool Prepare(const DrawList::State& state, const Texture& target);
  void Apply(const DrawList::State& state, const Texture& target, const Texture* targetCopy);

  std::map<std::string, std::unique_ptr<Program>, std::less<>> _programs;  // by source
  std::shared_ptr<Texture> _white;
  bool _likeWindow = false, _readsLikeWindow = false;
};

}  // namespace engine
