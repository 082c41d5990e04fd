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
  // A brush stroke fills a small part of its texture, and the clear rest would change nothing: blended, it
  // leaves the target as it is, and replacing, it only clears what is already clear.
  if (used.shader->fragment.empty()) {
    const Rect area = source.UsedArea().Grown(1).ToRect();
    const Vec2 scale = Vec2(target.Size()) / Vec2(source.Size());
    Rect clip = Rect::Between(area.Min() * scale, area.Max() * scale);
    if (used.GetBlend() == Blend::Replace && !target.UsedArea().IsEmpty()) {
      const Rect kept = target.UsedArea().ToRect();
      clip = Rect::Between(glm::min(clip.Min(), kept.Min()), glm::max(clip.Max(), kept.Max()));
    }
    list.PushClip(clip);
  }
  list.AddQuad(&source, PixelRect::Of(target.Size()).ToRect());
  Gpu::Instance().Draw(list, target);
}

}  // namespace engine
