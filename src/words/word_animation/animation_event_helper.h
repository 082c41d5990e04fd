// What the chest's clips call while a level opens.
#pragma once

#include "engine/render/sorting.h"
#include "foundation/scene_di/scene_object.h"
#include "words/level_flow/restartable.h"
#include "words/names.h"

namespace Vyx::Puzzle {

class CameraController;
class TutorialController;

class AnimationEventHelper : public SceneObject, public IRestartable {
 public:
  static void Describe(Type<AnimationEventHelper>& type);

  void StartDrop() const;
  void PlayDropSouns() const;
  // The creatures set off, and the parts become the child's to take.
  void LetterDropEnd() const;
  void ChestBack() const { _renderer->sortingOrder = 0; }
  void ChestFront() const { _renderer->sortingOrder = 3; }
  void Fx() const { _fx->SetActive(true); }
  void WordObjectBack() const;
  void OnRestart() override { _fx->SetActive(false); }

  Ref<Puzzle::TutorialController> TutorialController;
  Ref<Puzzle::CameraController> CameraController;

 private:
  Ref<Sorted> _renderer;
  Ref<Node> _fx;
};

}  // namespace Vyx::Puzzle
