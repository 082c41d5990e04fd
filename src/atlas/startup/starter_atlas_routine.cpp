/*
 * Builds the bank of animals from the scene's records and shows their names in the current
 * language. When content is checked, CheckAnimals makes sure that records and child nodes match
 * one to one, and CheckReach that the camera can centre on each anchor. OnStart then fills the
 * bank in the records' order, which SetSpritesLang relies on, and Forget empties it.
 */
#include "atlas/startup/starter_atlas_routine.h"

#include "atlas/language.h"
#include "atlas/map/camera_controller.h"
#include "engine/core/type.h"
#include "engine/platform/graphics_context.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"

namespace Atlas {

void StarterAtlasRoutine::Describe(Type<StarterAtlasRoutine>& type) {
  type.Field("_animals", &StarterAtlasRoutine::_animals).Check(&StarterAtlasRoutine::CheckAnimals);
}

void StarterAtlasRoutine::CheckAnimals(Reader& reader) {
  if (GetNode().ChildCount() != _animals.size()) throw ContentError("each animal needs one record and one node");
  for (size_t i = 0; i < _animals.size(); ++i) {
    const AnimalData& data = _animals[i];
    // The order matters because SetSpritesLang pairs child i with bank entry i, and a swap would
    // put a wrong name on a ribbon.
    if (GetNode().Child(i).name != data.name) throw ContentError(data.name + ": its node is out of order");
    // The tap sound has the last place, 6, so at least seven clips are needed.
    if (data.audios.size() < Animal::kClipCount) throw ContentError(data.name + ": it lacks voice clips");
    if (!GetNode().Child(i).Find("Anchor")) throw ContentError(data.name + ": it has no Anchor");
  }
  // Comes after the loop, since it uses each Anchor without testing for it.
  CheckReach(reader);
}

// Catching an animal brings the view as close as it comes and centres it on the anchor, on every screen.
void StarterAtlasRoutine::CheckReach(const Reader& reader) const {
  Ref<CameraController> camera;
  for (const auto& root : reader.roots) {
    if ((camera = root->GetInChildren<CameraController>(true))) break;
  }
  // Without a camera or a map there are no limits to compare with, so the check is passed over.
  if (!camera || !camera->Map) return;
  const auto [lowest, highest] = CameraController::CentreLimits(
      camera->Map->Bounds(), static_cast<float>(CameraController::EZ::Max), kWidestScreen);
  for (size_t i = 0; i < _animals.size(); ++i) {
    const Vec2 anchor = GetNode().Child(i).Find("Anchor")->Position();
    // One coordinate outside is enough to fail, and the edge itself is allowed: with limits (-10,
    // -5) and (10, 5), an anchor at (10.5, 0) is refused and one at (10, 5) passes.
    if (glm::any(glm::lessThan(anchor, lowest)) || glm::any(glm::greaterThan(anchor, highest))) {
      throw ContentError(
          fmt::format("{}: the view cannot centre its anchor at ({:.4g}, {:.4g}), which must lie within "
                      "({:.4g}, {:.4g}) and ({:.4g}, {:.4g})",
                      _animals[i].name, anchor.x, anchor.y, lowest.x, lowest.y, highest.x, highest.y));
    }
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
  // Adds to whatever the shared bank holds, so Forget has to run before another start.
  for (const AnimalData& data : _animals) AnimalBank.push_back(std::make_unique<Animal>(data));
  // Needs both the root and the full bank, so it comes last.
  SetSpritesLang();
}

void StarterAtlasRoutine::Forget() {
  AnimalBank.clear();
  AnimalsRoot = nullptr;
}

}  // namespace Atlas
