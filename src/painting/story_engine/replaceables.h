// Paint targets for sprites and meshes, for what is not a skeleton.
#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "painting/names.h"

namespace Tintwork {

class Replaceable : public Component {
 public:
  virtual void SetTexture(std::shared_ptr<engine::Texture> texture, bool editable) = 0;
};

// A sprite that shows only while it can be painted.
class MaskReplaceable : public Replaceable {
 public:
  static void Describe(Type<MaskReplaceable>& type);

  void SetTexture(std::shared_ptr<engine::Texture>, bool editable) override { GetNode().SetActive(editable); }

  const std::shared_ptr<engine::Sprite>& Sprite() const { return _spriteRenderer->sprite; }
  std::shared_ptr<engine::Texture> Texture() const { return Sprite() ? Sprite()->texture : nullptr; }
  int TextureWidth() const { return Sprite()->layout.rect.width; }
  int TextureHeight() const { return Sprite()->layout.rect.height; }
  Rect Bounds() const { return _spriteRenderer->Bounds(); }
  Vec2 Size() const { return Bounds().Size(); }
  Node& Transform() const { return _spriteRenderer->GetNode(); }

 protected:
  void OnCreate() override { _spriteRenderer->material = _editableMaterial; }

 private:
  Ref<SpriteRenderer> _spriteRenderer;
  std::shared_ptr<Material> _editableMaterial;
};

// A mesh that shows paint through a mask.
class TextureReplaceable : public Component {
 public:
  using TexturePointer = std::shared_ptr<engine::Texture>;

  static void Describe(Type<TextureReplaceable>& type);

  TexturePointer Texture() const;
  // Both give the renderer's new material.
  std::shared_ptr<Material> SetEditable(TexturePointer texture, TexturePointer maskTexture);
  std::shared_ptr<Material> SetNonEditable(TexturePointer texture, TexturePointer maskTexture);
  void SetSize(Vec3 size) { MeshRenderer->GetNode().SetLocalScale(size); }

  Ref<engine::MeshRenderer> MeshRenderer;

 private:
  std::shared_ptr<Material> _editableMaterial;
  std::shared_ptr<Material> _nonEditableMaterial;
};

}  // namespace Tintwork
