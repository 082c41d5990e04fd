// On a word's root: checks each part dropped into a slot, and ends the level when all are right.
#pragma once

#include <vector>

#include "words/word_model/word_part_acceptor.h"

namespace Vyx::Puzzle {

class AlbomController;
class CutSceneController;
class GameController;
class TutorialController;
class WordManipulator;

class WordController : public SceneObject, public IRestartable {
 public:
  static void Describe(Type<WordController>& type);

  int WordIndex() const { return _wordIndex; }
  std::vector<Ref<WordPartAcceptor>> Acceptors() const { return _wordPartAcceptors; }
  void CheckForRightPart(MovableObject& part, WordPartAcceptor& slot) const;
  void CheckForWordcomplete() const;
  void OnRestart() override { Destroy(GetNode()); }

  Ref<Puzzle::AlbomController> AlbomController;
  Ref<Puzzle::GameController> GameController;
  Ref<Puzzle::WordManipulator> WordManipulator;
  Ref<Puzzle::CutSceneController> CutSceneController;
  Ref<Puzzle::TutorialController> TutorialController;

 protected:
  void OnStart() override;

 private:
  int _wordIndex = 0;
  std::vector<Ref<WordPartAcceptor>> _wordPartAcceptors;
};

}  // namespace Vyx::Puzzle
