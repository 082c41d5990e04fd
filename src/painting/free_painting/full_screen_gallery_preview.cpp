/*
 * Shows a gallery picture in a frame of its own and turns taps on its buttons into signals that
 * carry that frame. Init has to run before the signals mean anything, because listeners read the
 * file path and texture from the frame.
 */
#include "painting/free_painting/full_screen_gallery_preview.h"

#include "engine/core/type.h"
#include "painting/free_painting/gallery.h"

namespace Tintwork {

void FullScreenGalleryPreview::Describe(Type<FullScreenGalleryPreview>& type) {
  type.Field("_button", &FullScreenGalleryPreview::_button)
      .Field("EditButton", &FullScreenGalleryPreview::EditButton)
      .Field("RemoveButton", &FullScreenGalleryPreview::RemoveButton)
      .Field("SaveToGalleryButton", &FullScreenGalleryPreview::SaveToGalleryButton)
      .Field("CloseButtons", &FullScreenGalleryPreview::CloseButtons)
      .Field("Gallery", &FullScreenGalleryPreview::Gallery);
}

void FullScreenGalleryPreview::OnCreate() {
  if (EditButton) EditButton->clicked.Connect(*this, [this] { OnEditClick.Raise(*_button); });
  RemoveButton->clicked.Connect(*this, [this] { OnRemoveClick.Raise(*_button); });
  SaveToGalleryButton->clicked.Connect(*this, [this] { OnSaveToGallery.Raise(*_button); });
  for (const auto& button : CloseButtons) button->clicked.Connect(*this, [this] { Close(); });
}

void FullScreenGalleryPreview::Init(const GalleryButton& button) const {
  // The file is read anew, since the slot may hold only a reduced copy. If reading fails, the
  // slot's texture is shown with the same path, so the buttons still act on the right file.
  if (!_button->Load(button.FilePath)) _button->SetTexture(button.Texture(), button.FilePath);
}

void FullScreenGalleryPreview::Close() const { Gallery->Close(); }

}  // namespace Tintwork
