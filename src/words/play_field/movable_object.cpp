#include "words/play_field/movable_object.h"

#include "engine/core/type.h"
#include "engine/core/waits.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/layer.h"
#include "launcher/shell/stat_sender.h"
#include "words/play_field/sorting_layer_handler.h"
#include "words/word_animation/prop_controllers.h"
#include "words/word_animation/sound.h"
#include "words/word_model/place_area_controller.h"
#include "words/word_model/word_part_acceptor.h"

namespace Vyx::Puzzle {

using Tovalinka::StatSender;

void MovableObject::Describe(Type<MovableObject>& type) {
  type.Inject("PlaceAreaController", &MovableObject::PlaceAreaController)
      .Field("_stayDellay", &MovableObject::_stayDellay)
      .Field("_downTakePosition", &MovableObject::_downTakePosition)
      .Field("_upTakePosition", &MovableObject::_upTakePosition)
      .Field("_layerRoot", &MovableObject::_layerRoot);
}

void MovableObject::OnCreate() {
  SceneObject::OnCreate();
  _layerHandler = Require<SortingLayerHandler>();
  _layerHandler->SetEnabled(false);
  _controller = GetNode().GetInChildren<WordPartAnimationController>();
  ChangeLayer("EnviromentLayer");
  GetNode().GetInChildren<Sorted>()->sortingOrder = 1;
  Start(*this, After(2, [this] { _blockOnStart = false; }));
}

Rect MovableObject::Bounds() const { return GetNode().GetInChildren<SpriteRenderer>()->Bounds(); }

void MovableObject::OnReject() {
  StatSender::SendEvent((_taken ? "Words_GetPartFromHand" : "Words_GetPartFromFloor") + Name());
  GetNode().SetParent(nullptr);
  GetNode().SetLocalScale(Vec3(1));
  GetNode().SetRotation(kNoRotation);
  ChangeLayer("WordPartsLayer");
  // However high it is held, it lies over whatever else is on that layer, such as the word's card and the hint's part
  // and finger. It keeps that order in a slot, which leaves the shown word under the hat that stands in for the real
  // one, and goes by its height again on the floor or in a creature's paws.
  constexpr int kInHand = 50;
  _layerHandler->ResetLayerRoot(nullptr);
  GetNode().GetInChildren<Sorted>()->sortingOrder = kInHand;
  Reject.Raise(*this);
  SoundExtensions::PlaySound(*this, VariationMode::LoopedChain);
  _taken = false;
}

void MovableObject::OnPlaced() {
  StatSender::SendEvent("Words_PushPartToFloor " + Name());
  SoundExtensions::Play(Sound::WordFloor, GetNode());
  ChangeLayer("CreaturesLayer");
  PlaceAreaController->ApplyAlligment(*this);
  Placed.Raise(*this);
  SoundExtensions::StopSound(*this);
  _layerHandler->ResetLayerRoot(_layerRoot);
}

void MovableObject::OnAccept(WordPartAcceptor& acceptor) {
  OnTouchStayReset();
  ChangeLayer("AcceptedParts");
  SoundExtensions::StopSound(*this);
  Accept.Raise(acceptor);
  SetMoEnable(false);
  _acceptor = acceptor;
}

void MovableObject::OnAttach() {
  _taken = true;
  _layerHandler->ApplyParentLayer();
  ChangeLayer("CreaturesLayer");
  // That slot may have taken another part since.
  if (_acceptor && _acceptor->AttachedMovableObject == this) _acceptor->ReleaseAcceptor();
}

void MovableObject::OnRestart() {
  SoundExtensions::StopSound(*this);
  Destroy(GetNode());
}

void MovableObject::StartWrongReaction() const { _controller->StartWrongSlotReaction(); }

void MovableObject::StopWrongReaction() const { _controller->StopWrongSlotReaction(); }

void MovableObject::SetMoEnable(bool enable) const { GetNode().layer = LayerNamed(enable ? "Movable" : "Default"); }

void MovableObject::ApplyAfterDropLayer() const {
  if (_blockOnStart) return;
  ChangeLayer("CreaturesLayer");
  _layerHandler->SetEnabled(true);
}

void MovableObject::ChangeLayer(std::string_view layer, bool outsideGroups) const {
  Sorted& sorted = *GetNode().GetInChildren<Sorted>();
  sorted.sortingLayer = SortingLayer::Named(layer);
  sorted.outsideGroups = outsideGroups;
}

SortingLayer MovableObject::Layer() const { return GetNode().GetInChildren<Sorted>()->sortingLayer; }

}  // namespace Vyx::Puzzle
