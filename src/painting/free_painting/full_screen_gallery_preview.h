// One picture of the gallery, large, with the buttons that act on it.
#pragma once

#include "painting/free_painting/gallery_button.h"

namespace Tintwork {

class Gallery;

class FullScreenGalleryPreview : public Component {
 public:
  static void Describe(Type<FullScreenGalleryPreview>& type);

  // Shows that slot's picture in full.
  void Init(const GalleryButton& button) const;
  void Close() const;

  Ref<Button> EditButton;  // optional
  Ref<Button> RemoveButton;
  Ref<Button> SaveToGalleryButton;
  std::vector<Ref<Button>> CloseButtons;
  Ref<Tintwork::Gallery> Gallery;

  Signal<GalleryButton&> OnEditClick;
  Signal<GalleryButton&> OnRemoveClick;
  Signal<GalleryButton&> OnSaveToGallery;

 protected:
  void OnCreate() override;

 private:
  Ref<GalleryButton> _button;  // its own large frame
};

}  // namespace Tintwork
