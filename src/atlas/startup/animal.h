// One animal of the map: the record that the scene sets, and the object that the bank builds from it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "atlas/names.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"

namespace Atlas {

struct AnimalData {
  static void Describe(Type<AnimalData>& type);

  std::string name;  // also of its node, and of its folder in the gallery
  std::shared_ptr<Sprite> engtitle;
  std::shared_ptr<Sprite> rustitle;
  std::vector<std::shared_ptr<Sprite>> foods;
  std::vector<std::shared_ptr<AudioClip>> audios;  // by Animal::Clip
  std::shared_ptr<Sprite> foot;
  std::shared_ptr<Sprite> happyphoto;
};

class Animal : public Object {
 public:
  // Places in Audiorecords. The first two are unused.
  enum Clip { kPromptRussian = 2, kPromptEnglish, kDescriptionRussian, kDescriptionEnglish, kTapSound, kClipCount };

  // Its node must be active, with the children "Anchor" and "Lenta".
  explicit Animal(const AnimalData& data);

  // Empty for a name that is no animal's.
  static Ref<Animal> GetAnimalPointer(std::string_view name);

  // In the map's plane; -1 without an anchor.
  float Distance(Vec2 point) const;
  // Where its face is drawn, on the map: its eyes and mouth as they stand at rest, with a little room around them.
  Rect Face() const;
  bool LeavesFootprints() const;

  void Focus();
  void ShowRibbon(bool show);
  void OnAnimalClick() const;

  // The one focused last, which stays so after its release.
  static inline Ref<Animal> ActiveVal;

  std::string Animalname;
  std::vector<std::shared_ptr<AudioClip>> Audiorecords;
  std::vector<std::shared_ptr<Sprite>> Food;
  std::shared_ptr<Sprite> Foot;
  std::shared_ptr<Sprite> HappyPhoto;
  std::shared_ptr<Sprite> Engtitle;
  std::shared_ptr<Sprite> Rustitle;
  Ref<Node> Anchor;
  Ref<Node> Trans;
  Ref<Node> Ribbon;
  Ref<Animator> RibbonAnim;
  Vec3 FocusPoint;
  bool RibbonVisible = false;
};

}  // namespace Atlas
