/*
 * Binds an animal's record to its node in the scene and runs what the map does with it. The
 * constructor finds the node by the record's name and keeps its anchor, ribbon and animator. Focus
 * makes the animal the active one, which the quizzes then read for their pictures and reactions,
 * and slides out its ribbon.
 */
#include "atlas/startup/animal.h"

#include <algorithm>

#include "atlas/audio/audio_manager.h"
#include "atlas/audio/music_toogle_atlas.h"
#include "atlas/startup/starter_atlas_routine.h"
#include "atlas/startup/ui.h"
#include "engine/core/type.h"
#include "engine/skeleton/skeleton_renderer.h"

namespace Atlas {

void AnimalData::Describe(Type<AnimalData>& type) {
  type.Field("name", &AnimalData::name)
      .Field("engtitle", &AnimalData::engtitle)
      .Field("rustitle", &AnimalData::rustitle)
      .Field("foods", &AnimalData::foods)
      .Field("audios", &AnimalData::audios)
      .Field("foot", &AnimalData::foot)
      .Field("happyphoto", &AnimalData::happyphoto);
}

// Members are set in the order the class declares them, and the later ones build on the earlier:
// Anchor gives Trans, Trans gives Ribbon, and Ribbon gives RibbonAnim. Reordering the fields in
// the header would break this.
Animal::Animal(const AnimalData& data)
    : Animalname(data.name),
      Audiorecords(data.audios),
      Food(data.foods),
      Foot(data.foot),
      HappyPhoto(data.happyphoto),
      Engtitle(data.engtitle),
      Rustitle(data.rustitle),
      Anchor(StarterAtlasRoutine::GetAnchor(data.name)),
      Trans(Anchor->Parent()),
      Ribbon(Trans->Find("Lenta")),
      RibbonAnim(Ribbon->Child(0).Require<Animator>()),
      FocusPoint(Anchor->Position()) {}

Ref<Animal> Animal::GetAnimalPointer(std::string_view name) {
  for (const auto& animal : StarterAtlasRoutine::AnimalBank) {
    if (animal->Animalname == name) return *animal;
  }
  return nullptr;
}

float Animal::Distance(Vec2 point) const { return Anchor ? glm::distance(Vec2(Anchor->Position()), point) : -1; }

Rect Animal::Face() const {
  constexpr std::string_view kFaceBones[] = {"eyes", "mouth"};
  constexpr float kRoom = 0.2f;
  const Node& figure = Trans->Child(0);
  // A fresh skeleton stands in its rest pose, so the animation now playing does not shift the
  // result.
  const Skeleton rest(figure.Require<SkeletonRenderer>().rig);
  const Rig& rig = rest.GetRig();
  // The box starts inside out, so the first vertex sets both corners. Vertices from (1, 2) to
  // (1.6, 2.5) end as a box from (0.8, 1.8) to (1.8, 2.7).
  Vec2 min(std::numeric_limits<float>::max()), max = -min;
  for (size_t slot = 0; slot < rig.slots.size(); ++slot) {
    const Attachment* attachment = rest.AttachmentOf(slot);
    if (!attachment || std::ranges::count(kFaceBones, rig.bones[rig.slots[slot].bone].name) == 0) continue;
    for (const Vec2 vertex : rest.WorldVertices(slot, *attachment)) {
      const Vec2 seen(figure.ToWorld(Vec3(vertex, 0)));
      min = glm::min(min, seen);
      max = glm::max(max, seen);
    }
  }
  return Rect::Between(min - kRoom, max + kRoom);
}

bool Animal::LeavesFootprints() const {
  constexpr std::string_view kSwimmers[] = {"Dolphin", "KillerWhale", "Whale", "Walrus", "Spermwhale"};
  return std::ranges::count(kSwimmers, Animalname) == 0;
}

void Animal::Focus() {
  ActiveVal = this;
  // Swimmers have no track to guess, so the button is hidden for them.
  UI::Show(UI::FootstepsButton, LeavesFootprints());
  AudioManager::StopPlay();
  MusicToogleAtlas::Instance->StartPlayback(true);
  ShowRibbon(true);
}

void Animal::ShowRibbon(bool show) {
  // A ribbon already in the wanted state is left alone, so hiding the whole bank's ribbons moves
  // only those that are out.
  if (std::exchange(RibbonVisible, show) == show) return;
  if (show) {
    RibbonAnim->Play("Lenta_go_in", 0, 0);
  } else if (RibbonAnim->CurrentState().IsName("Lenta_go_in")) {
    RibbonAnim->Play("Lenta_go_out", 0, 0);
  }
}

void Animal::OnAnimalClick() const {
  Trans->Child(0).Require<Animator>().Play("tap", 0, 0);
  AudioManager::PlayNewSfx(Audiorecords[kTapSound]);
}

}  // namespace Atlas
