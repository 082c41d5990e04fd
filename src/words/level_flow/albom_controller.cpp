/*
 * Records each open word as a key in the settings store and builds the album's list from those
 * keys. The edition's free words are opened at every start, so they return after ClearAllPhotos. A
 * click on a card leaves its word in SelectWord and broadcasts an event.
 */
#include "words/level_flow/albom_controller.h"

#include <algorithm>

#include "engine/core/type.h"
#include "engine/fsm/state_machine.h"
#include "engine/scene/scenes.h"
#include "engine/storage/settings_store.h"
#include "words/edition.h"
#include "words/word_model/word_generator.h"

namespace Vyx::Puzzle {

void AlbomController::Describe(Type<AlbomController>& type) {
  type.Inject("WordGenerator", &AlbomController::WordGenerator)
      .Field("_openAllCards", &AlbomController::_openAllCards)
      .Field("_cards", &AlbomController::_cards);
}

void AlbomController::OnCreate() {
  SceneObject::OnCreate();
  // The node outlives scene loads, and with it the word held in SelectWord.
  KeepAcrossLoads(GetNode());
}

void AlbomController::OnStart() {
  const auto edition = Edition::Current();
  for (const std::string& word : edition->freeWords) TryOpenCard(word);
}

bool AlbomController::TryOpenCard(const std::string& key) {
  // Only the key's presence counts; the stored 1 is never read here. A second call for the same
  // word returns false.
  if (Settings().Has(key)) return false;
  Settings().SetInt(key, 1);
  return true;
}

void AlbomController::CloseCard(const std::string& key) { Settings().Delete(key); }

std::vector<Ref<Node>> AlbomController::GetOpenWords() const {
  if (_openAllCards) return _cards;
  std::vector<Word> words = WordGenerator->Words();
  // Words of equal WordIndex keep the generator's order.
  std::ranges::stable_sort(words, {}, &Word::WordIndex);
  std::vector<Ref<Node>> cards;
  for (const Word& word : words) {
    const auto card = std::ranges::find(_cards, word.WordName, [](const auto& node) { return node->name; });
    // A word needs both its key and a card of the same name; one without a card is left out.
    if (Settings().Has(word.WordName) && card != _cards.end()) cards.push_back(*card);
  }
  return cards;
}

void AlbomController::ClearAllPhotos() {
  for (const auto& card : _cards) CloseCard(card->name);
}

void AlbomFsmSender::Describe(Type<AlbomFsmSender>& type) {
  type.Inject("AlbomController", &AlbomFsmSender::AlbomController)
      .Field("_eventName", &AlbomFsmSender::_eventName)
      .Method("OnClick", &AlbomFsmSender::OnClick);
}

void AlbomFsmSender::OnClick() const {
  // Set before the broadcast, so that a listener already finds the new choice.
  AlbomController->SelectWord = GetNode().Child(1).name;
  BroadcastEvent(_eventName);
}

}  // namespace Vyx::Puzzle
