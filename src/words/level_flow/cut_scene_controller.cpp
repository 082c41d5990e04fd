/*
 * Sets up a level's opening and closing scenes. Init picks a postcard at random, creates the
 * word's objects on the scene's bones, and starts the chest scene beside a timer for the album
 * button. FinishCutScene later runs the hat scene, whose steps wait for named animation states.
 * The scenes run as tasks on this object, and OnRestart ends them all.
 */
#include "words/level_flow/cut_scene_controller.h"

#include "engine/core/type.h"
#include "engine/core/waits.h"
#include "foundation/generic/enumerable_extensions.h"
#include "words/play_field/camera_controller.h"
#include "words/word_animation/animation_waits.h"
#include "words/word_animation/prop_controllers.h"
#include "words/word_model/word_manipulator.h"
#include "words/word_ui/ui_controller.h"

namespace Vyx::Puzzle {

void Letter::Describe(Type<Letter>& type) {
  type.Field("LetterController", &Letter::LetterController).Field("Bone", &Letter::Bone);
}

void CutSceneController::Describe(Type<CutSceneController>& type) {
  type.Inject("WordManipulator", &CutSceneController::WordManipulator)
      .Inject("UiController", &CutSceneController::UiController)
      .Inject("CameraController", &CutSceneController::CameraController)
      .Field("_controllerLetter", &CutSceneController::_controllerLetter)
      .Field("_letters", &CutSceneController::_letters)
      .Field("_hatTapArea", &CutSceneController::_hatTapArea)
      .Field("_cardBone", &CutSceneController::_cardBone)
      .Field("_lableBone", &CutSceneController::_lableBone)
      .Field("_chestBones", &CutSceneController::_chestBones)
      .Field("_hatBones2Part", &CutSceneController::_hatBones2Part)
      .Field("_hatBones3Part", &CutSceneController::_hatBones3Part);
}

void CutSceneController::OnCreate() {
  SceneObject::OnCreate();
  _controllerChest = GetNode().GetInChildren<ChestAnimationController>();
  _controllerHat = GetNode().GetInChildren<HatAnimationController>();
}

void CutSceneController::Init(const Word& word) {
  // The order matters: _letter still holds the last level's postcard here, which is restarted
  // before InitQuovLetter replaces it, and InitWordObjects then needs the new one's bone.
  RestartLetter();
  InitQuovLetter();
  InitWordObjects(word);
  InitWord(word);
  Start(*this, StartCutScene(WordManipulator->CreateChestLable(word, *_lableBone)));
  Start(*this, ShowGame());
}

void CutSceneController::RestartLetter() const {
  if (_letter) _letter->LetterController->Restart();
}

void CutSceneController::InitQuovLetter() {
  auto enabled = _letters;
  // Works on a copy, so a postcard that may not be chosen now stays in _letters for later levels.
  // At least one has to remain for the random pick.
  std::erase_if(enabled, [](const Letter& letter) { return !letter.LetterController->MayBeChosen(); });
  _letter = EnumerableExtensions::RandomElement(enabled);
  _letter->LetterController->GetNode().SetActive(true);
}

void CutSceneController::InitWordObjects(const Word& word) const {
  // value() throws if no postcard has been chosen yet.
  WordManipulator->CreateWordObject(word, *_letter.value().Bone);
  WordManipulator->CreateCardObject(word, *_cardBone);
}

void CutSceneController::InitWord(const Word& word) const { WordManipulator->CreateWord(word, _chestBones); }

Task<> CutSceneController::StartCutScene(Ref<Node> label) const {
  CameraController->Init();
  // Lifts the block that the last finish scene may have left on.
  UiController::BlockByUi = false;
  _controllerLetter->StartAnimation();
  _controllerChest->StartAnimation();
  label->GetInChildren<ChestLabelAnimationController>()->StartAnimation();
  co_await WaitForCutSceneAnim(*_controllerChest, "Base Layer.Idle");
  co_await WaitForCutSceneAnim(*_controllerChest, "Base Layer.EndState");
}

Task<> CutSceneController::ShowGame() const {
  // Counts from Init and not from the end of the chest scene, as both tasks run side by side.
  co_await Seconds(5);
  UiController->ShowAlbomButton();
}

Task<> CutSceneController::StartFinishScene() const {
  UiController->HideGameUiWhenWordComplete();
  // Stays off until OnRestart, so the hat's tap area is inactive throughout the finish scene.
  _hatTapArea->SetActive(false);
  _controllerHat->StartWordFinishAnim();
  co_await WaitForCutSceneAnim(*_controllerHat, "FinishGame.EndState");
  // The bones move only once the hat has reached its end state, and the card waits in turn for the
  // state after that.
  WordManipulator->ApplyNewBonePosition(_hatBones2Part, _hatBones3Part);
  co_await WaitForCutSceneAnim(*_controllerHat, "FinishGame.Bones_New_Position_out");
  UiController::BlockByUi = true;
  GetNode().GetInChildren<CardAnimationController>()->StartCardAnimation();
  co_await Seconds(6);
  UiController->ShowAlbomButton();
}

void CutSceneController::OnRestart() {
  // Without this, a pending wait would run on into the next level: a restart 3 seconds after Init
  // would still bring up the album button 2 seconds later.
  StopTasks();
  _hatTapArea->SetActive(true);
}

}  // namespace Vyx::Puzzle
