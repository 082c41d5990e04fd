/*
 * Judges each part that a slot accepts and finishes the level once each slot holds its right one.
 * Slots report through MoAccepted, connected at start. A wrong part gets its reaction and becomes
 * the GameController's target, while a right one marks its slot and leads to the check of the
 * whole word. The progress is kept in the slots' CorrectPart, not here.
 */
#include "words/word_model/word_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/type.h"
#include "launcher/shell/stat_sender.h"
#include "words/creatures/tutorial_controller.h"
#include "words/level_flow/albom_controller.h"
#include "words/level_flow/cut_scene_controller.h"
#include "words/level_flow/game_controller.h"
#include "words/play_field/movable_object.h"
#include "words/word_animation/sound.h"
#include "words/word_model/word_generator.h"
#include "words/word_model/word_manipulator.h"

namespace Vyx::Puzzle {

using Tovalinka::StatSender;

void WordController::Describe(Type<WordController>& type) {
  type.Inject("AlbomController", &WordController::AlbomController)
      .Inject("GameController", &WordController::GameController)
      .Inject("WordManipulator", &WordController::WordManipulator)
      .Inject("CutSceneController", &WordController::CutSceneController)
      .Inject("TutorialController", &WordController::TutorialController)
      .Field("_wordIndex", &WordController::_wordIndex);
}

void WordController::OnStart() {
  // Collected once, so a slot added to the word later is neither listened to nor counted.
  _wordPartAcceptors = GetNode().GetAllInChildren<WordPartAcceptor>();
  for (const auto& slot : _wordPartAcceptors)
    slot->MoAccepted.Connect(*this, std::bind_front(&WordController::CheckForRightPart, this));
}

void WordController::CheckForRightPart(MovableObject& part, WordPartAcceptor& slot) const {
  // Compares names, not identity: in a word with two slots "ma", either part "ma" is right in
  // either slot.
  if (part.Name() != slot.Name()) {
    part.StartWrongReaction();
    GameController->SetWrongPartTarget(part);
    return StatSender::SendEvent("WORDS_PushPartToWrong " + part.Name());
  }
  StatSender::SendEvent("PushPartToRight " + part.Name());
  // Must come before the check below, or the last part would not complete the word.
  slot.CorrectPart = true;
  SoundExtensions::Play(Sound::WordRight, GetNode());
  CheckForWordcomplete();
}

void WordController::CheckForWordcomplete() const {
  // With three slots, the first two right parts return here and the third goes on. A word without
  // slots would count as complete.
  if (!std::ranges::all_of(_wordPartAcceptors, [](const auto& slot) { return slot->CorrectPart; })) return;
  const std::string& word = WordGenerator::CurrentWord.WordName;
  StatSender::SendEvent("WORDS_CompleteWord " + word);
  CutSceneController->FinishCutScene();
  GameController->FinishWordMove();
  AlbomController->TryOpenCard(word);
  LogInfo("Disable Complete");
  TutorialController->Disable();
  // Hides the graphics of the slots only now, when none of them is waiting for a part.
  for (const auto& slot : _wordPartAcceptors) slot->DisableGraphics();
}

}  // namespace Vyx::Puzzle
