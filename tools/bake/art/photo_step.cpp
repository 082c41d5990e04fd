/*
 * Renders the drawings of the listed folders as JPEG pictures and gathers them into zips, one to a
 * folder. Each file is a task of its own; the tasks of a folder share an Archive, whose count
 * tells the last one to write it. IsPhoto tests folders by the same function, so that the sprites
 * leave out just what goes in here.
 */
#include "bake/art/photo_step.h"

#include "bake/art/sprite_step.h"
#include "bake/zip_writer.h"

namespace bake {
namespace {

bool IsDrawingIn(const SourceFile& file, const engine::Value& folder) {
  // The slash keeps a folder "cards" from taking in "cards2/fox".
  return (file.kind == "svg" || file.kind == "sheet.svg") && file.name.starts_with(folder.AsText() + '/');
}

// The files of an archive are baked side by side, and whichever ends last writes it.
struct Archive {
  std::mutex mutex;
  Entries photos;
  size_t unfinished = 0;
};

Entries Photos(PackageBake& bake, const SourceFile& file, const std::string& root, size_t folderLength) {
  const Key key = Key("photos 1").Add(root).Add(file.name.substr(folderLength)).Add(bake.art.Fingerprint(file));
  return bake.cache.FindOrMake(key, [&] {
    Entries photos;
    for (const auto& [name, drawing] : DrawingsOf(file, bake.art.Open(file))) {
      const engine::Image photo = drawing.Render(drawing.ViewBox(), PixelSize(drawing));
      // Root "deck" and folder "cards" turn "cards/fox" into "deck/fox.jpg"; the slash comes from
      // the name.
      photos[root + name.substr(folderLength) + ".jpg"] = photo.EncodeJpeg();
    }
    return photos;
  });
}

}  // namespace

bool IsPhoto(const PackagePlan& plan, const SourceFile& file) {
  return std::ranges::any_of(plan.description["archives"].Members(),
                             [&](const auto& archive) { return IsDrawingIn(file, archive.second); });
}

void BakePhotos(PackageBake& bake) {
  for (const auto& [root, folder] : bake.plan.description["archives"].Members()) {
    auto files = bake.sources.Listed();
    std::erase_if(files, [&](const SourceFile& file) { return !IsDrawingIn(file, folder); });
    const auto archive = std::make_shared<Archive>();
    // The count is full before a task starts, so that none reaches zero early. A folder without
    // drawings gets no archive.
    archive->unfinished = files.size();
    for (const SourceFile& file : files) {
      bake.Run(file.label, [&bake, &root, &folder, file, archive] {
        Entries photos = Photos(bake, file, root, folder.AsText().size());
        const std::lock_guard lock(archive->mutex);
        archive->photos.merge(photos);
        if (--archive->unfinished == 0) bake.Add(root + ".zip", Zip(archive->photos));
      });
    }
  }
}

}  // namespace bake
