// The atlas with its shipped content, played by touch.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "atlas/audio/music_toogle_atlas.h"
#include "atlas/map/animal_tracker.h"
#include "atlas/map/camera_controller.h"
#include "atlas/map/map_controller.h"
#include "atlas/map/view_nudge.h"
#include "atlas/minigames/minigames.h"
#include "atlas/minigames/scroll_bar_fixer.h"
#include "atlas/startup/shaders.h"
#include "atlas/startup/starter_atlas_routine.h"
#include "atlas/startup/ui.h"
#include "engine/audio/mixer.h"
#include "engine/input/gestures.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/graphics.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "launcher/localization/localization.h"
#include "launcher/menu/ui_controller_quov.h"
#include "play/bots/atlas_bot.h"
#include "play/script.h"

namespace Atlas {
namespace {

using play::AtlasBot;
using testing::ElementsAre;
using EGame = Minigames::EGame;

// Each test here runs in a session of its own that has already opened the atlas and run on for
// eight seconds. The helpers read the atlas through static state such as CameraController,
// AnimalTracker and StarterAtlasRoutine, so they tell what the latest step left there, not what a
// test set up earlier.
class AtlasTest : public testing::Test {
 protected:
  // The session is declared at the end of the class, yet it is built before this body runs, so
  // Play may use it here.
  AtlasTest() { Play("open Atlas\nwait 8"); }

  void Play(std::string_view script) { play::Play(session, script); }
  void Visit(std::string_view animal) {
    AtlasBot::Visit(session, animal);
    session.Wait(3);
  }
  // Taps the numbered answers in the order given, so Pick({0, 5, 1}) taps answer_0, then answer_5,
  // then answer_1. The numbers are places on the tray, counted from 0.
  void Pick(std::initializer_list<int> answers) {
    for (const int answer : answers) session.TapWhenFree("answer_" + std::to_string(answer));
  }
  // Counts by prefix over the session's whole output, the opening included, so "sound tap/" takes
  // in every animal's call. A test that cares only for later lines notes Lines().size() first and
  // passes it to Printed.
  auto Count(std::string_view start) const {
    return std::ranges::count_if(session.Lines(), [&](const std::string& line) { return line.starts_with(start); });
  }
  // Arranges the view at the closest zoom, this far to the right of the animal.
  void LookBeside(const Animal& animal, float distance) {
    // A glide still under way would carry the view off again, so the movement is stopped once the
    // place is set. Zoom and orthographicSize are given the same value so that they agree when the
    // frame runs, and that one step lets the atlas catch or release at the new distance.
    CameraController::CamT->SetPosition(Vec3(Vec2(animal.FocusPoint) + Vec2(distance, 0), CameraController::CAMERA_Z));
    CameraController::StopMoving();
    CameraController::Zoom = CameraController::Cam->orthographicSize = 7;
    session.Step();
  }
  // How far the view moves when a finger drags to the right.
  float DragRight() {
    // The result is signed: on the map the view goes left as the ground follows the finger, which
    // gives a negative number, while in the safari the same drag gives a positive one.
    const float before = CameraController::ViewCentre().x;
    Play("drag 0.45,0.5 0.55,0.5");
    return CameraController::ViewCentre().x - before;
  }

  // The pointer is used as it comes, so the name must be spelt as the animal's Animalname is.
  static Animal& Named(std::string_view name) { return *Animal::GetAnimalPointer(name); }
  static std::string Shown(const std::string& path) { return FindNode(path)->Require<UiImage>().sprite->name; }
  // Reads every place on the tray in order, so it has to be called while all the answers are still
  // there, before a wrong one has been tapped and taken away.
  static std::vector<std::string> AnswerPictures() {
    std::vector<std::string> pictures;
    for (int i = 0; i < Minigames::ANSWERSNUM; ++i) pictures.push_back(Shown("answer_" + std::to_string(i)));
    return pictures;
  }
  // An animal's drawing is the first child of its Trans. Whatever is not drawn with the flat
  // shader counts as coloured, and the names come in the order of the bank. On the map that is
  // every animal, in a safari at most the wanted one.
  static std::vector<std::string> AnimalsInColour() {
    std::vector<std::string> names;
    for (const auto& animal : StarterAtlasRoutine::AnimalBank) {
      const auto& shader = MaterialOf(animal->Trans->Child(0).Require<Renderer>()).shader;
      if (shader->name != kFlatShader) names.push_back(animal->Animalname);
    }
    return names;
  }
  static float MusicVolume() { return Use<Mixer>().MusicVolume(); }
  // Takes the name without its bank, "ApproveEng_1" and not "ui/ApproveEng_1". The sound must be
  // in the bank, since the result of the search is used unchecked.
  static float LengthOf(std::string_view sound) {
    const auto& bank = UI::SfxBank->at("ui");
    return bank.find(sound)->second->Length();
  }

  play::Session session;
};

Rect Union(const Rect& a, const Rect& b) {
  return Rect::Between(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}
// Where a node of the interface is seen, turned or not, in pixels.
Rect SeenAt(Node& node) { return UiRect::Of(node).ScreenBounds(); }
Rect SeenAt(const Button& button) { return SeenAt(button.GetNode()); }
// Where a rectangle of the map is seen, in pixels.
Rect SeenAt(const Rect& world) {
  const Camera& camera = *CameraController::Cam;
  return Rect::Between(Vec2(camera.WorldToScreen(Vec3(world.Min(), 0))),
                       Vec2(camera.WorldToScreen(Vec3(world.Max(), 0))));
}
// Where a touch would catch the animal.
Rect SeenAt(const Animal& animal) { return SeenAt(animal.Trans->Require<Collider>().Bounds()); }
// "Button over Animal" for each button of the atlas that hides an animal other than the caught one.
std::vector<std::string> Covered() {
  // The caught animal is left out because its own buttons come out beside it. An animal under two
  // buttons is listed twice, once for each.
  std::vector<std::string> covered;
  for (const auto& button : FindAll<Button>()) {
    for (const auto& animal : StarterAtlasRoutine::AnimalBank) {
      if (animal.get() != AnimalTracker::CatchedAnimal && SeenAt(*button).Overlaps(SeenAt(*animal))) {
        covered.push_back(button->GetNode().name + " over " + animal->Animalname);
      }
    }
  }
  return covered;
}

// "Animal under Button" for each face that a button hides.
std::vector<std::string> FacesCovered() {
  // Asks ViewNudge's own rule about the face alone, where Covered asks whether the animal's whole
  // touch area meets the button. The caught animal is not excepted here.
  std::vector<std::string> covered;
  for (const auto& button : FindAll<Button>()) {
    for (const auto& animal : StarterAtlasRoutine::AnimalBank) {
      if (ViewNudge::Hides(SeenAt(*button), SeenAt(animal->Face()))) {
        covered.push_back(animal->Animalname + " under " + button->GetNode().name);
      }
    }
  }
  return covered;
}

// Both conditions are needed: the map's buttons must be there and the opening's zoom must be over,
// or the view measured next would still be changing.
void AwaitOpening(play::Session& session) {
  session.WaitUntil("the opening's view", [] { return FindNode("MapControls") && !CameraController::Zooming; });
}

// Once it has moved or zoomed, and whatever it may ease aside after that.
void AwaitRest(play::Session& session) {
  // The view can be at rest for a moment between the end of its move and the start of its easing
  // aside. The short wait lets that easing begin, so that the second wait sees it through and a
  // face is not judged while still under a button.
  session.WaitUntil("the view to rest", CameraController::AtRest);
  session.Wait(0.1f);
  session.WaitUntil("the view to rest again", CameraController::AtRest);
}

TEST(AtlasLayoutTest, NoButtonHidesAFaceWhereTheViewRestsAfterAnAnimal) {
  for (const IVec2 size : {IVec2(1024, 768), IVec2(1280, 720), IVec2(1600, 720)}) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    // The session lives for one turn of the loop, so each size starts the atlas afresh and the
    // last one is gone before the next begins.
    play::Session session({.size = size});
    play::Play(session, "open Atlas");
    AwaitOpening(session);
    for (const auto& animal : StarterAtlasRoutine::AnimalBank) {
      AtlasBot::Visit(session, animal->Animalname);
      session.Wait(1);
      session.Back();  // the view draws back to the middle zoom, about the animal
      session.WaitUntil("the animal's release", [] { return !AnimalTracker::CatchedAnimal; });
      AwaitRest(session);
      EXPECT_EQ(CameraController::Zoom, static_cast<float>(CameraController::EZ::Mid));
      EXPECT_THAT(FacesCovered(), testing::IsEmpty()) << "back from " << animal->Animalname;
    }
  }
}

TEST(AtlasLayoutTest, NoButtonHidesAnAnimalThatCanBeCaught) {
  // One view centre for each screen size. They are compared exactly at the end, so the opening has
  // to stop at the same point of the map whatever the screen's shape.
  std::vector<Vec2> openingEnds;
  // From 4:3 by 16:10, 16:9 and 2:1 to 20:9.
  for (const IVec2 size : {IVec2(1024, 768), IVec2(1440, 900), IVec2(1280, 720), IVec2(1440, 720), IVec2(1600, 720)}) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    play::Session session({.size = size});
    play::Play(session, "open Atlas");
    AwaitOpening(session);
    EXPECT_THAT(Covered(), testing::IsEmpty()) << "where the opening ends";
    openingEnds.push_back(CameraController::ViewCentre());

    for (const auto& animal : StarterAtlasRoutine::AnimalBank) {
      CameraController::CamT->SetPosition(Vec3(Vec2(animal->FocusPoint), CameraController::CAMERA_Z));
      CameraController::StopMoving();
      CameraController::Zoom = CameraController::Cam->orthographicSize = 7;
      session.Wait(0.5f);  // while its buttons come out
      // Were the animal not caught, its buttons would not be out and Covered would have nothing of
      // interest to find. The assertion ends the whole test, the remaining sizes included.
      ASSERT_EQ(AnimalTracker::CatchedAnimal, animal.get());
      EXPECT_THAT(Covered(), testing::IsEmpty()) << "beside " << animal->Animalname;
    }
  }
  // Where the map's edge had held the view back, it would have jumped aside as the opening ended.
  EXPECT_THAT(openingEnds, testing::Each(openingEnds.front()));
}

// The safari's request is asked beside whichever animal is wanted, so none may be under it while a shot would take it.
TEST(AtlasLayoutTest, TheRequestHidesNoAnimalThatTheViewIsCloseEnoughToPhotograph) {
  for (const IVec2 size : {IVec2(1024, 768), IVec2(1280, 720), IVec2(1600, 720)}) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    play::Session session({.size = size});
    play::Play(session, "open Atlas\ntap Safari");
    // Over the first seconds of a turn: the card as it springs up, and where each animal's drawing reaches as it
    // moves, from its anchor.
    Node& request = *FindNode("Request");
    Rect card = SeenAt(request);
    std::map<std::string, Rect> reach;
    // A step lasts a sixtieth of a second, so 300 of them cover five seconds. Both the card and
    // the reach of each drawing only grow in that time, which makes the later check hold for any
    // moment of the movement.
    for (int frame = 0; frame < 300; ++frame) {
      session.Step();
      card = Union(card, Union(SeenAt(request), SeenAt(*FindNode("Request/Wanted"))));
      for (const auto& animal : StarterAtlasRoutine::AnimalBank) {
        const Rect drawn = animal->Trans->Child(0).Require<Renderer>().Bounds();
        // Kept relative to the anchor so that it can be laid anywhere later. A drawing centred at
        // (12, 5) whose anchor is at (10, 4) is kept as centred at (2, 1).
        const Rect fromAnchor = Rect::Around(drawn.Center() - Vec2(animal->Anchor->Position()), drawn.Size());
        // In the first frame the entry is made from this very rectangle, and the union below
        // changes nothing. In later frames try_emplace leaves the entry as it is and returns it to
        // be widened.
        Rect& known = reach.try_emplace(animal->Animalname, fromAnchor).first->second;
        known = Union(known, fromAnchor);
      }
    }

    std::vector<std::string> hidden;
    for (const auto& animal : StarterAtlasRoutine::AnimalBank) {
      const Vec2 anchor(animal->Anchor->Position());
      // Step -1 looks from right over the anchor. Steps 0 to 15 go round it at 22.5 degrees apart,
      // 1.99 away, just inside the distance of 2 at which a photo is taken: step 4 stands at (0,
      // 1.99). The zoom is left alone, since the safari holds it.
      for (int step = -1; step < 16; ++step) {
        const float angle = step * glm::two_pi<float>() / 16;
        const Vec2 offset = step < 0 ? Vec2(0) : 1.99f * Vec2(std::cos(angle), std::sin(angle));
        CameraController::CamT->SetPosition(Vec3(anchor + offset, CameraController::CAMERA_Z));
        CameraController::StopMoving();
        session.Step();
        // Near the map's edge the view is held back, and may be too far to take the photo.
        if (animal->Distance(CameraController::ViewCentre()) >= 2) continue;
        const Rect drawn = reach.at(animal->Animalname);
        if (SeenAt(Rect::Around(anchor + drawn.Center(), drawn.Size())).Overlaps(card)) {
          hidden.push_back(fmt::format("{} seen from {:.1f}, {:.1f}", animal->Animalname, offset.x, offset.y));
        }
      }
    }
    EXPECT_THAT(hidden, testing::IsEmpty());
  }
}

TEST(AtlasOpeningTest, FromTheStartTheHomeButtonAndTheBackKeyLeadToTheFairgroundAndDoNotCloseTheApp) {
  for (const char* way : {"back", "tap 0.056,0.1"}) {  // where the home button stands
    SCOPED_TRACE(way);
    play::Session session;
    play::Play(session, fmt::format("tap Atlas\nuntil scene Menu\nwait 0.5\n{}\nuntil scene Tovalinka", way));
    // Contains compares whole lines, so only a line that reads exactly "quit" would fail this. The
    // script has by then waited for the fairground's scene, so the whole way back is in the
    // output.
    EXPECT_THAT(session.Lines(), testing::Not(testing::Contains("quit")));
    EXPECT_TRUE(UiControllerQuov::ScreensStack().empty());
  }
}

TEST_F(AtlasTest, EveryAnimalCanBeWonAndEverySoundItAsksForExists) {
  // Noted after the fixture has opened the atlas, so the checks at the end concern only warnings
  // and errors from the playing itself.
  const size_t opened = session.Lines().size();
  for (const auto& animal : StarterAtlasRoutine::AnimalBank) {
    SCOPED_TRACE(animal->Animalname);
    EXPECT_THAT(animal->Food.size(), testing::AllOf(testing::Ge(3), testing::Le(6)));
    EXPECT_EQ(animal->Foot != nullptr, animal->LeavesFootprints());
    // A text that comes back as its own key is taken as one that has no translation.
    EXPECT_NE(Localization::Get("ATLAS_ANIMAL_" + animal->Animalname), "ATLAS_ANIMAL_" + animal->Animalname);
  }
  const auto& bank = StarterAtlasRoutine::AnimalBank;
  Play("solve " + std::to_string(bank.size()));
  // One win for the food of every animal and one more for the tracks of those that leave them: ten
  // animals of which seven leave footprints would give 17. The count starts from the session's
  // beginning, so confetti during the opening would fail it too.
  EXPECT_EQ(Count("log info Confetti"), std::ssize(bank) + std::ranges::count_if(bank, &Animal::LeavesFootprints));
  EXPECT_FALSE(session.Printed("log warning", opened));
  EXPECT_FALSE(session.Printed("log error", opened));
}

TEST_F(AtlasTest, TheMapFollowsTheFingerAndStaysInView) {
  EXPECT_LT(DragRight(), -3);
  // Three long drags ask for more than the map has to give, so the view ends against its edge. The
  // screen's corner must then lie on the map's own corner, at (-48, 31).
  for (int i = 0; i < 3; ++i) Play("drag 0.2,0.2 0.8,0.8");
  EXPECT_NEAR(CameraController::Cam->ScreenToPlane({0, 720}).x, -48, 0.1f);
  EXPECT_NEAR(CameraController::Cam->ScreenToPlane({0, 720}).y, 31, 0.1f);
}

TEST_F(AtlasTest, ZoomsWithinItsLimitsAndNotDuringAnActivity) {
  // Each row starts from the zoom that the row before it left, so their order matters. The steps
  // are 7, 11 and 14, and the last row zooms in at 7 to show that it goes no closer.
  for (const auto& [command, zoom] : std::vector<std::pair<std::string, float>>{
           {"tap ZoomOut", 14}, {"tap ZoomIn", 11}, {"pinch -0.3", 14}, {"pinch 0.4", 7}, {"tap ZoomIn", 7}}) {
    Play(command);
    EXPECT_EQ(CameraController::Zoom, zoom) << command;
  }
  // The zoom is already 7 here, so what is shown is that the pinch, which took the map from 11 to
  // 14 above, does nothing during the safari.
  Play("tap Safari\npinch -0.3");
  EXPECT_EQ(CameraController::Zoom, 7);
}

TEST_F(AtlasTest, CatchesCloseByAndLetsGoALittleFartherOut) {
  const Animal& wolf = Named("Wolf");
  // The order carries the meaning. The animal is caught somewhere between 1.12 and 1.08 but
  // released only between 1.28 and 1.32, so at 1.28 it is still held although 1.12 was too far to
  // catch it. The gap keeps a view near the limit from catching and releasing by turns.
  for (const auto& [distance, caught] : {std::pair{1.12f, false}, {1.08f, true}, {1.28f, true}, {1.32f, false}}) {
    LookBeside(wolf, distance);
    EXPECT_EQ(AnimalTracker::CatchedAnimal == &wolf, caught) << distance;
    EXPECT_EQ(wolf.RibbonVisible, caught);
    EXPECT_EQ(!FindNode("MapControls"), caught);
  }
}

TEST_F(AtlasTest, OfTwoAnimalsInRangeTheLastIsCaughtOnce) {
  Named("Hare").Trans->SetPosition(Named("Wolf").Trans->Position());
  LookBeside(Named("Wolf"), 0);
  // A second is many frames. If the two animals took the catch from each other, the wolf would be
  // heard more than once or the hare as well.
  session.Wait(1);
  EXPECT_EQ(Count("sound tap/Wolf"), 1);
  EXPECT_EQ(Count("sound tap/Hare"), 0);
}

TEST_F(AtlasTest, ADragThatStopsTheWayToATappedAnimalLetsTheViewCatchAgain) {
  // The tap on the ram starts a glide on which nothing else may be caught, and the drag breaks it
  // off. If that ban outlasted the glide, the lynx would not be caught below.
  Play("tap Ram\nwait 0.2\ndrag 0.5,0.4 0.45,0.4\nwait 3");
  LookBeside(Named("Lynx"), 0);
  EXPECT_EQ(AnimalTracker::CatchedAnimal, &Named("Lynx"));
}

TEST_F(AtlasTest, NothingIsCaughtOnTheWayToATappedAnimal) {
  // The hare is put between the wolf and the view, which starts 6 to the right, so the glide has
  // to pass it before it arrives.
  Named("Hare").Anchor->SetPosition(Named("Wolf").FocusPoint + Vec3(2.5f, 0, 0));
  LookBeside(Named("Wolf"), 6);
  Play("tap Wolf\nwait 2");
  EXPECT_EQ(Count("sound tap/Wolf"), 1);
  EXPECT_EQ(Count("sound tap/Hare"), 0);
}

TEST_F(AtlasTest, AFingerPutDownStopsTheViewEasingAsideAtOnceAndForGood) {
  AwaitOpening(session);
  // The wolf's face right under the home button, at the middle zoom.
  CameraController::Zoom = CameraController::Cam->orthographicSize = 11;
  const Camera& camera = *CameraController::Cam;
  // How far the button is from the middle of the view, in the map's units, which depends on the
  // zoom set above. Taking it from the face gives the view's place: with the button at (-15, 8)
  // from the middle and the face at (10, 5), the view goes to (25, -3) and the button lies over
  // (10, 5).
  const Vec2 button = Vec2(camera.ScreenToPlane(SeenAt(*FindNode("Home")).Center())) - CameraController::ViewCentre();
  CameraController::CamT->SetPosition(Vec3(Named("Wolf").Face().Center() - button, CameraController::CAMERA_Z));
  CameraController::StopMoving();
  session.Wait(0.5f);
  // Two places a tenth of a second apart prove that the easing is under way. Without that, a view
  // that stands still after the press would show nothing.
  const Vec2 easing = CameraController::ViewCentre();
  session.Wait(0.1f);
  ASSERT_NE(CameraController::ViewCentre(), easing) << "the view does not ease aside";

  const Vec2 empty = ScreenSize() * Vec2(0.3f, 0.5f);  // where a tap takes nothing on the map
  // A press on an animal could count as a tap and send the view gliding, so the point must be
  // clear of whatever the gestures can pick.
  ASSERT_THAT(CollidersOnScreenAt(empty, FindNode("Game")->Require<Gestures>().pickable), testing::IsEmpty());
  session.Press(empty);
  const Vec2 stopped = CameraController::ViewCentre();
  session.Wait(1);
  EXPECT_EQ(CameraController::ViewCentre(), stopped);
  session.Release();
  session.Wait(5);
  EXPECT_EQ(CameraController::ViewCentre(), stopped) << "it took up the ease again once the finger was lifted";
  // The reason to ease aside is still there, so the view stayed because of the finger and not
  // because nothing was hidden any more.
  EXPECT_THAT(FacesCovered(), testing::Contains("Wolf under Home"));
}

TEST_F(AtlasTest, TheMusicIsLowFromTheDescriptionUntilTheAnimalIsLeft) {
  Visit("Beaver");
  EXPECT_EQ(MusicVolume(), 0.1f);
  EXPECT_EQ(Shown("Dictor/Icon"), "art/button/stop");
  // Three seconds of the description have passed in Visit, so waiting its full length again is
  // sure to outlast it. The icon changes back, but the music stays low for as long as the animal
  // is held.
  session.Wait(Named("Beaver").Audiorecords[Animal::kDescriptionEnglish]->Length());
  EXPECT_EQ(Shown("Dictor/Icon"), "art/button/speak");
  EXPECT_EQ(MusicVolume(), 0.1f);
  Play("tap Back\nwait 1");
  EXPECT_EQ(MusicVolume(), 1);
}

TEST_F(AtlasTest, NothingOfItOutlivesTheScene) {
  Play("tap Safari\nwait 0.2");
  ASSERT_EQ(MusicVolume(), 0.3f);
  // The first press ends the safari and the second leaves the atlas. The music was at 0.3 for the
  // request, so a volume of 1 afterwards shows that leaving restored it.
  session.Back();
  session.Back();
  Play("until scene _CleanScene");
  EXPECT_EQ(MusicVolume(), 1);
  EXPECT_TRUE(UiControllerQuov::ScreensStack().empty());
  EXPECT_TRUE(StarterAtlasRoutine::AnimalBank.empty());

  Play("open Atlas");
  // The count runs over both openings, so exactly one such line means that the first opening did
  // not find the archive there and the second did.
  EXPECT_EQ(Count("log info The gallery's archive is already there"), 1);
}

TEST_F(AtlasTest, TheLoweredMusicIsNeverStored) {
  Visit("Beaver");
  ASSERT_EQ(MusicVolume(), 0.1f);
  Use<Mixer>().ApplyStoredSettings();  // as the next start does, even after a crash
  EXPECT_EQ(MusicVolume(), 1);
}

TEST_F(AtlasTest, TheMapTakesTouchesHoweverTheSettingsWereClosed) {
  for (const char* closing : {"tap Settings/Panel/Close", "back"}) {
    // All six pairs run in one session, so a touch block left behind by one visit would also show
    // in those that follow. A back key that went past the panel would leave the atlas, which is
    // checked first because nothing after it would make sense.
    for (const char* visit : {"tap Options\nwait 0.5", "tap Options\nwait 2",
                              "tap Safari\ntap Back\ntap Options\nwait 2"}) {  // while an activity was still ending
      Play(visit);
      Play(std::string(closing) + "\nwait 1.5");
      ASSERT_EQ(Count("scene _CleanScene"), 0) << closing << " left the atlas";
      EXPECT_FALSE(FindNode("Settings")) << closing;
      EXPECT_LT(DragRight(), -1) << visit << ", then " << closing;
    }
  }
}

TEST_F(AtlasTest, TheOpenSettingsCatchAndZoomNothing) {
  LookBeside(Named("Wolf"), 6);
  Play("tap Wolf\ntap Options");  // the glide has not arrived, and the panel has not yet switched the map off
  session.GetPlatform().Post({.kind = InputEvent::Kind::Pinch, .amount = -1});  // the wheel, over the panel
  session.Wait(3);
  EXPECT_EQ(CameraController::Zoom, 7);
  EXPECT_FALSE(AnimalTracker::CatchedAnimal);
  EXPECT_EQ(Count("sound tap/") + Count("sound about/"), 0);

  Play("tap Settings/Panel/Close\nwait 1");  // the tap was for the wolf, which is met now
  EXPECT_EQ(AnimalTracker::CatchedAnimal, &Named("Wolf"));
  EXPECT_EQ(Count("sound tap/Wolf"), 1);
}

TEST_F(AtlasTest, WithSoundsOffAnAnimalIsCaughtInSilence) {
  Play("tap Options\nwait 0.5\ntap Panel/Row/Sound\ntap Settings/Panel/Close");
  Visit("Beaver");
  EXPECT_EQ(Count("sound tap/") + Count("sound about/"), 0);
  // Makes sure that the silence comes from the setting, not from a tap that missed the switch.
  EXPECT_FALSE(Use<Mixer>().IsSoundOn());
}

TEST_F(AtlasTest, TheRibbonsAndTheVersionFollowTheLanguage) {
  // The references to the title and the version are taken once and read again after each change,
  // so the same components must be updated in place when the language changes.
  const auto& title = FindNode("Wolf/Lenta/banner/AnimalNameImage")->Require<SpriteRenderer>();
  Play("tap Options\nwait 0.5");
  const auto& version = FindNode("Settings/Panel/Version")->Require<Text>();
  EXPECT_EQ(version.text, "Version 1.0");
  Play("tap Language");
  EXPECT_EQ(title.sprite->name, "art/title/wolf_ru");
  EXPECT_EQ(version.text, "Версия 1.0");
  Play("tap Language");
  EXPECT_EQ(title.sprite->name, "art/title/wolf_en");
  EXPECT_EQ(version.text, "Version 1.0");
}

TEST_F(AtlasTest, OnlyTheThirdRightFoodWins) {
  Visit("Hare");
  session.TapWhenFree("Food");
  EXPECT_THAT(AnswerPictures(), ElementsAre("art/food/grass", "art/food/clover", "art/food/twig", "art/food/ice_cream",
                                            "art/food/doughnut", "art/food/lollipop"));
  // Places 0 to 2 hold the right foods and 3 to 5 the wrong ones, as the pictures above show. Two
  // right answers and a wrong one take the wrong one off the tray but do not win. The third right
  // one does, and the tap on 4 after it adds no second win.
  Pick({0, 5, 1});
  EXPECT_FALSE(FindNode("answer_5"));
  EXPECT_EQ(Count("log info Confetti"), 0);
  Pick({2, 4});
  EXPECT_EQ(Count("log info Confetti"), 1);
  session.Wait(4);
  EXPECT_TRUE(Minigames::IsIdle());
  EXPECT_FALSE(AnimalTracker::CatchedAnimal);
}

TEST_F(AtlasTest, AWinIsCelebratedWhileItsPraiseLastsAndLeavesNothingOverTheMap) {
  const auto bursts = FindNode("Confetti")->GetAllInChildren<ParticleSystem>(true);
  const auto paper = [&] {
    int count = 0;
    for (const auto& burst : bursts) count += burst->Count();
    return count;
  };
  Animator& tray = FindNode("Answers")->Require<Animator>();
  float shortest = 1e9f;
  for (const char* quiz : {"Food", "Tracks"}) {
    SCOPED_TRACE(quiz);
    Visit("Hare");
    session.TapWhenFree(quiz);
    const size_t asked = session.Lines().size();
    // Food is won by three right answers, tracks by one. The name is turned into a std::string so
    // that the text is compared and not the addresses of two literals.
    Pick(quiz == std::string("Food") ? std::initializer_list{0, 1, 2} : std::initializer_list{0});
    const auto praise = std::ranges::find_if(session.Lines().begin() + asked, session.Lines().end(),
                                             [](const auto& line) { return line.starts_with("sound ui/Approve"); });
    ASSERT_NE(praise, session.Lines().end());
    // Cuts the line down to the name within the bank: "sound ui/ApproveEng_1" leaves
    // "ApproveEng_1".
    const float spoken = LengthOf(praise->substr(std::string_view("sound ui/").size()));

    float celebrated = 0;
    // The celebration is timed in steps until the map's buttons are back. While the praise is
    // still sounding there must be more than 90 pieces in the air in every frame, and none once
    // the map has returned.
    while (!FindNode("MapControls")) {
      session.Step();
      celebrated += 1 / 60.f;
      if (celebrated < spoken) EXPECT_GT(paper(), 90) << celebrated;
    }
    EXPECT_GE(celebrated, spoken);
    shortest = std::min(shortest, celebrated);
    EXPECT_EQ(paper(), 0);
    EXPECT_TRUE(tray.CurrentState().IsName("Away"));
    EXPECT_FALSE(Named("Hare").RibbonVisible);
    AtlasBot::AwaitMap(session);
  }
  // Whichever praise is picked, in either language.
  for (const char* praise : {"ApproveEng_1", "ApproveEng_2", "ApproveRus_1", "ApproveRus_2"}) {
    EXPECT_LT(LengthOf(praise), shortest) << praise;
  }
}

TEST_F(AtlasTest, TheConfettiFliesClearOfTheRejoicingAnimal) {
  const auto bursts = FindNode("Confetti")->GetAllInChildren<ParticleSystem>(true);
  for (const auto& animal : StarterAtlasRoutine::AnimalBank) {
    SCOPED_TRACE(animal->Animalname);
    Visit(animal->Animalname);
    session.TapWhenFree("Food");
    Pick({0, 1, 2});
    const Renderer& figure = animal->Trans->Child(0).Require<Renderer>();
    int flying = 0;
    for (int frame = 0; !FindNode("MapControls"); ++frame) {
      // Ten seconds of frames, so that a celebration that does not end fails the test instead of
      // running on for good.
      ASSERT_LT(frame, 600) << "the map never came back";
      session.Step();
      for (const auto& burst : bursts) {
        // A burst with nothing in the air has no extent worth comparing with the animal.
        if (burst->Count() == 0) continue;
        ++flying;
        EXPECT_FALSE(burst->Bounds().Overlaps(figure.Bounds())) << burst->GetNode().name << " in frame " << frame;
      }
    }
    // Counts every burst in every frame in which it had paper flying. A low number would mean that
    // the overlap check above had hardly been made.
    EXPECT_GT(flying, 100);
    AtlasBot::AwaitMap(session);
  }
}

TEST_F(AtlasTest, AnswersTappedAfterTheWinningOneAreNotJudged) {
  for (const auto& [quiz, winning] :
       std::vector<std::pair<std::string, std::vector<int>>>{{"Food", {0, 1, 2}}, {"Tracks", {0}}}) {
    SCOPED_TRACE(quiz);
    Visit("Hare");
    session.TapWhenFree(quiz);
    for (const int answer : winning) session.TapWhenFree("answer_" + std::to_string(answer));
    const size_t won = session.Lines().size();
    // Tapped at once, without waiting for the answers to be free, because the point is to touch
    // them while they are on their way out.
    Play("tap answer_5\nwait 0.1\ntap answer_4");  // while the tray leaves
    EXPECT_FALSE(session.Printed("sound animal_high/No", won));
    // A wrong answer that is judged disappears from the tray, so its being there still is a second
    // sign that the tap was ignored.
    EXPECT_TRUE(FindNode("answer_5"));
    AtlasBot::AwaitMap(session);
  }
}

TEST_F(AtlasTest, LeftEarlyTheTrayTakesItsAnswersAlongAndTheMapsButtonsComeAsItGoes) {
  Node& panel = *FindNode("Answers");
  Animator& tray = panel.Require<Animator>();
  const auto answers = [&] {
    return std::ranges::count_if(panel.Children(), [](const auto& child) {
      return child->IsActiveSelf() && child->name.starts_with(Minigames::ANSWERPREFIX);
    });
  };
  for (const auto& [activity, way] : {std::pair{"Food", "tap Back"}, {"Gallery", "back"}}) {
    SCOPED_TRACE(activity);
    Visit("Hare");
    session.TapWhenFree(activity);
    session.Wait(2);  // as long as the way in holds touches back
    // Compared in every frame until the tray is away: answers that vanished before it had gone
    // would lower the number, and map buttons that came too early would overlap it.
    const auto shown = answers();
    Play(way);
    for (int frame = 0; !tray.CurrentState().IsName("Away"); ++frame) {
      ASSERT_LT(frame, 60) << "the tray stays";
      EXPECT_EQ(answers(), shown) << frame;
      EXPECT_FALSE(FindNode("MapControls")) << frame;
      session.Step();
    }
    session.Step();
    EXPECT_TRUE(FindNode("MapControls")) << "a frame after the tray";
    AtlasBot::AwaitMap(session);
  }
}

TEST_F(AtlasTest, AWinDoesNotCloseWhatIsStartedAfterIt) {
  Visit("Hare");
  session.TapWhenFree("Tracks");
  Pick({0});
  // The five seconds outlast the ending of the win in Tracks. Were that ending not called off by
  // the new quiz, it would close the food that was opened in the meantime.
  Play("tap Food\nwait 5");
  EXPECT_EQ(Minigames::Current, EGame::Food);

  Pick({0, 1, 2});
  Play("back\ntap Safari\nwait 5");
  EXPECT_EQ(Minigames::Current, EGame::Photocamera);
}

TEST_F(AtlasTest, AGalleryThatIsLeftAtOnceStopsLoading) {
  Visit("Hare");
  session.TapWhenFree("Gallery");
  Play("back\nwait 1");
  // The second's wait gives a load that had not been stopped time to fill in a picture.
  EXPECT_THAT(Minigames::Instance->GalleryPhotos, testing::Each(nullptr));
}

TEST_F(AtlasTest, TheCarouselWrapsRoundBySwipeAndByArrow) {
  const auto slots = [] {
    std::vector<ptrdiff_t> pictures;
    const auto& photos = Minigames::Instance->GalleryPhotos;
    for (const int slot : {1, 2, 3}) {
      // Gives the number of the photo that each of the three middle slots shows. A sprite that is
      // not among the photos would give their count, which no expected list contains.
      pictures.push_back(std::ranges::find(photos, ScrollBarFixer::gallery[slot]->sprite) - photos.begin());
    }
    return pictures;
  };
  Visit("Whale");
  EXPECT_FALSE(FindNode("Tracks"));
  session.TapWhenFree("Gallery");
  session.TapWhenFree("answer_4/Thumbnail");
  // The tapped photo, 4, stands in the middle slot with 3 before it. After it comes 0, since it is
  // the last of five, so the wrap shows at once.
  EXPECT_THAT(slots(), ElementsAre(3, 4, 0));
  Play("wait 1\ndrag 0.6,0.5 0.45,0.5\nwait 1");
  EXPECT_THAT(slots(), ElementsAre(4, 0, 1));
  Play("tap Previous\nwait 1");
  EXPECT_THAT(slots(), ElementsAre(3, 4, 0));
}

TEST_F(AtlasTest, TheSafariRevealsAndShootsOnlyTheWantedAnimalFromNearby) {
  Play("tap Safari\nwait 3");
  EXPECT_GT(DragRight(), 1);
  EXPECT_TRUE(FindNode("Map/Shade")) << "under the white shapes";
  const Animal& wanted = *Minigames::PosingAnimal;
  // As with catching, the order matters: the animal takes its colour between 2.22 and 2.18 and
  // loses it only between 2.58 and 2.62. The expected vector holds the name once or not at all, so
  // it also fails if any other animal is coloured.
  for (const auto& [distance, revealed] : {std::pair{9.f, 0}, {2.22f, 0}, {2.18f, 1}, {2.58f, 1}, {2.62f, 0}}) {
    LookBeside(wanted, distance);
    EXPECT_EQ(AnimalsInColour(), std::vector(revealed, wanted.Animalname)) << distance;
  }
  // A photo needs the view closer than the colour does, within 2. The shutter is tapped at both
  // distances, and the count adds up over them.
  for (const auto& [distance, photos] : {std::pair{2.02f, 0}, {1.98f, 1}}) {
    LookBeside(wanted, distance);
    Play("tap Shutter");
    EXPECT_EQ(Count("sound ui/PhotoShoot"), photos) << distance;
  }
  EXPECT_FALSE(FindNode("Map/Shade")) << "under the photographed animal";
  Play("back\nwait 5");  // not heard while the photo shows
  EXPECT_TRUE(Minigames::IsSafari());
  EXPECT_NE(Minigames::PosingAnimal, &wanted);
  EXPECT_TRUE(FindNode("Map/Shade")) << "in the next turn";
  Play("back");
  EXPECT_EQ(AnimalsInColour().size(), StarterAtlasRoutine::AnimalBank.size());
  EXPECT_FALSE(FindNode("Map/Shade")) << "on the map";
}

// The shade lets white shapes stand out on the snow and the ice, and leaves the painted creatures and boats afloat,
// which are no shapes to find, in their colours.
TEST_F(AtlasTest, TheSafariShadeDarkensTheGroundButNotTheShapesNorWhatFloats) {
  Play("tap Safari\nwait 3");
  Node& shade = *FindNode("Map/Shade");
  // A part of the map as it is drawn with the shade and without it, in one frame. The view stands beside it, so that
  // the viewfinder's cross is not over it.
  const auto seen = [&](const Rect& area) {
    CameraController::CamT->SetPosition(Vec3(area.Center() + Vec2(3, -1.5f), CameraController::CAMERA_Z));
    CameraController::StopMoving();
    session.Step();
    const Vec2 a(Camera::Main()->WorldToScreen(Vec3(area.Min(), 0)));
    const Vec2 b(Camera::Main()->WorldToScreen(Vec3(area.Max(), 0)));
    const PixelRect pixels = PixelRect::Nearest(Rect::Between(glm::min(a, b), glm::max(a, b)));
    // No step runs between the two captures, so nothing has moved and the shade alone can make
    // them differ. It is switched on again for the next call.
    const Image shaded = Use<Graphics>().Capture().Cropped(pixels);
    shade.SetActive(false);
    const Image plain = Use<Graphics>().Capture().Cropped(pixels);
    shade.SetActive(true);
    return std::pair(shaded, plain);
  };
  const auto unchanged = [](const std::pair<Image, Image>& seen) {
    const auto& [shaded, plain] = seen;
    size_t same = 0;
    // The share of pixels that are exactly equal: three the same out of four give 0.75. Both
    // images are cut to the same rectangle, so their pixels pair up.
    for (size_t i = 0; i < shaded.Pixels().size(); ++i) same += shaded.Pixels()[i] == plain.Pixels()[i];
    return static_cast<float>(same) / static_cast<float>(shaded.Pixels().size());
  };
  const auto brightness = [](const Image& image) {
    float sum = 0;
    // The three channels are added, not averaged, so pure white comes to 3 * 255 = 765.
    for (const Pixel pixel : image.Pixels()) sum += pixel.r + pixel.g + pixel.b;
    return sum / static_cast<float>(image.Pixels().size());
  };

  // Most of the middle of each drawing: the sea shows through only between a sail and the mast.
  for (const auto& floater : FindNode("Map")->Children()) {
    if (!floater->name.starts_with("Floater")) continue;
    const auto& drawing = floater->Require<SpriteRenderer>();
    const Rect middle = Rect::Around(drawing.Bounds().Center(), drawing.Bounds().Size() / 2.f);
    EXPECT_GT(unchanged(seen(middle)), 0.5f) << drawing.sprite->name;
  }
  const Animal& bear = Named("WhiteBear");
  // The bear must be a white shape here. Were it the wanted animal and shown in colour, the
  // brightness below would say nothing about the shade.
  ASSERT_THAT(AnimalsInColour(), testing::Not(testing::Contains("WhiteBear")));
  const Vec2 anchor(bear.Anchor->Position());
  const auto shape = seen(Rect::Around(anchor, Vec2(0.3f)));
  EXPECT_EQ(unchanged(shape), 1) << "the white bear";
  EXPECT_EQ(brightness(shape.first), 3 * 255) << "the white bear";
  const auto ice = seen(Rect::Around(anchor + Vec2(-4, 0), Vec2(0.3f)));
  EXPECT_LT(brightness(ice.first), 0.8f * brightness(ice.second)) << "the ice beside it";
}

TEST_F(AtlasTest, EveryTurnShowsSaysAndRevealsItsOwnAnimal) {
  // With every animal in one place, each turn starts beside the wanted one.
  for (const auto& animal : StarterAtlasRoutine::AnimalBank) {
    animal->Anchor->SetPosition(Vec3(CameraController::ViewCentre(), 0));
  }
  const auto turn = [&](const std::string& how, bool byPhoto) {
    SCOPED_TRACE(how);
    const Ref<Animal> before = Minigames::PosingAnimal;
    // Noted before the turn begins, so that the request found in the output belongs to this turn
    // and not to an earlier one for the same animal.
    const size_t start = session.Lines().size();
    if (byPhoto) {
      session.TapWhenFree("Shutter");
      // Relies on the next turn wanting a different animal from the one just photographed; if the
      // same were chosen again, this wait would not end.
      session.WaitUntil("the next turn", [&] { return Minigames::PosingAnimal != before; });
    } else {
      Play("tap Safari");
    }
    const Animal& wanted = *Minigames::PosingAnimal;
    if (!byPhoto) EXPECT_THAT(AnimalsInColour(), ElementsAre(wanted.Animalname));
    EXPECT_EQ(FindNode("PromptPicture")->Require<UiImage>().sprite, wanted.HappyPhoto);
    EXPECT_TRUE(session.Printed("sound wanted/en/" + wanted.Animalname, start));
  };
  turn("the first", false);
  turn("after a photo", true);
  turn("after another", true);
  // The request is cut off while it is being spoken. The turn after it must still show and name
  // its own animal, with nothing carried over from the one that was left.
  Play("back");  // in the middle of the request
  turn("on coming back", false);
}

}  // namespace
}  // namespace Atlas
