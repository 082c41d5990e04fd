/*
 * Starts a level on every scene load, or again when ObjecRestarter asks: it takes a word, requests
 * creatures by its part count, and pairs them with the MovableObjects found in the scene. From
 * then on the parts' Placed and TouchStay signals drive it, each passing the part to the first
 * creature that is neither carrying nor busy.
 */
#include "words/level_flow/game_controller.h"

#include "engine/core/log.h"
#include "engine/core/type.h"
#include "engine/scene/scenes.h"
#include "engine/storage/settings_store.h"
#include "words/creatures/creature_controller.h"
#include "words/creatures/creature_creator.h"
#include "words/level_flow/cut_scene_controller.h"
#include "words/play_field/movable_object.h"
#include "words/word_model/word_generator.h"

namespace Vyx::Puzzle {

void Gameinitializer::Initialize(std::vector<Ref<MovableObject>> parts,
                                 std::vector<Ref<CreatureController>> creatures) {
  _movableObjects = std::move(parts);
  _creatureControllers = std::move(creatures);
  SetStartTargetsPuzzle();
}

void Gameinitializer::SetStartTargetsPuzzle() {
  // Creature i gets part i, so three creatures need at least three parts, as at() throws on a
  // missing index; spare parts stay without a creature.
  for (size_t i = 0; i < _creatureControllers.size(); ++i)
    _creatureControllers[i]->TargetLetter = _movableObjects.at(i);
  // A second loop, so that every creature has its TargetLetter before the first Init runs.
  for (const auto& creature : _creatureControllers) creature->Init();
}

void GameController::Describe(Type<GameController>& type) {
  type.Inject("WordGenerator", &GameController::WordGenerator)
      .Inject("CreatureCreator", &GameController::CreatureCreator)
      .Inject("Gameinitializer", &GameController::Gameinitializer)
      .Inject("CutSceneController", &GameController::CutSceneController);
}

void GameController::InitLevel() {
  const Word word = WordGenerator->GenerateWord();
  _creatureControllers = CreatureCreator->CreatureCreate(word.WordPartsCount);
  CutSceneController->Init(word);
  InitMOvableObjects();
  // Gameinitializer gets copies of both lists, so they have to be filled by now.
  Gameinitializer->Initialize(_movableObjects, _creatureControllers);
}

void GameController::InitMOvableObjects() {
  _movableObjects = FindAll<MovableObject>();
  for (const auto& part : _movableObjects) {
    part->Placed.Connect(*this, [this](MovableObject& dropped) { SetLostPartTarget(dropped); });
    part->TouchStay.Connect(*this, [this](MovableObject& held) { TryGetLetter(held); });
  }
}

// Returns the first idle creature in list order, not the one nearest to the part.
Ref<CreatureController> GameController::FreeCreature() const {
  for (const auto& creature : _creatureControllers) {
    if (!creature->AttachedMovableObject && !creature->Busy) return creature;
  }
  return nullptr;
}

void GameController::TryGetLetter(MovableObject& part) const {
  if (const auto creature = FreeCreature()) creature->TryGetLetter(part);
}

void GameController::SetLostPartTarget(MovableObject& part) const {
  if (const auto creature = FreeCreature()) creature->SetLostPartTarget(part);
}

void GameController::SetWrongPartTarget(MovableObject& part) const {
  if (const auto creature = FreeCreature()) creature->GetWrongPart(part);
}

void GameController::FinishWordMove() const {
  for (const auto& creature : _creatureControllers) creature->DoFinishMove();
}

void GameController::OnQuit() {
  Settings().Save();
  LogInfo("SavePrefs");
}

}  // namespace Vyx::Puzzle
