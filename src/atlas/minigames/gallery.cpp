// The gallery: five thumbnails of the animal, and the carousel that one of them opens.
#include "atlas/minigames/minigames.h"
#include "atlas/minigames/photo_loader.h"
#include "atlas/minigames/scroll_bar_fixer.h"
#include "atlas/startup/atlas_back_button.h"
#include "atlas/startup/ui.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"

namespace Atlas {
namespace {

// Null for a picture that is missing or damaged.
std::shared_ptr<Sprite> SpriteFromTexture(const std::string& path) {
  try {
    const auto texture = Texture::Decode(PhotoLoader::GetImage(path).value_or(Bytes()));
    texture->mipmaps = true;  // it is also the thumbnail
    return Sprite::FromTexture(texture, Vec2(0));
  } catch (const ImageError&) {
    LogWarning("Bad image{}!", path);
    return nullptr;
  }
}

}  // namespace

void Minigames::GalleryPreview() {
  if (!SwitchTo(EGame::GalleryThumb, GALLERYNUM)) return;
  EnterMinigame();
  for (int i = 0; i < GALLERYNUM; ++i) {
    GalleryPhotos[i] = SpriteFromTexture(fmt::format("Gallery/{}/{}.jpg", Animal::ActiveVal->Animalname, i + 1));
    Node& answer = *Answers[i];
    answer.Require<UiImage>().SetEnabled(false);
    for (const Ref<Node>& thumbnailPart : answer.Children()) thumbnailPart->SetActive(true);
    answer.Child(1).Require<UiImage>().sprite = GalleryPhotos[i];
    answer.Child(1).Require<Button>().clicked.Connect(*this, [this, i] { GetAnswerAction(i); });
  }
}

void Minigames::OpenPicture(int index) {
  GalleryScroll->SetActive(true);
  ScrollBarFixer::Show(index);
  SetCurrent(EGame::GalleryOne);
  BackKeyExits();
  AtlasBackButton::HWEscapePush([this] { CloseGallery(); });
}

void Minigames::CloseGallery() {
  GalleryScroll->SetActive(false);
  UI::Show(UI::MinigameUI, true);
  UI::Show(UI::BackButtonUI, true);
  UI::TryPlayFX("ui", "Back");
  SetCurrent(EGame::GalleryThumb);
  BackKeyExits();
}

}  // namespace Atlas
