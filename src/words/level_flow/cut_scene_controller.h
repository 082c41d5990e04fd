// The two short scenes around a level: the chest that lets the parts out, and the hat that turns the word into a card.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/task.h"
#include "foundation/scene_di/scene_object.h"
#include "words/level_flow/restartable.h"
#include "words/word_model/word.h"

namespace Vyx::Puzzle {

class CameraController;
class ChestAnimationController;
class HatAnimationController;
class LetterAnimationController;
class UiController;
class WordManipulator;

// The postcard that shows the word's picture.
struct Letter {
  static void Describe(Type<Letter>& type);

  Ref<LetterAnimationController> LetterController;
  Ref<Node> Bone;
};

class CutSceneController : public SceneObject, public IRestartable {
 public:
  static void Describe(Type<CutSceneController>& type);

  void Init(const Word& word);
  void FinishCutScene() { Start(*this, StartFinishScene()); }
  void OnRestart() override;

  Ref<Puzzle::WordManipulator> WordManipulator;
  Ref<Puzzle::UiController> UiController;
  Ref<Puzzle::CameraController> CameraController;

 protected:
  void OnCreate() override;

 private:
  void RestartLetter() const;
  void InitQuovLetter();
  void InitWordObjects(const Word& word) const;
  void InitWord(const Word& word) const;
  Task<> StartCutScene(Ref<Node> label) const;
  Task<> ShowGame() const;
  Task<> StartFinishScene() const;

  Ref<LetterAnimationController> _controllerLetter;
  Ref<ChestAnimationController> _controllerChest;
  Ref<HatAnimationController> _controllerHat;
  std::optional<Letter> _letter;
  std::vector<Letter> _letters;
  Ref<Node> _hatTapArea;
  Ref<Node> _cardBone;
  Ref<Node> _lableBone;
  std::vector<Ref<Node>> _chestBones;
  std::vector<Ref<Node>> _hatBones2Part;
  std::vector<Ref<Node>> _hatBones3Part;  // for every other length
};

class ChestLableController : public SceneObject, public IRestartable {
 public:
  void OnRestart() override { Destroy(GetNode()); }
};

}  // namespace Vyx::Puzzle
