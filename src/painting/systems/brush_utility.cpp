/*
 * Assembles the brush systems in their working order and moves pictures between textures and
 * files. Saving reads the pixels back first and then hands the image to PictureFiles; loading goes
 * the other way. All paths pass through DataPath, so a load waits for a pending save of the same
 * file.
 */
#include "painting/systems/brush_utility.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/picture_files.h"
#include "engine/render/render_texture.h"
#include "painting/systems/brush_tool_systems.h"
#include "painting/systems/selection_systems.h"
#include "painting/systems/touch_systems.h"

namespace Tintwork::BrushUtility {
namespace {

void LogFailure(std::string_view reason) { LogWarning("Error while save render texture: {}", reason); }

}  // namespace

void Save(Image image, std::string_view relativePath, std::function<void()> saved) {
  // The callback is moved into the handler because the save finishes after this function has
  // returned. It runs only on success, and an empty one is skipped.
  Use<PictureFiles>().Save(DataPath(relativePath), std::move(image), [saved = std::move(saved)](const auto& failure) {
    if (failure) return LogFailure(*failure);
    if (saved) saved();
  });
}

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
  // Compares the textures by identity, not content. A tool that has a texture must also have a
  // target, since the second Get is not guarded.
  return tool.Has<TextureComponent>() &&
         tool.Get<TextureComponent>().Texture == tool.Get<TargetRenderTextureComponent>().RenderTexture;
}

Rect ToRect(const RectComponent& rect) { return PixelRect{rect.X, rect.Y, rect.Width, rect.Height}.ToRect(); }

std::filesystem::path DataPath(std::string_view relativePath) {
  // Appends the text as it stands. The path operator "/" would treat the leading slash as a new
  // root and drop the data folder: "/data" and "/a.png" must give "/data/a.png".
  auto path = std::filesystem::path(CurrentDevice().dataFolder) += relativePath;
  Use<PictureFiles>().Finish(path);
  return path;
}

std::string PictureName(std::string_view fileName) { return fmt::format("/{}.png", fileName); }

std::filesystem::path GetPathForFile(std::string_view fileName) { return DataPath(PictureName(fileName)); }

Image Texture2DFromRenderTexture(const Texture& renderTexture) { return renderTexture.Read(); }

void SaveRenderTexture(const Texture* renderTexture, std::string_view relativePath, std::function<void()> saved) {
  // Without a picture the failure is logged and the callback never runs.
  if (!renderTexture) return LogFailure("there is no picture");
  Save(Texture2DFromRenderTexture(*renderTexture), relativePath, std::move(saved));
}

std::shared_ptr<Texture> SaveRenderTextureNoDestroy(const Texture& renderTexture, std::string_view relativePath) {
  Image image = Texture2DFromRenderTexture(renderTexture);
  // Passes a copy, so the same pixels can be moved into the new texture below and a single reading
  // serves both.
  Save(image, relativePath, {});
  return Texture::FromImage(std::move(image));
}

std::shared_ptr<Texture> Load(std::string_view fileName) {
  return Texture::FromImage(Use<PictureFiles>().Load(DataPath(fileName)));
}

std::shared_ptr<Texture> TryLoad(std::string_view fileName) {
  std::error_code ignored;
  // The error code overload doesn't throw, so a path that can't be examined counts as a missing
  // file.
  if (!std::filesystem::exists(DataPath(fileName), ignored)) {
    LogInfo("Can't find file {}", DataPath(fileName).string());
    return nullptr;
  }
  // A file that exists may still be damaged, so whatever standard exception Load throws also ends
  // in null.
  try {
    return Load(fileName);
  } catch (const std::exception& error) {
    LogWarning("Can't read picture {}: {}", DataPath(fileName).string(), error.what());
    return nullptr;
  }
}

}  // namespace Tintwork::BrushUtility
