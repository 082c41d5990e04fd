/*
 * Writes an entity's texture to a file and reads it back, on request. SaveComponent and
 * RestoreFromFileComponent act as one-time flags: each system clears its own before the work, so
 * setting it again makes a new request.
 */
#include "painting/systems/texture_file_systems.h"

#include "engine/core/log.h"
#include "engine/render/render_texture.h"
#include "painting/systems/brush_utility.h"

namespace Tintwork {

SaveTexturesSystem::SaveTexturesSystem(Pools& pools)
    : ReactivePoolsSystem(pools, pools.painting, OnAdded(AllOf<TextureComponent, SaveComponent>()),
                          AllOf<TextureComponent, SavePathNameComponent>()) {}

void SaveTexturesSystem::React(const Entities& entities) {
  for (const auto& entity : entities) {
    const std::string name = entity->Set<SaveComponent>(false).Get<SavePathNameComponent>().Filename;
    // The callback owns its copy of the path, so it needs nothing from the entity when it runs.
    BrushUtility::SaveRenderTexture(
        entity->Get<TextureComponent>().Texture.get(), BrushUtility::PictureName(name),
        [file = BrushUtility::GetPathForFile(name)] { LogInfo("Save to {}", file.string()); });
  }
}

RestoreTextureSystem::RestoreTextureSystem(Pools& pools)
    : ReactivePoolsSystem(pools, pools.painting, OnAdded(AllOf<RestoreFromFileComponent, SavePathNameComponent>()),
                          AllOf<SavePathNameComponent>()) {}

void RestoreTextureSystem::React(const Entities& entities) {
  for (const auto& entity : entities) {
    const std::string name = entity->Set<RestoreFromFileComponent>(false).Get<SavePathNameComponent>().Filename;
    // With an error code, a check that fails counts as a missing file instead of throwing.
    if (std::error_code ignored; !std::filesystem::exists(BrushUtility::GetPathForFile(name), ignored)) {
      LogWarning("Can't find file for restore {}", BrushUtility::GetPathForFile(name).string());
    } else if (const auto picture = BrushUtility::TryLoad(BrushUtility::PictureName(name))) {
      // The picture goes into a new texture of its own size, and the entity gets that only once it
      // is filled.
      const auto restored = std::make_shared<RenderTexture>(picture->Size());
      Blit(*picture, *restored);
      entity->Replace<TextureComponent>(restored);
    }
  }
}

}  // namespace Tintwork
