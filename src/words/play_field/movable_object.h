// A part of a word: a tile that the child drags. Its node's name is its syllable, and names its slot and its sound.
#pragma once

#include "engine/core/signal.h"
#include "engine/render/sorting.h"
#include "foundation/scene_di/scene_object.h"
#include "words/level_flow/restartable.h"
#include "words/names.h"

namespace Vyx::Puzzle {

class PlaceAreaController;
class SortingLayerHandler;
class WordPartAcceptor;
class WordPartAnimationController;

class MovableObject : public SceneObject, public IRestartable {
 public:
  static void Describe(Type<MovableObject>& type);

  float StayDellay() const { return _stayDellay; }
  // The box around its tile in the world, as drawn.
  Rect Bounds() const;
  // Where a creature stands to lift it from the floor, and to take it from above.
  Vec3 DownTakePos() const { return _downTakePosition ? _downTakePosition->Position() : Vec3(0); }
  Vec3 UpTakePos() const { return _upTakePosition ? _upTakePosition->Position() : Vec3(0); }

  void OnReject();  // the child picks it up
  void OnPlaced();  // drops it on the floor
  void OnAccept(WordPartAcceptor& acceptor);
  void OnAttach();  // a creature has it
  void OnFinished() const { ChangeLayer("FinishWordparts"); }
  void OnTouchStay() { TouchStay.Raise(*this); }
  void OnTouchStayReset() { TouchStayReset.Raise(*this); }
  void OnRestart() override;

  void StartWrongReaction() const;
  void StopWrongReaction() const;
  // Whether the child can pick it up.
  void SetMoEnable(bool enable) const;
  void ApplyAfterDropLayer() const;
  // Outside the sorting groups that it lies in, it is drawn among what lies around them, as if it lay on its own.
  void ChangeLayer(std::string_view layer, bool outsideGroups = false) const;
  SortingLayer Layer() const;

  Ref<Puzzle::PlaceAreaController> PlaceAreaController;
  Signal<WordPartAcceptor&> Accept;
  Signal<MovableObject&> Reject;
  Signal<MovableObject&> Placed;
  Signal<MovableObject&> TouchStay;
  Signal<MovableObject&> TouchStayReset;

 protected:
  void OnCreate() override;

 private:
  Ref<WordPartAnimationController> _controller;
  Ref<WordPartAcceptor> _acceptor;  // the last that took it
  bool _blockOnStart = true;
  float _stayDellay = 0;
  Ref<Node> _downTakePosition;
  Ref<Node> _upTakePosition;
  Ref<Node> _layerRoot;
  bool _taken = false;
  Ref<SortingLayerHandler> _layerHandler;
};

}  // namespace Vyx::Puzzle
