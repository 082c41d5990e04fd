// Keeps the list of saved pictures, and shows the newest on the menu, where any of them opens the gallery.
#pragma once

#include "painting/free_painting/gallery_button.h"

namespace Tintwork {

class Gallery;

class GalleryLoader : public Component {
 public:
  static void Describe(Type<GalleryLoader>& type);

  void Init();
  // Takes the picture off the list and out of the thumbnails.
  void Forget(const std::filesystem::path& file);
  // Loads the files from `first` on, and hides the slots left over. Only here is a file decoded, so this is where a
  // damaged one is found and leaves the list.
  void Fill(const std::vector<Ref<GalleryButton>>& slots, size_t first);

  std::vector<Ref<GalleryButton>> GalleryButtons;
  Ref<Tintwork::Gallery> Gallery;
  Ref<Node> Root;                            // shown only while there are pictures
  std::vector<std::filesystem::path> Files;  // the newest first

 protected:
  void OnCreate() override;
  void OnStart() override { Init(); }

 private:
  void FillThumbnails();
};

}  // namespace Tintwork
