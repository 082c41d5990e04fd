/*
 * Plays the atlas with drags and taps, and reads the game's state to know when the next move may
 * come. Solve backs out to the map, then visits an animal anew before its quizzes and its gallery,
 * since these return through AwaitMap, which holds only when no animal is caught. One drag loop,
 * BringToCentre, serves both the map and the safari, with opposite signs.
 */
#include "play/bots/atlas_bot.h"

#include "atlas/map/animal_tracker.h"
#include "atlas/map/camera_controller.h"
#include "atlas/map/map_controller.h"
#include "atlas/minigames/minigames.h"
#include "atlas/minigames/scroll_bar_fixer.h"
#include "atlas/startup/logo_watchdog.h"
#include "atlas/startup/starter_atlas_routine.h"
#include "engine/core/runtime.h"

namespace play {
namespace {

using namespace Atlas;

// From the screen's centre to where the animal is seen, in pixels.
Vec2 OffsetOf(const Animal& animal) {
  return Vec2(CameraController::Cam->WorldToScreen(animal.Anchor->Position())) - ScreenSize() / 2.f;
}

// Drags until the animal is within this share of the screen from its centre.
// `sense` is 1 when the view follows the finger.
void BringToCentre(Session& session, const Animal& animal, float share, float sense) {
  constexpr int kMostDrags = 40;
  const Vec2 centre = ScreenSize() / 2.f;
  // Both axes must be within the share: on a screen of 1000 by 600, 0.3 allows 300 pixels sideways
  // and 180 up or down. The offset is measured again after a drag, so a drag that falls short is
  // made up for by the next.
  for (int drags = 0; glm::any(glm::greaterThan(glm::abs(OffsetOf(animal)), ScreenSize() * share)); ++drags) {
    if (drags == kMostDrags) throw Failure(animal.Animalname + " cannot be reached");
    // MoveTowards caps the stroke: at a height of 600, an offset of 500 gives a stroke of 330
    // pixels. A smaller offset is dragged in full.
    const Vec2 stroke = MoveTowards(Vec2(0), OffsetOf(animal) * sense, ScreenSize().y * 0.55f);
    // Centring the stroke keeps both its ends within 0.275 of the screen's height from the middle.
    session.Press(centre - stroke / 2.f);
    session.Slide(centre + stroke / 2.f, 0.2f);
    session.Wait(0.3f);  // the camera stops where it is when the finger lifts
    session.Release();
    session.Step();
  }
}

// Expects the animal to be caught already. Three right answers mean the buttons with the suffixes
// 0, 1 and 2, tapped in that order.
void Win(Session& session, std::string_view quiz, int rightAnswers) {
  session.TapWhenFree(quiz);
  for (int i = 0; i < rightAnswers; ++i) session.TapWhenFree(Minigames::ANSWERPREFIX + std::to_string(i));
  AtlasBot::AwaitMap(session);
}

void BrowseGallery(Session& session) {
  session.TapWhenFree("Gallery");
  session.TapWhenFree("answer_0/Thumbnail");
  for (const auto& photo : Minigames::Instance->GalleryPhotos) {
    if (!photo) throw Failure("the gallery of " + Animal::ActiveVal->Animalname + " lacks a picture");
  }
  session.TapWhenFree("Next");
  // The number starts at 0, so 1 shows that the tap on Next took effect before the picture is
  // closed.
  session.WaitUntil("the next picture", [] { return ScrollBarFixer::StoreNumber == 1; });
  session.TapWhenFree("ClosePicture");
  session.TapWhenFree("Back");
  AtlasBot::AwaitMap(session);
}

void TakePhoto(Session& session) {
  session.TapWhenFree("Safari");
  AtlasBot::Aim(session);
  // Remembered before the shutter, because the next turn is recognised by a different posing
  // animal.
  const Ref<Animal> wanted = Minigames::PosingAnimal;
  session.TapWhenFree("Shutter");
  session.WaitUntil("the safari's next turn", [&] { return Minigames::PosingAnimal != wanted; });
  session.TapWhenFree("Back");
  AtlasBot::AwaitMap(session);
}

}  // namespace

bool AtlasBot::IsRunning() const { return static_cast<bool>(Minigames::Instance); }

void AtlasBot::AwaitReady(Session& session) {
  session.WaitUntil("the opening's end", [] { return !FindFirst<LogoWatchdog>(); });
  session.Step(2);
}

void AtlasBot::AwaitMap(Session& session) {
  session.WaitUntil("the map", [] {
    return Minigames::IsIdle() && !AnimalTracker::CatchedAnimal && !FindNode("InputBlocker") &&
           MapController::Instance->GestureInput().IsEnabled();
  });
}

void AtlasBot::Visit(Session& session, std::string_view animal) {
  const Ref<Animal> wanted = Animal::GetAnimalPointer(animal);
  BringToCentre(session, *wanted, 0.3f, -1);
  // The animal may still be up to 0.3 of the screen off centre, so the tap goes to where it is
  // seen.
  session.Tap(ScreenSize() / 2.f + OffsetOf(*wanted));
  session.WaitUntil("the animal to be caught", [&] { return AnimalTracker::CatchedAnimal == wanted; });
}

void AtlasBot::Aim(Session& session) {
  // While the camera zooms, the animal's place on the screen shifts and the drags would be
  // measured wrongly.
  session.WaitUntil("the viewfinder", [] { return FindNode("Viewfinder") && !CameraController::Zooming; });
  BringToCentre(session, *Minigames::PosingAnimal, 0.05f, 1);
}

void AtlasBot::Solve(Session& session, int rounds) {
  AwaitReady(session);
  // Open settings count as not being on the map, even if the map's controls are there.
  while (!FindNode("MapControls") || FindNode("Settings")) {
    StepBack(session);
    session.Wait(2);
  }
  AwaitMap(session);

  const auto& bank = StarterAtlasRoutine::AnimalBank;
  const auto last = std::ranges::find_if(bank, [](const auto& animal) { return Animal::ActiveVal == animal.get(); });
  // Goes on after the active animal: if it has index 2, the first round takes index 3. After the
  // last one, the remainder below wraps round to 0, which is also the start when none is active.
  size_t next = last == bank.end() ? 0 : last - bank.begin() + 1;
  for (int round = 0; round < rounds; ++round) {
    const Animal& animal = *bank[next++ % bank.size()];
    Visit(session, animal.Animalname);
    Win(session, "Food", 3);
    if (animal.LeavesFootprints()) {
      Visit(session, animal.Animalname);
      Win(session, "Tracks", 1);
    }
    Visit(session, animal.Animalname);
    BrowseGallery(session);
    TakePhoto(session);
  }
}

void AtlasBot::StepBack(Session& session) {
  AwaitReady(session);  // during the opening, the back key would close the app
  if (FindNode("Settings")) return session.TapWhenFree("Settings/Panel/Close");
  session.Back();
  session.Wait(1);
}

}  // namespace play
