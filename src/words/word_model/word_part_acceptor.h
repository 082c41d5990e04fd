// A slot of the word, named like the part that belongs in it. Its first child is its outline.
#pragma once

#include "engine/core/signal.h"
#include "engine/render/renderer.h"
#include "foundation/scene_di/scene_object.h"
#include "words/level_flow/restartable.h"
#include "words/names.h"

namespace Vyx::Puzzle {

class MovableObject;

class IAceptor {
 public:
  virtual ~IAceptor() = default;

  virtual bool Accept(MovableObject& part) = 0;
};

class WordPartAcceptor : public SceneObject, public IAceptor, public IRestartable {
 public:
  // Takes any part, right or wrong, unless it holds one.
  bool Accept(MovableObject& part) override;
  void AttachObject(MovableObject& part);
  void ReleaseAcceptor() { AttachedMovableObject = nullptr; }
  void DisableGraphics() const { _renderer->GetNode().SetActive(false); }
  void OnRestart() override { Destroy(GetNode()); }

  Signal<MovableObject&, WordPartAcceptor&> MoAccepted;
  bool CorrectPart = false;
  Ref<MovableObject> AttachedMovableObject;

 protected:
  void OnStart() override { _renderer = GetNode().GetInChildren<Renderer>(); }
  virtual void OnMoAccepted(MovableObject& part) { MoAccepted.Raise(part, *this); }

 private:
  Ref<Renderer> _renderer;
};

}  // namespace Vyx::Puzzle
