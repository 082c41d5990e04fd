#include "atlas/startup/starter_atlas_routine.h"

#include "atlas/language.h"
#include "engine/core/type.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"

namespace Atlas {

void StarterAtlasRoutine::Describe(Type<StarterAtlasRoutine>& type) {
  type.Field("_animals", &StarterAtlasRoutine::_animals).Check(&StarterAtlasRoutine::CheckAnimals);
}

void StarterAtlasRoutine::CheckAnimals(Reader&) {
  if (GetNode().ChildCount() != _animals.size()) throw ContentError("each animal needs one record and one node");
  for (size_t i = 0; i < _animals.size(); ++i) {
    const AnimalData& data = _animals[i];
    if (GetNode().Child(i).name != data.name) throw ContentError(data.name + ": its node is out of order");
    if (data.audios.size() < Animal::kClipCount) throw ContentError(data.name + ": it lacks voice clips");
  }
}

Ref<Node> StarterAtlasRoutine::GetAnchor(std::string_view name) {
  const Ref<Node> animal = FindNode(name);
  return animal ? animal->Find("Anchor") : nullptr;
}

void StarterAtlasRoutine::SetSpritesLang() {
  const bool russian = IsRussian();
  for (size_t i = 0; i < AnimalsRoot->ChildCount(); ++i) {
    const Animal& animal = *AnimalBank.at(i);
    const Ref<Node> title = AnimalsRoot->Child(i).Find("Lenta/banner/AnimalNameImage");
    title->Require<SpriteRenderer>().sprite = russian ? animal.Rustitle : animal.Engtitle;
  }
}

void StarterAtlasRoutine::OnStart() {
  AnimalsRoot = GetNode();
  for (const AnimalData& data : _animals) AnimalBank.push_back(std::make_unique<Animal>(data));
  SetSpritesLang();
}

void StarterAtlasRoutine::Forget() {
  AnimalBank.clear();
  AnimalsRoot = nullptr;
}

}  // namespace Atlas
