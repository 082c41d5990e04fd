/*
 * Spawns the objects of a word and hangs them on bones that the caller gives. CreateWord has to
 * come first, as it fills the static part list and the acceptor list that ApplyNewBonePosition and
 * SayParts work from. Parts and bones are paired by index, so the order of both lists matters.
 */
#include "words/word_model/word_manipulator.h"

#include "engine/core/type.h"
#include "engine/core/waits.h"
#include "engine/render/renderer.h"
#include "words/play_field/movable_object.h"
#include "words/play_field/object_spawner.h"
#include "words/word_animation/sound.h"
#include "words/word_model/word_part_acceptor.h"

namespace Vyx::Puzzle {
namespace {

template <class T>
WordManipulator::Nodes NodesOf(const std::vector<Ref<T>>& components) {
  WordManipulator::Nodes nodes;
  for (const auto& component : components) nodes.emplace_back(component->GetNode());
  return nodes;
}

// The form for a single node: it lands exactly on the bone and keeps its own local scale.
Node& PlaceOn(Node& node, Node& bone) {
  WordManipulator::ApplyPositions({node}, {bone}, true, true);
  return node;
}

}  // namespace

void WordManipulator::Describe(Type<WordManipulator>& type) {
  type.Inject("ObjectSpawner", &WordManipulator::ObjectSpawner)
      .Method("PlaySoundCard", &WordManipulator::PlaySoundCard);
}

// There may be more positions than parts, but not fewer: at() then throws, with the earlier parts
// already moved.
void WordManipulator::ApplyPositions(const Nodes& parts, const Nodes& positions, bool cacheScale, bool applyPositions) {
  for (size_t i = 0; i < parts.size(); ++i) {
    Node& part = *parts[i];
    // Read before SetParent, which changes the local scale in order to keep the size in the world.
    const Vec3 scale = part.LocalScale();
    part.SetParent(positions.at(i).Get());
    if (applyPositions) {
      part.SetLocalPosition(Vec3(0));
      part.SetLocalRotation(kNoRotation);
    }
    if (cacheScale) part.SetLocalScale(scale);
  }
}

void WordManipulator::CreateWord(const Word& word, const Nodes& bones) {
  const Node& spawned = ObjectSpawner->SpawnWord(word.WordName);
  _wordParts = spawned.GetAllInChildren<MovableObject>();
  ApplyPositions(NodesOf(_wordParts), bones, true, true);
  _wordAcceptors = NodesOf(spawned.GetAllInChildren<WordPartAcceptor>());
}

Node& WordManipulator::CreateChestLable(const Word& word, Node& bone) const {
  return PlaceOn(ObjectSpawner->SpawnLable(word.WordName), bone);
}

void WordManipulator::CreateWordObject(const Word& word, Node& bone) const {
  PlaceOn(ObjectSpawner->SpawnWordObject(word.WordName, GetNode().Position(), GetNode().Rotation()), bone);
}

void WordManipulator::CreateCardObject(const Word& word, Node& bone) const {
  PlaceOn(ObjectSpawner->SpawnCard(word.WordName), bone);
}

// The acceptors move here, not the parts. A word of two parts takes the first list and any other
// count the second, which must hold a bone for each acceptor.
void WordManipulator::ApplyNewBonePosition(const Nodes& partBones2, const Nodes& partBones3) const {
  ApplyPositions(_wordAcceptors, _wordParts.size() == 2 ? partBones2 : partBones3, false, false);
  for (const auto& part : _wordParts) part->OnFinished();
}

Task<> WordManipulator::SayParts() const {
  // A copy, since _wordParts is static and CreateWord may replace it during the waits, which would
  // break a loop over the member.
  const auto parts = _wordParts;
  // Three parts start to sound after about 3, 3.7 and 4.4 seconds.
  co_await Seconds(3);
  for (const auto& part : parts) {
    if (!part) co_return;  // the next level has begun
    SoundExtensions::PlaySound(GetNode(), part->Name(), VariationMode::Normal);
    co_await Seconds(0.7f);
  }
}

void WordObjectController::ChangeLayer() const {
  auto& renderer = Require<Renderer>();
  renderer.sortingLayer = SortingLayer::Named("EnviromentLayer");
  renderer.sortingOrder = 1;
}

}  // namespace Vyx::Puzzle
