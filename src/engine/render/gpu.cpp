/*
 * Draws batches of triangles into textures with OpenGL ES, and moves pixels between textures, the
 * window and main memory. A texture gets its device storage when it is first needed, through
 * Upload or through FramebufferOf, which calls it. Draw goes over its calls twice: Prepare uploads
 * and copies, disturbing the bindings as it goes, and Apply then sets the state for each call just
 * before it is drawn. The vertex and index buffers bound by the constructor stay bound, and the
 * scissor test stays on between functions, so a fill or a draw has to set its own scissor first.
 */
#include "engine/render/gpu.h"

#include <GLES3/gl31.h>
// The extensions need the core header before them.
#include <GLES2/gl2ext.h>

#include <cstddef>
#include <string_view>

#include "engine/core/log.h"
#include "engine/platform/graphics_context.h"
#include "engine/render/program.h"

namespace engine {
namespace {

// A texture held by a static may go after the device has.
bool running = false;

// With a buffer bound, OpenGL takes its pointer arguments as byte offsets into that buffer.
const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }  // NOLINT(performance-no-int-to-ptr)

void Scissor(const PixelRect& area) { glScissor(area.x, area.y, area.width, area.height); }

// A clear heeds the scissor but not the viewport, so the scissor alone bounds the fill. It is left
// at `area` afterwards.
void Fill(const PixelRect& area, Color color) {
  const Color premultiplied = Pixel::From(color).Premultiplied().ToColor();
  Scissor(area);
  glClearColor(premultiplied.r, premultiplied.g, premultiplied.b, premultiplied.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

// Copies from the bound read framebuffer to the bound draw framebuffer; the caller binds both.
// Equal sizes copy texel for texel, and others are smoothed.
void Stretch(const PixelRect& from, const PixelRect& to) {
  // With a scissor set, the driver would draw what it could copy.
  glDisable(GL_SCISSOR_TEST);
  glBlitFramebuffer(from.x, from.y, from.x + from.width, from.y + from.height, to.x, to.y, to.x + to.width,
                    to.y + to.height, GL_COLOR_BUFFER_BIT, from.Size() == to.Size() ? GL_NEAREST : GL_LINEAR);
  glEnable(GL_SCISSOR_TEST);
}

// With premultiplied colours, each of these leaves the target's alpha exact.
void SetBlend(Blend blend) {
  // Replace turns blending off, so it has to be turned on again for whatever follows.
  glEnable(GL_BLEND);
  switch (blend) {
    case Blend::Normal:
      return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case Blend::Additive:
      // Colours add up while alpha covers as usual: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
      return glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case Blend::Multiply:
      // The result is source * target + target * (1 - source alpha). An opaque 0.5 on 0.8 gives
      // 0.4, and a clear source leaves 0.8. The target keeps its alpha.
      return glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    case Blend::Erase:
      return glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    case Blend::Inside:
      // The source is weighed by the target's alpha, so nothing shows where the target is clear,
      // and that alpha stays as it was.
      return glBlendFuncSeparate(GL_DST_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    case Blend::Replace:
      return glDisable(GL_BLEND);
  }
}

// May be null, for which Prepare does nothing and Apply binds the white texture.
const Texture* TextureFor(const Program::Uniform& uniform, const DrawList::State& state) {
  return uniform.name == Material::kMainTexture ? state.texture : state.material->GetTexture(uniform.name).get();
}

}  // namespace

Gpu& Gpu::Instance() {
  static Gpu gpu;
  return gpu;
}

Gpu::Gpu() : _white(Texture::FromImage(Image({1, 1}, Pixel::From(Color::White())))) {
  EnsureGraphicsContext();
  // Set once there is a context, since from here on Release calls the device.
  running = true;
  glDisable(GL_DITHER);
  glEnable(GL_SCISSOR_TEST);

  GLuint buffers[2];
  glGenBuffers(2, buffers);
  // Attribute pointers remember the buffer bound when they are set, so this comes before them.
  // Draw later refills the same two buffers, which keeps the pointers valid.
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  using Point = DrawList::Point;
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Point), Offset(offsetof(Point, position)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Point), Offset(offsetof(Point, uv)));
  // Normalised, so that a byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Point), Offset(offsetof(Point, color)));
  for (const GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
  // Apply binds this texture's handle without uploading it, and Prepare passes over null textures,
  // so it has to be ready now.
  Upload(*_white);

  const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  const auto offers = [&](const char* name) { return extensions.find(name) != extensions.npos; };
  _likeWindow = offers("GL_EXT_texture_format_BGRA8888") && offers("GL_MESA_framebuffer_flip_y");
  _readsLikeWindow = _likeWindow && offers("GL_EXT_read_format_bgra");
}

Gpu::~Gpu() { running = false; }

// A texture that was never uploaded has no handle and nothing to delete. A framebuffer of zero is
// ignored by OpenGL.
void Gpu::Release(const Texture& texture) {
  if (!running || !texture._handle) return;
  glDeleteFramebuffers(1, &texture._framebuffer);
  glDeleteTextures(1, &texture._handle);
}

std::string Gpu::Version() const {
  const auto text = [](GLenum name) { return reinterpret_cast<const char*>(glGetString(name)); };
  return fmt::format("{} ({})", text(GL_VERSION), text(GL_RENDERER));
}

// Does nothing for a texture that already has storage. Otherwise it changes the texture binding
// and, for a texture without a source, the framebuffer and the scissor too, so callers bind their
// own afterwards.
void Gpu::Upload(const Texture& texture) {
  if (texture._handle) return;
  // Taken out of the texture, so that whatever the source holds is let go once the pixels are
  // sent.
  const auto source = std::exchange(texture._source, nullptr);
  glGenTextures(1, &texture._handle);
  glBindTexture(GL_TEXTURE_2D, texture._handle);
  // Told that there are no smaller levels, the driver sets no memory aside for them.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  const auto store = [&texture](const void* pixels) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  };
  if (source) return store(source().Pixels().data());
  // Cleared by the device rather than sent a clear picture: writing that picture into fresh memory, twice over,
  // took a software device several milliseconds for a texture the size of the window.
  store(nullptr);
  glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(texture));
  Fill(PixelRect::Of(texture.Size()), Color::Clear());
}

// Must come before anything else gives the texture storage, as it sets the handle without looking;
// Upload then leaves the texture alone. Its pixels are undefined until drawn. Without the
// extensions nothing happens, and Upload stores it the usual way later.
void Gpu::StoreLikeWindow(const Texture& texture) {
  if (!_likeWindow) return;
  glGenTextures(1, &texture._handle);
  glBindTexture(GL_TEXTURE_2D, texture._handle);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, texture.Width(), texture.Height(), 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
               nullptr);
  glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(texture));
  // With the flip, y = 0 is the last row in memory, so the top of the picture is stored first. At
  // a height of 100, y = 0 lands in row 99.
  glFramebufferParameteri(GL_FRAMEBUFFER, GL_FRAMEBUFFER_FLIP_Y_MESA, GL_TRUE);
}

unsigned Gpu::FramebufferOf(const Texture& texture) {
  if (!texture._framebuffer) {
    Upload(texture);
    glGenFramebuffers(1, &texture._framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, texture._framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture._handle, 0);
  }
  return texture._framebuffer;
}

// Waits until the device has finished drawing into the texture. The rows come tightly packed, from
// the bottom up.
Image Gpu::Read(const Texture& texture, const PixelRect& area) {
  Image image(area.Size());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, FramebufferOf(texture));
  glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
  return image;
}

void Gpu::Write(const Texture& texture, const Image& image, IVec2 at) {
  // Gives the texture defined pixels first, as the image may cover just a part of it.
  Upload(texture);
  glBindTexture(GL_TEXTURE_2D, texture._handle);
  glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, image.Width(), image.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                  image.Pixels().data());
}

void Gpu::Copy(const Texture& from, Texture& to, const PixelRect& area) {
  // FramebufferOf may bind a new framebuffer for both reading and drawing, so the read binding is
  // made last.
  const GLuint source = FramebufferOf(from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, FramebufferOf(to));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  Stretch(area, area);
  to.Changed(to._used.Joined(area));
}

void Gpu::Show(const Texture& picture, IVec2 windowSize, const PixelRect& area) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, FramebufferOf(picture));
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // The blit covers `area` alone, so the rest of the window would keep old pixels.
  if (area.Size() != windowSize) Fill(PixelRect::Of(windowSize), Color::Black());
  Stretch(PixelRect::Of(picture.Size()), area);
}

// Fills nothing around `to`; the rest of the window is left as it is.
void Gpu::Show(const Texture& picture, const PixelRect& part, const PixelRect& to) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, FramebufferOf(picture));
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  Stretch(part, to);
}

// Copies straight into the window's memory, unscaled. The picture must have been stored by
// StoreLikeWindow, and `area` is its place in the window, counted from the bottom.
void Gpu::Show(const Texture& picture, const PixelRect& area, IVec2 windowSize, const WindowMemory& memory) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, FramebufferOf(picture));
  // Unflipped, the framebuffer's rows are those of its memory, which run from the top, as the window's do.
  glFramebufferParameteri(GL_READ_FRAMEBUFFER, GL_FRAMEBUFFER_FLIP_Y_MESA, GL_FALSE);
  glPixelStorei(GL_PACK_ROW_LENGTH, memory.rowLength);
  for (const PixelRect& part : memory.parts) {
    const PixelRect shown = part.Within(area);
    if (shown.IsEmpty()) continue;
    // Turns a height from the bottom into a row from the top. In a window 100 high, a part at y =
    // 10 of height 20 starts at row 70. If the area has y = 5 and height 90, its own top is row 5,
    // so reading starts at the picture's row 65.
    const int top = windowSize.y - shown.y - shown.height;
    glReadPixels(shown.x - area.x, top - (windowSize.y - area.y - area.height), shown.width, shown.height, GL_BGRA_EXT,
                 GL_UNSIGNED_BYTE, memory.pixels + (static_cast<size_t>(top) * memory.rowLength + shown.x) * 4);
  }
  // Read relies on tight rows, and later drawing into this picture relies on the flip, so both are
  // put back.
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  glFramebufferParameteri(GL_READ_FRAMEBUFFER, GL_FRAMEBUFFER_FLIP_Y_MESA, GL_TRUE);
}

const Program& Gpu::ProgramFor(const Shader& shader) {
  // Keyed by the source text, so shaders with the same text share a program. The entry is filled
  // after a failed compile too, which keeps the same error from being logged at each draw.
  auto& program = _programs[shader.fragment];
  if (program) return *program;
  try {
    program = std::make_unique<Program>(shader.fragment);
  } catch (const std::runtime_error& error) {
    LogError("the shader \"{}\" does not compile: {}", shader.name, error.what());
    program = std::make_unique<Program>("");
  }
  return *program;
}

// Must run before the target is bound, since uploading changes bindings. Returns whether the call
// samples the target itself.
bool Gpu::Prepare(const DrawList::State& state, const Texture& target) {
  bool readsTarget = false;
  for (const auto& uniform : ProgramFor(*state.material->shader).uniforms) {
    const Texture* texture = uniform.kind == Program::Uniform::Kind::Texture ? TextureFor(uniform, state) : nullptr;
    if (!texture) continue;
    Upload(*texture);
    // Compares and records the revision in one step. With mipmaps at 3 and the texture at 5, they
    // are built and 5 is noted; the next call finds 5 and skips the work.
    if (texture->mipmaps && std::exchange(texture->_mipmapRevision, texture->_revision) != texture->_revision) {
      glBindTexture(GL_TEXTURE_2D, texture->_handle);
      glGenerateMipmap(GL_TEXTURE_2D);
    }
    readsTarget |= texture == &target;
  }
  return readsTarget;
}

void Gpu::Apply(const DrawList::State& state, const Texture& target, const Texture* targetCopy) {
  const Material& material = *state.material;
  const Program& program = ProgramFor(*material.shader);
  glUseProgram(program.handle);
  SetBlend(state.blend);
  Scissor(state.clip);

  int unit = 0;
  for (const auto& uniform : program.uniforms) {
    if (uniform.kind == Program::Uniform::Kind::Number) {
      glUniform1f(uniform.location, material.GetNumber(uniform.name));
    } else if (uniform.kind == Program::Uniform::Kind::Color) {
      const Color color = material.GetColor(uniform.name);
      glUniform4f(uniform.location, color.r, color.g, color.b, color.a);
    } else {
      const Texture* texture = TextureFor(uniform, state);
      // The copy exists whenever this is the target, because Prepare has reported it to Draw.
      texture = texture == &target ? targetCopy : texture ? texture : _white.get();
      const GLint filter = state.sharp ? GL_NEAREST : GL_LINEAR;
      const GLint wrap = material.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
      glActiveTexture(GL_TEXTURE0 + unit);
      glBindTexture(GL_TEXTURE_2D, texture->_handle);
      // Filters and wrapping belong to the texture, not to the unit, so they are set anew for each
      // call: the last one may have wanted them otherwise.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                      texture->mipmaps && !state.sharp ? GL_LINEAR_MIPMAP_NEAREST : filter);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
      glUniform1i(uniform.location, unit++);
    }
  }
}

void Gpu::Draw(const DrawList& list, Texture& target) {
  Batches batches(list);
  batches.background = list.background;
  for (const auto& shape : list.Shapes()) batches.Add(shape);
  Draw(batches, target);
}

void Gpu::Draw(const Batches& batches, Texture& target) {
  // Returns before Changed, so a target that nothing is drawn into does not count as changed.
  if (!batches.background && batches.calls.empty()) return;
  const PixelRect whole = PixelRect::Of(target.Size());
  const PixelRect& viewport = batches.list.Viewport();

  // The device cannot read a texture while it draws into it.
  std::optional<Texture> targetCopy;
  for (const auto& call : batches.calls) {
    // Prepare stands first because each call needs its uploads, even once there is a copy. The one
    // copy is taken before the background is filled, so all calls that read the target see it as
    // it was before this Draw, without each other's shapes.
    if (Prepare(call.state, target) && !targetCopy) Copy(target, targetCopy.emplace(target.Size()), whole);
  }

  glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(target));
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  PixelRect used = target._used;
  if (batches.background && !batches.backgroundParts.empty()) {
    for (const PixelRect& part : batches.backgroundParts) {
      Fill(part.Within(viewport), *batches.background);
      if (batches.background->a > 0) used = used.Joined(part.Within(viewport));
    }
  } else if (batches.background) {
    Fill(viewport, *batches.background);
    // The fill wipes out whatever was used inside the viewport. If the used part reaches beyond
    // it, it is kept whole, as one rectangle cannot always describe the remainder.
    if (used.Within(viewport) == used) used = {};
    if (batches.background->a > 0) used = used.Joined(viewport);
  }

  const auto send = [](GLenum buffer, const auto& items) {
    glBufferData(buffer, static_cast<GLsizeiptr>(std::span(items).size_bytes()), items.data(), GL_STREAM_DRAW);
  };
  send(GL_ARRAY_BUFFER, batches.points);
  send(GL_ELEMENT_ARRAY_BUFFER, batches.indices);
  for (const auto& [state, firstIndex, indexCount] : batches.calls) {
    Apply(state, target, targetCopy ? &*targetCopy : nullptr);
    // There is no base vertex, so the indices count from the start of all the points sent. The
    // offset is in bytes: a first index of 6 gives 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   Offset(firstIndex * sizeof(uint32_t)));
  }
  target.Changed(used.Joined(batches.touched).Within(whole));
}

}  // namespace engine
