// The album: lays the cards of the opened words out on its pages.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "words/word_ui/popup.h"

namespace Vyx::Puzzle {

class AlbomController;

// A place for a card. Its first child is how it looks while empty.
class CardController : public SceneObject {
 public:
  void OpenCard(std::shared_ptr<Sprite> sprite) const;

 protected:
  void OnCreate() override;
};

class GalleryPageController : public SceneObject {
 public:
  static void Describe(Type<GalleryPageController>& type);

  const std::vector<Ref<Node>>& Cards() const { return _cards; }

 private:
  std::vector<Ref<Node>> _cards;
};

class AlbomPopup : public BlockingPopup {
 public:
  static void Describe(Type<AlbomPopup>& type);

  Ref<Puzzle::AlbomController> AlbomController;

 protected:
  void OnStart() override { InitPages(); }

 private:
  void InitPages() const;
  void FillPage(const GalleryPageController& page, std::span<const Ref<Node>> cards) const;

  std::shared_ptr<Sprite> _open;
  std::vector<Ref<GalleryPageController>> _pages;
  int _cardsPerPage = 7;
};

}  // namespace Vyx::Puzzle
