/*
 * Fills slots from one shared list of files, for the menu's thumbnails and for whoever else calls
 * Fill. Filling can shorten Files, so anything that depends on its size has to be worked out
 * afterwards.
 */
#include "painting/free_painting/gallery_loader.h"

#include "engine/core/type.h"
#include "engine/render/picture_files.h"
#include "painting/free_painting/gallery.h"
#include "painting/free_painting/gallery_files.h"

namespace Tintwork {

void GalleryLoader::Describe(Type<GalleryLoader>& type) {
  type.Field("GalleryButtons", &GalleryLoader::GalleryButtons)
      .Field("Gallery", &GalleryLoader::Gallery)
      .Field("Root", &GalleryLoader::Root);
}

void GalleryLoader::OnCreate() {
  for (const auto& thumbnail : GalleryButtons)
    thumbnail->Click.Connect(*this, [this](GalleryButton&) { Gallery->Open(); });
}

void GalleryLoader::Init() {
  Files = GalleryFiles::List();
  FillThumbnails();
}

void GalleryLoader::Forget(const std::filesystem::path& file) {
  std::erase(Files, file);
  FillThumbnails();
}

void GalleryLoader::FillThumbnails() {
  Fill(GalleryButtons, 0);
  // After Fill, which may have dropped the last file as damaged.
  Root->SetActive(!Files.empty());
}

void GalleryLoader::Fill(const std::vector<Ref<GalleryButton>>& slots, size_t first) {
  // subspan needs an offset within the list, and first may lie past its end.
  const auto rest = std::span(Files).subspan(std::min(first, Files.size()));
  Use<PictureFiles>().Prefetch(rest.first(std::min(slots.size(), rest.size())));
  for (size_t index = first; const auto& slot : slots) {
    // Erasing brings the next file to this index, so the same slot tries that one. With five files
    // and first at 4, one slot is filled and the others are hidden.
    while (index < Files.size() && !slot->Load(Files[index]))
      Files.erase(Files.begin() + static_cast<std::ptrdiff_t>(index));
    slot->Show(index++ < Files.size());
  }
}

}  // namespace Tintwork
