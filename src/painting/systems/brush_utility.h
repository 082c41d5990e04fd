// The brush list, and pictures as files. A path starts with "/", and lies below the persistent data folder.
#pragma once

#include <filesystem>

#include "engine/entities/systems.h"
#include "engine/render/texture.h"
#include "painting/model/pools.h"
#include "painting/systems/plane_geometry.h"

namespace Tintwork::BrushUtility {

// "Brush controls". Later members see what earlier ones add, so a new target is ready to paint within one pass.
std::shared_ptr<Systems> CreateSystems(Pools& pools);

// True for a story's tool, whose camera draws straight into the paint; a canvas gets its strokes by a blit.
bool DrawsIntoTarget(const Entity& tool);
Rect ToRect(const RectComponent& rect);

// Waits for any save to that file, or into that folder, so the caller finds it whole.
std::filesystem::path DataPath(std::string_view relativePath);
// For a bare name: its PNG's path below the data folder, and in full.
std::string PictureName(std::string_view fileName);
std::filesystem::path GetPathForFile(std::string_view fileName);

Image Texture2DFromRenderTexture(const Texture& renderTexture);
// These write a PNG on another thread and never throw: a failure is logged, and leaves any earlier file as it was.
void SaveRenderTexture(const Texture* renderTexture, std::string_view relativePath, std::function<void()> saved = {});
// For pixels already read back: each reading waits for the device.
void Save(Image image, std::string_view relativePath, std::function<void()> saved = {});
// Gives a copy of what it writes.
std::shared_ptr<Texture> SaveRenderTextureNoDestroy(const Texture& renderTexture, std::string_view relativePath);

// Throws for a missing or damaged file.
std::shared_ptr<Texture> Load(std::string_view fileName);
// Gives null instead, and logs why.
std::shared_ptr<Texture> TryLoad(std::string_view fileName);

}  // namespace Tintwork::BrushUtility
