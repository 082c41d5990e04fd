// The album of earned cards. A word is open when the settings store holds a key of its name.
#pragma once

#include <string>
#include <vector>

#include "foundation/scene_di/scene_object.h"
#include "words/names.h"

namespace Vyx::Puzzle {

class WordGenerator;

class AlbomController : public SceneObject {
 public:
  static void Describe(Type<AlbomController>& type);

  // True when it was not open before.
  bool TryOpenCard(const std::string& key);
  void CloseCard(const std::string& key);
  // The cards' templates, easiest word first.
  std::vector<Ref<Node>> GetOpenWords() const;
  void ClearAllPhotos();

  Ref<Puzzle::WordGenerator> WordGenerator;
  std::string SelectWord;  // picked for the next level

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  bool _openAllCards = false;
  std::vector<Ref<Node>> _cards;
};

// On a card's button, whose second child is named like the word.
class AlbomFsmSender : public SceneObject {
 public:
  static void Describe(Type<AlbomFsmSender>& type);

  void OnClick() const;

  Ref<Puzzle::AlbomController> AlbomController;

 private:
  std::string _eventName;
};

}  // namespace Vyx::Puzzle
