// Watches the centre of the view: catches the animal there and lets it go again, keeps the back key in step with the
// zoom, and in the safari gives the wanted animal its colours back.
#pragma once

#include "atlas/startup/animal.h"

namespace Atlas {

class AnimalTracker : public Component {
 public:
  static constexpr float RADIUS_INCLUDE = 1.1f;
  static constexpr float RADIUS_EXCLUDE = 1.3f;

  static void CatchAnimal(Animal& animal);
  static void ReleaseAnimal();
  // Makes the next press of the back key zoom out to the middle size, and the one after it leave the atlas.
  static void BackKeyZoomsOut();

  static inline Ref<AnimalTracker> Instance;
  static inline Ref<Animal> CatchedAnimal;

  bool FocusedOnPosing = false;  // the safari's animal shows its colours

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  static void RefreshBackKey(float size);
  static void CatchAt(Vec2 centre);
  void Reveal(Vec2 centre);
};

}  // namespace Atlas
