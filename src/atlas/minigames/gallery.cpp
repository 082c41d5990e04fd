// The gallery: five thumbnails of the animal, and the carousel that one of them opens.
#include "atlas/minigames/minigames.h"
#include "atlas/minigames/photo_loader.h"
#include "atlas/minigames/scroll_bar_fixer.h"
#include "atlas/startup/atlas_back_button.h"
#include "atlas/startup/ui.h"
#include "engine/core/log.h"
#include "engine/core/worker.h"
#include "engine/ui/button.h"

namespace Atlas {
namespace {

// The thumbnail is a picture of its own: a software device stalls for several frames over its first mipmap.
struct Photo {
  Image picture;
  Image thumbnail;
};

Photo Develop(ByteView file) {
  Photo photo{.picture = Image::Decode(file)};
  photo.thumbnail = photo.picture.Halved().Halved();
  return photo;
}

std::shared_ptr<Sprite> SpriteFromTexture(Image image) {
  return Sprite::FromTexture(Texture::FromImage(std::move(image)), Vec2(0));
}

}  // namespace

void Minigames::GalleryPreview() {
  if (!SwitchTo(EGame::GalleryThumb, GALLERYNUM)) return;
  EnterMinigame();
  for (int i = 0; i < GALLERYNUM; ++i) {
    Node& answer = *Answers[i];
    answer.Require<UiImage>().SetEnabled(false);
    for (const Ref<Node>& thumbnailPart : answer.Children()) thumbnailPart->SetActive(true);
    answer.Child(1).Require<Button>().clicked.Connect(*this, [this, i] { GetAnswerAction(i); });
  }
  _loadingPhotos = Start(*this, LoadPhotos(Animal::ActiveVal->Animalname));
}

// One after another, while the tray rises. A picture that is missing or damaged leaves its place empty.
Task<> Minigames::LoadPhotos(std::string animal) {
  for (int i = 0; i < GALLERYNUM; ++i) {
    const std::string path = fmt::format("Gallery/{}/{}.jpg", animal, i + 1);
    const auto develop = [file = PhotoLoader::GetImage(path).value_or(Bytes())] { return Develop(file); };
    try {
      Photo photo = co_await ComputeOnWorker(develop);
      GalleryPhotos[i] = SpriteFromTexture(std::move(photo.picture));
      Answers[i]->Child(1).Require<UiImage>().sprite = SpriteFromTexture(std::move(photo.thumbnail));
    } catch (const ImageError&) {
      LogWarning("Bad image{}!", path);
    }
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
