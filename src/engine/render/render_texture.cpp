#include "engine/render/render_texture.h"

#include "engine/render/draw_list.h"
#include "engine/render/gpu.h"

namespace engine {

void RenderTexture::Clear(Color color) {
  DrawList list = DrawList::InPixels(Size());
  list.background = color;
  Gpu::Instance().Draw(list, *this);
}

void Blit(const Texture& source, RenderTexture& target, const Material* material) {
  Material used = material ? *material : Material();
  if (!material) used.blend = Blend::Replace;
  used.SetTexture(Material::kMainTexture, nullptr);

  DrawList list = DrawList::InPixels(target.Size());
  list.SetMaterial(&used);
  // A brush stroke fills a small part of its texture, and the clear rest would change nothing.
  if (used.shader->fragment.empty() && used.GetBlend() != Blend::Replace) {
    const Rect area = source.UsedArea().Grown(1).ToRect();
    const Vec2 scale = Vec2(target.Size()) / Vec2(source.Size());
    list.PushClip(Rect::Between(area.Min() * scale, area.Max() * scale));
  }
  list.AddQuad(&source, PixelRect::Of(target.Size()).ToRect());
  Gpu::Instance().Draw(list, target);
}

}  // namespace engine
