#include "painting/systems/brush_utility.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/render_texture.h"
#include "engine/storage/files.h"
#include "painting/systems/brush_tool_systems.h"
#include "painting/systems/selection_systems.h"
#include "painting/systems/touch_systems.h"

namespace Tintwork::BrushUtility {
namespace {

std::optional<Image> Save(const Texture* texture, std::string_view relativePath) {
  try {
    if (!texture) throw std::invalid_argument("there is no picture");
    Image image = Texture2DFromRenderTexture(*texture);
    WriteFile(DataPath(relativePath), image.EncodePng());
    return image;
  } catch (const std::exception& error) {
    LogWarning("Error while save render texture: {}", error.what());
    return std::nullopt;
  }
}

}  // namespace

std::shared_ptr<Systems> CreateSystems(Pools& pools) {
  auto systems = std::make_shared<Systems>("Brush controls");
  systems->Add<BrushEnablerSystem>(pools)
      .Add<CreateBrushControllersSystem>(pools)
      .Add<TouchHandlerSystem>(pools)
      .Add<UpdateBrushColorSystem>(pools)
      .Add<ChangeBrushColorIndexSystem>(pools)
      .Add<ChangeBrushIndexSystem>(pools)
      .Add<ChangeBrushPositionSystem>(pools)
      .Add<ChangeBrushRenderTextureWithRectSystem>(pools)
      .Add<ChangeBrushColorSystem>(pools)
      .Add<ChangeBrushSizeSystem>(pools);
  return systems;
}

bool DrawsIntoTarget(const Entity& tool) {
  return tool.Has<TextureComponent>() &&
         tool.Get<TextureComponent>().Texture == tool.Get<TargetRenderTextureComponent>().RenderTexture;
}

Rect ToRect(const RectComponent& rect) { return PixelRect{rect.X, rect.Y, rect.Width, rect.Height}.ToRect(); }

std::filesystem::path DataPath(std::string_view relativePath) {
  return std::filesystem::path(CurrentDevice().dataFolder) += relativePath;
}

std::filesystem::path GetPathForFile(std::string_view fileName) { return DataPath(fmt::format("/{}.png", fileName)); }

Image Texture2DFromRenderTexture(const Texture& renderTexture) { return renderTexture.Read(); }

bool SaveRenderTexture(const Texture* renderTexture, std::string_view relativePath) {
  return Save(renderTexture, relativePath).has_value();
}

std::shared_ptr<Texture> SaveRenderTextureNoDestroy(const Texture* renderTexture, std::string_view relativePath) {
  auto image = Save(renderTexture, relativePath);
  return image ? Texture::FromImage(std::move(*image)) : nullptr;
}

std::shared_ptr<Texture> Load(std::string_view fileName) { return Texture::Decode(ReadFile(DataPath(fileName))); }

std::shared_ptr<Texture> TryLoad(std::string_view fileName) {
  std::error_code ignored;
  if (!std::filesystem::exists(DataPath(fileName), ignored)) {
    LogInfo("Can't find file {}", DataPath(fileName).string());
    return nullptr;
  }
  try {
    return Load(fileName);
  } catch (const std::exception& error) {
    LogWarning("Can't read picture {}: {}", DataPath(fileName).string(), error.what());
    return nullptr;
  }
}

}  // namespace Tintwork::BrushUtility
