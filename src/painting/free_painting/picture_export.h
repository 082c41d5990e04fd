// Copying a picture out to the user's own pictures folder, and the leave to do so.
#pragma once

#include <filesystem>
#include <functional>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "painting/names.h"

namespace Tintwork {

class PermisionController : public Component {
 public:
  using Callback = std::function<void(bool permitted)>;

  // Asks only if nobody has asked before.
  void CheckPermission(const Callback& callback);
  // The answer comes in a later frame. A refusal is stored.
  void RequestPermission(const Callback& callback);
};

namespace ImageUtils {

// Into that folder below the pictures folder. Another picture of the same name is kept. Logs a failure and gives false.
bool SaveImageToGallery(const std::filesystem::path& pathImage, std::string_view directory);

}  // namespace ImageUtils

}  // namespace Tintwork
