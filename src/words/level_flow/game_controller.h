// Builds each level, and sends a free creature after every part that needs fetching.
#pragma once

#include <vector>

#include "foundation/scene_di/scene_object.h"
#include "words/names.h"

namespace Vyx::Puzzle {

class CreatureController;
class CreatureCreator;
class CutSceneController;
class MovableObject;
class WordGenerator;

// Hands each creature its part.
class Gameinitializer : public SceneObject {
 public:
  void Initialize(std::vector<Ref<MovableObject>> parts, std::vector<Ref<CreatureController>> creatures);
  void SetStartTargetsPuzzle();

 private:
  std::vector<Ref<CreatureController>> _creatureControllers;
  std::vector<Ref<MovableObject>> _movableObjects;
};

class GameController : public SceneObject {
 public:
  static void Describe(Type<GameController>& type);

  void InitLevel();
  void InitMOvableObjects();
  // With no creature free, these do nothing.
  void TryGetLetter(MovableObject& part) const;
  void SetLostPartTarget(MovableObject& part) const;
  void SetWrongPartTarget(MovableObject& part) const;
  void FinishWordMove() const;

  Ref<Puzzle::WordGenerator> WordGenerator;
  Ref<Puzzle::CreatureCreator> CreatureCreator;
  Ref<Puzzle::Gameinitializer> Gameinitializer;
  Ref<Puzzle::CutSceneController> CutSceneController;

 protected:
  void OnSceneLoaded(const std::string&) override { InitLevel(); }
  void OnQuit() override;

 private:
  Ref<CreatureController> FreeCreature() const;

  std::vector<Ref<CreatureController>> _creatureControllers;
  std::vector<Ref<MovableObject>> _movableObjects;
};

}  // namespace Vyx::Puzzle
