/*
 * Registers the fields of both paint targets and swaps the materials of the mesh one. Each swap
 * clones a template, sets the paint and the mask on the clone and puts it on the renderer. The
 * templates stay unchanged and can serve again.
 */
#include "painting/story_engine/replaceables.h"

#include "engine/core/type.h"
#include "painting/story_engine/painted_material.h"

namespace Tintwork {

void MaskReplaceable::Describe(Type<MaskReplaceable>& type) {
  type.Field("_spriteRenderer", &MaskReplaceable::_spriteRenderer)
      .Field("_editableMaterial", &MaskReplaceable::_editableMaterial);
}

void TextureReplaceable::Describe(Type<TextureReplaceable>& type) {
  type.Field("MeshRenderer", &TextureReplaceable::MeshRenderer)
      .Field("_editableMaterial", &TextureReplaceable::_editableMaterial)
      .Field("_nonEditableMaterial", &TextureReplaceable::_nonEditableMaterial);
}

// Null when the renderer or its material is not set.
TextureReplaceable::TexturePointer TextureReplaceable::Texture() const {
  return MeshRenderer && MeshRenderer->material ? MeshRenderer->material->GetTexture() : nullptr;
}

std::shared_ptr<Material> TextureReplaceable::SetEditable(TexturePointer texture, TexturePointer maskTexture) {
  // The assignment's value is returned, so the caller holds the same material that the renderer
  // now uses.
  return MeshRenderer->material = PaintedMaterial(*_editableMaterial, std::move(texture), std::move(maskTexture));
}

std::shared_ptr<Material> TextureReplaceable::SetNonEditable(TexturePointer texture, TexturePointer maskTexture) {
  return MeshRenderer->material = PaintedMaterial(*_nonEditableMaterial, std::move(texture), std::move(maskTexture));
}

}  // namespace Tintwork
