/*
 * Gets leave to write to the user's pictures, and copies a picture there. CheckPermission calls
 * back at once if leave is held or an answer is stored, and otherwise has Ask put the question.
 * SaveImageToGallery checks no permission; that is left to its caller.
 */
#include "painting/free_painting/picture_export.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/storage_permission.h"
#include "engine/storage/files.h"
#include "engine/storage/settings_store.h"

namespace Tintwork {
namespace {

constexpr char kAnswerKey[] = "Permission";  // the launcher writes it too

// Takes the callback by value, since the caller's own may be gone when the answer comes.
Task<> Ask(PermisionController::Callback callback) {
  const bool granted = co_await Use<StoragePermission>().Request() == PermissionAnswer::Granted;
  if (!granted) Settings().SetString(kAnswerKey, "Denied");
  callback(granted);
}

}  // namespace

void PermisionController::CheckPermission(const Callback& callback) {
  const bool granted = Use<StoragePermission>().IsGranted();
  if (granted || Settings().Has(kAnswerKey)) return callback(granted);
  RequestPermission(callback);
}

void PermisionController::RequestPermission(const Callback& callback) { Start(*this, Ask(callback)); }

bool ImageUtils::SaveImageToGallery(const std::filesystem::path& pathImage, std::string_view directory) {
  try {
    const Bytes picture = ReadFile(pathImage);
    std::filesystem::path copy = CurrentDevice().picturesFolder / directory / pathImage.filename();
    // A file with the same bytes ends the search, so exporting a picture twice leaves one copy. A
    // different "a.png" turns the name into "a (2).png", then "a (3).png".
    for (int number = 2; std::filesystem::exists(copy) && TryReadFile(copy) != picture; ++number) {
      copy.replace_filename(fmt::format("{} ({}).png", pathImage.stem().string(), number));
    }
    WriteFile(copy, picture);
    return true;
  } catch (const std::filesystem::filesystem_error& error) {
    LogWarning("Can't export the picture: {}", error.what());
    return false;
  }
}

}  // namespace Tintwork
