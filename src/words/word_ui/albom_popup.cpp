/*
 * Deals the cards of the opened words over the pages, in order, when the album starts. Each place
 * begins with its button off and its empty look showing; FillPage then puts a copy of a card there
 * and opens it.
 */
#include "words/word_ui/albom_popup.h"

#include "engine/core/type.h"
#include "engine/ui/button.h"
#include "words/level_flow/albom_controller.h"

namespace Vyx::Puzzle {

void CardController::OnCreate() {
  SceneObject::OnCreate();
  Require<Button>().SetEnabled(false);
  GetNode().Child(0).SetActive(true);
}

void CardController::OpenCard(std::shared_ptr<Sprite> sprite) const {
  Require<UiImage>().sprite = std::move(sprite);
  Require<Button>().SetEnabled(true);
  GetNode().Child(0).SetActive(false);
}

void GalleryPageController::Describe(Type<GalleryPageController>& type) {
  type.Field("_cards", &GalleryPageController::_cards);
}

void AlbomPopup::Describe(Type<AlbomPopup>& type) {
  type.Inject("AlbomController", &AlbomPopup::AlbomController)
      .Field("_open", &AlbomPopup::_open)
      .Field("_pages", &AlbomPopup::_pages)
      .Field("_cardsPerPage", &AlbomPopup::_cardsPerPage);
}

void AlbomPopup::InitPages() const {
  const auto cards = AlbomController->GetOpenWords();
  std::span left(cards);
  for (const auto& page : _pages) {
    // With 10 cards and pages of 7 places, the first page takes 7, the second 3 and later ones
    // none. Cards left after the last page are not shown.
    const size_t count = std::min({left.size(), page->Cards().size(), static_cast<size_t>(_cardsPerPage)});
    FillPage(*page, left.first(count));
    left = left.subspan(count);
  }
}

void AlbomPopup::FillPage(const GalleryPageController& page, std::span<const Ref<Node>> cards) const {
  for (size_t i = 0; i < cards.size(); ++i) {
    Node& place = *page.Cards()[i];
    Instantiate(*cards[i], &place).name = cards[i]->name;
    // OpenCard hides child 0, so this relies on the copy standing after the empty look among the
    // children.
    place.Require<CardController>().OpenCard(_open);
  }
}

}  // namespace Vyx::Puzzle
