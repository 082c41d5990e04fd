// The back and album buttons of the play scene.
#pragma once

#include "foundation/scene_di/scene_object.h"
#include "words/level_flow/restartable.h"
#include "words/names.h"

namespace Vyx::Puzzle {

class GameUi : public SceneObject, public IRestartable {
 public:
  static void Describe(Type<GameUi>& type);

  void ShowAlbomButton() const;
  // A hidden button stays dead: the state machine makes new ones for the next level.
  void HideAlbomButton() const;
  void HideBackButton() const;
  void OnRestart() override { _albomButton->SetActive(false); }

 private:
  Ref<Node> _albomButton;
  Ref<Node> _backButton;
};

// Removes its node after a second.
class Fader : public SceneObject {
 protected:
  void OnStart() override { Destroy(GetNode(), 1); }
};

}  // namespace Vyx::Puzzle
