/*
 * Opens the gallery's zip archive in the background and hands out single entries from it. OnStart
 * reads the archive's bytes through Assets and gives them to the GalleryArchive service, whose
 * coroutine builds the Package on a worker and then stores it. GetImage looks only at that stored
 * package, so it returns nothing until the coroutine has finished.
 */
#include "atlas/minigames/photo_loader.h"

#include "engine/core/log.h"
#include "engine/core/package.h"
#include "engine/core/type.h"
#include "engine/core/worker.h"

namespace Atlas {
namespace {

// A service, so that it outlives the scene: a second visit finds the archive, or the worker still at it.
class GalleryArchive : public Service {
 public:
  // After a damaged archive both parts are false, so the next OnStart tries again.
  bool IsRequested() const { return ZStream || _opening.IsRunning(); }
  void Request(Bytes zip) { _opening = Start(*this, Open(std::move(zip))); }

  std::shared_ptr<Package> ZStream;  // set on the main thread

 private:
  Task<> Open(Bytes zip) {
    try {
      // The bytes move into the closure, so the worker owns them while it unpacks.
      ZStream = co_await ComputeOnWorker([zip = std::move(zip)] { return Package::FromZip("Gallery", zip); });
    } catch (const ContentError& error) {
      LogWarning("The gallery's archive is damaged: {}", error.what());
    }
  }

  TaskHandle _opening;
};

}  // namespace

void PhotoLoader::Describe(Type<PhotoLoader>& type) {
  type.Field("GalleryArch", &PhotoLoader::GalleryArch).Main("GalleryArch");
}

void PhotoLoader::OnStart() {
  if (!Use<Assets>().Holder(GalleryArch)) return LogWarning("No archive present.");
  if (Use<GalleryArchive>().IsRequested()) return LogInfo("The gallery's archive is already there.");
  Use<GalleryArchive>().Request(Use<Assets>().Read(GalleryArch).value_or(Bytes()));
}

std::optional<Bytes> PhotoLoader::GetImage(std::string_view path) {
  const auto& archive = Use<GalleryArchive>().ZStream;
  if (!archive) {
    LogWarning("Failed to find the zip stream.");
    return std::nullopt;
  }
  try {
    return archive->Read(path);
  } catch (const ContentError&) {
    return std::nullopt;
  }
}

}  // namespace Atlas
