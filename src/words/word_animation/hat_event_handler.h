// What the hat's clips call while it says the finished word and brings out its card.
#pragma once

#include <string>

#include "engine/core/task.h"
#include "foundation/scene_di/scene_object.h"
#include "words/level_flow/restartable.h"
#include "words/names.h"

namespace Vyx::Puzzle {

class MusicController;

class HatEventHandler : public SceneObject, public IRestartable {
 public:
  static void Describe(Type<HatEventHandler>& type);

  // Says it by syllables, while the parts hop in turn.
  void SayWord();
  void StartSoundSync() { Start(*this, HopParts()); }
  // Says it whole, and in the English edition then also in Russian.
  void SayWordByPart();
  void Stars() const;
  void FX() const { _stars->SetActive(true); }
  void Fade() const;
  void OnRestart() override;

  Ref<Puzzle::MusicController> MusicController;

 private:
  Task<> HopParts() const;
  void Say(const std::string& suffix) const;

  Ref<Node> _stars;
  Ref<Node> _fx;
};

}  // namespace Vyx::Puzzle
