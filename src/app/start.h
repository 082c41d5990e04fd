// What the window and the scripted driver both do to start the app.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/math.h"

namespace app {

inline constexpr auto kFirstScene = "Tovalinka";

// "assets", beside the folder that holds the running program.
std::filesystem::path ShippedAssetsFolder();
// From "1280x720". Throws std::invalid_argument for anything else.
engine::IVec2 ParseScreenSize(const std::string& text);

// On a running engine: mounts the resources and asks for the first scene. Throws when the resources are missing.
void Start(const std::string& scene = kFirstScene);

}  // namespace app
