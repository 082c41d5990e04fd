#include "engine/platform/storage_permission.h"

#include <unistd.h>

#include "engine/core/runtime.h"
#include "engine/core/waits.h"

namespace engine {

bool StoragePermission::IsGranted() const {
  // The folder is made with the first picture, so until then it is its nearest ancestor that decides.
  std::error_code error;
  std::filesystem::path folder = std::filesystem::absolute(CurrentDevice().picturesFolder, error);
  while (folder.has_relative_path() && !std::filesystem::exists(folder, error)) folder = folder.parent_path();
  return std::filesystem::is_directory(folder, error) && access(folder.c_str(), W_OK) == 0;
}

Task<PermissionAnswer> StoragePermission::Request() {
  co_await NextFrame();
  if (IsGranted()) co_return PermissionAnswer::Granted;
  co_return std::exchange(_refusedBefore, true) ? PermissionAnswer::DeniedForGood : PermissionAnswer::Denied;
}

}  // namespace engine
