/*
 * Runs the end of a word as the hat's clips ask for it: the voice, the hopping parts, the stars
 * and the music, and last the NextLevel broadcast. Whatever needs time runs as a task of this
 * component, so that OnRestart can stop it.
 */
#include "words/word_animation/hat_event_handler.h"

#include "engine/core/type.h"
#include "engine/core/waits.h"
#include "engine/fsm/state_machine.h"
#include "words/edition.h"
#include "words/word_animation/music_controller.h"
#include "words/word_animation/prop_controllers.h"
#include "words/word_animation/sound.h"
#include "words/word_model/word_generator.h"

namespace Vyx::Puzzle {

void HatEventHandler::Describe(Type<HatEventHandler>& type) {
  type.Inject("MusicController", &HatEventHandler::MusicController)
      .Field("_stars", &HatEventHandler::_stars)
      .Field("_fx", &HatEventHandler::_fx)
      .Method("SayWord", &HatEventHandler::SayWord)
      .Method("StartSoundSync", &HatEventHandler::StartSoundSync)
      .Method("SayWordByPart", &HatEventHandler::SayWordByPart)
      .Method("Stars", &HatEventHandler::Stars)
      .Method("FX", &HatEventHandler::FX)
      .Method("Fade", &HatEventHandler::Fade);
}

void HatEventHandler::Say(const std::string& suffix) const {
  // The suffix picks the recording: for a word "cat", "cat_слоги" is by syllables, "cat" is whole
  // and "cat_rus" is the Russian one.
  SoundExtensions::PlaySound(GetNode(), WordGenerator::CurrentWord.WordName + suffix, VariationMode::Normal);
}

void HatEventHandler::SayWord() {
  Say("_слоги");
  StartSoundSync();
}

void HatEventHandler::SayWordByPart() {
  Say("");
  // The delay counts from the start of the first recording, not from its end.
  if (Edition::Current()->english) Start(*this, After(1.5f, [this] { Say("_rus"); }));
}

Task<> HatEventHandler::HopParts() const {
  // The pauses add up along the parts. With 0.2 before and 0.3 after the first, and 0.1 and 0.4
  // for the second, they hop at 0.2 and 0.6 seconds and the card sets off at 1.0.
  for (const auto& part : GetNode().GetAllInChildren<WordPartAnimationController>()) {
    co_await Seconds(part->TimeBefore());
    part->AnimateOnSay();
    co_await Seconds(part->TimeAfter());
  }
  Require<HatAnimationController>().SetFlag("StartMoveCard");
}

void HatEventHandler::Stars() const {
  MusicController->SwitchTo("CardAppear");
  _fx->SetActive(true);
}

void HatEventHandler::Fade() const { BroadcastEvent("NextLevel"); }

void HatEventHandler::OnRestart() {
  // Without this, a HopParts still waiting would send off the card in the next level, or a late
  // "_rus" would be heard there.
  StopTasks();
  _stars->SetActive(false);
  _fx->SetActive(false);
}

}  // namespace Vyx::Puzzle
