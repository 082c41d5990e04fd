// The two quizzes: what the animal eats, and which track it leaves.
#include "atlas/audio/audio_for_animator.h"
#include "atlas/language.h"
#include "atlas/map/camera_controller.h"
#include "atlas/minigames/minigames.h"
#include "atlas/startup/ui.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/waits.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"

namespace Atlas {
namespace {

// The bursts' distance from the animal as it is drawn at the win: half the largest piece of confetti, turned on its
// corner, and as far as a drawing sways out while the animal rejoices.
constexpr float kClear = 0.6f + 0.8f;

// A copy of a taken answer shrinks away over the row, which closes up at once, so that no touch lands in a row
// that is still moving. The copy lets touches through to the answer that takes its place.
void PopOut(const Node& answer) {
  Node& copy = Instantiate(answer, answer.Parent()->Parent());
  copy.name = "Taken";
  copy.SetPosition(answer.Position());
  copy.Require<UiImage>().touchable = false;
  copy.Require<Button>().SetEnabled(false);
  TweenScale(copy, Vec3(0), 0.25f).With(Ease::InBack).OnComplete([&copy] { Destroy(copy); });
}

}  // namespace

void Minigames::Food() {
  if (!SwitchTo(EGame::Food, ANSWERSNUM)) return;
  auto pictures = Animal::ActiveVal->Food;
  while (pictures.size() < ANSWERSNUM) pictures.push_back(JunkFood.at(ANSWERSNUM - 1 - pictures.size()));
  FoodCounter = 3;
  Ask(IsRussian() ? "FoodRus" : "FoodEng", pictures);
}

void Minigames::Steps() {
  if (!SwitchTo(EGame::Steps, ANSWERSNUM)) return;
  auto pictures = WrongFootsteps;
  pictures.insert(pictures.begin(), Animal::ActiveVal->Foot);
  Ask(IsRussian() ? "FootprintRus" : "FootprintEng", pictures);
}

void Minigames::Ask(std::string_view question, const std::vector<std::shared_ptr<Sprite>>& pictures) {
  ShutUp();
  UI::TryPlayFX("ingame", question);
  EnterMinigame();
  for (int i = 0; i < ANSWERSNUM; ++i) {
    Node& answer = *Answers[i];
    for (const Ref<Node>& thumbnailPart : answer.Children()) thumbnailPart->SetActive(false);
    answer.Require<UiImage>().sprite = pictures.at(i);
    answer.Require<Button>().clicked.Connect(*this, [this, i] { GetAnswerAction(i); });
  }
  ShuffleObjects();
}

void Minigames::ShuffleObjects() {
  for (const Ref<Node>& answer : Answers) answer->SetSiblingIndex(RandomRange(0, ANSWERSNUM));
  // The others have pushed the first, which is always a right one, towards the end.
  Answers[0]->SetSiblingIndex(RandomRange(0, ANSWERSNUM - 1));
}

void Minigames::Judge(int answer, const char* reaction, bool wins) {
  Animal::ActiveVal->Trans->GetInChildren<AudioForAnimator>()->Require<Animator>().Play(reaction, 0, 0);
  PopOut(*Answers[answer]);
  Destroy(Answers[answer]);
  if (!wins) return;
  // The tray goes at once, so that the child sees the animal rejoice, and nothing is left to leave over the map.
  ShowAnswersPanel(false);
  Confetti();
  _exitAfterWin = Start(*this, After(2, [this] { ExitGames(true); }));
}

// Its two bursts go off on either side of the animal, and fly away from it.
void Minigames::Confetti() {
  LogInfo("Confetti");
  Node& confetti = ConfettiAnimator->GetNode();
  confetti.SetPosition(Vec3(CameraController::ViewCentre(), confetti.Position().z));
  const Rect drawn = Animal::ActiveVal->Trans->Child(0).Require<Renderer>().Bounds();
  for (const auto& [side, x] : {std::pair{"Left", drawn.Min().x - kClear}, {"Right", drawn.Max().x + kClear}}) {
    Node& burst = *confetti.Find(side);
    burst.SetPosition(Vec3(x, drawn.Center().y, burst.Position().z));
  }
  ConfettiAnimator->Play("small bang", 0, 0);
  UI::TryPlayFX("ui", fmt::format("Approve{}_{}", IsEnglish() ? "Eng" : "Rus", RandomRange(0, 2) + 1));
}

}  // namespace Atlas
