// The activities of the atlas, of which one runs at a time: the food and footprint quizzes and the gallery of a caught
// animal, and the photo safari. minigames.cpp enters and leaves them, and each has a source file of its own.
#pragma once

#include <array>
#include <functional>

#include "atlas/startup/animal.h"
#include "engine/core/enum_table.h"
#include "engine/core/task.h"
#include "engine/render/shader.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace Atlas {

class Minigames : public Component {
 public:
  enum class EGame { None, GalleryThumb, GalleryOne, Food, Steps, Photocamera };

  static constexpr const char* ANSWERPREFIX = "answer_";
  static constexpr int GALLERYNUM = 5;
  static constexpr int ANSWERSNUM = 6;

  static void Describe(Type<Minigames>& type);

  static bool IsIdle() { return Current == EGame::None; }
  static bool IsSafari() { return Current == EGame::Photocamera; }

  // Current keeps its value for a moment more, while the view draws back.
  void ExitGames(bool withZoom);
  void BackButtonWrapper() { ExitGames(true); }
  void BlockInput(float seconds);
  // The click of the answer or thumbnail that was made as number `x`.
  void GetAnswerAction(int x);

  void Food();
  void Steps();

  void GalleryPreview();
  void CloseGalleryWrapper() { CloseGallery(); }

  void PhotoCameraWrapper();
  // Starts a turn of the safari.
  void PhotoCamera();
  void PhotoHelper();
  void PressShoot();
  // Turns every animal into a flat shape, or back.
  void ReshaderForPhoto(bool on);
  static void Reshader(const Node& node, const std::shared_ptr<const Shader>& shader);

  static inline Ref<Minigames> Instance;
  static inline EGame Current = EGame::None;
  static inline Ref<Animal> PosingAnimal;  // the one to photograph

  std::array<std::shared_ptr<Sprite>, GALLERYNUM> GalleryPhotos;

 protected:
  void OnCreate() override;

 private:
  static void SetCurrent(EGame state);
  static void ShutUp();
  // Gives false when that activity already runs.
  bool SwitchTo(EGame game, int answerCount);
  void EnterMinigame();
  void BackKeyExits();
  void ReturnToMap();
  void Populate(int count);
  void AnswerCleanup();
  void ShowAnswersPanel(bool show);
  Task<> PutAwayAnswers();

  void Ask(std::string_view question, const std::vector<std::shared_ptr<Sprite>>& pictures);
  void ShuffleObjects();
  void Judge(int answer, const char* reaction, bool wins);
  void Confetti();

  Task<> LoadPhotos(std::string animal);
  void OpenPicture(int index);
  void CloseGallery();

  void ChoosePosingAnimal();
  Task<> SpeakPrompt();
  Task<> GetPhoto();
  void LeaveSafari();

  std::vector<std::shared_ptr<Sprite>> JunkFood;
  std::vector<std::shared_ptr<Sprite>> WrongFootsteps;
  Ref<Animator> ConfettiAnimator;
  Ref<Node> AnswerOrig;  // an image and a button; its children are a thumbnail's frame and its picture
  Ref<Node> AnswerContainer;
  Ref<Node> GalleryScroll;
  Ref<Node> InputBlocker;
  std::array<Ref<Node>, ANSWERSNUM> Answers;  // in the order they were made, the right ones first
  int FoodCounter = 0;                        // right picks still needed
  ScopedTask TimedLaunchRoutine;              // the end of an exit
  ScopedTask _exitAfterWin;
  ScopedTask _puttingAway;
  bool _trayUp = false;  // from the moment it is sent up or away, for the animator takes it up in its next frame
  ScopedTask _loadingPhotos;

  std::vector<Ref<Node>> WaterEnv;
  Ref<Animator> PhotoslideAnimator;
  Ref<Animator> PhotoGlow;
  Ref<Node> PhotoCameraObject;
  Ref<Node> PhotoFlash;
  Ref<Node> PhotoResult;
  Ref<Text> PhotoPrompt;
  Ref<UiImage> PromptPicture;  // shows the wanted animal beside the prompt's words
  Ref<Node> PhotoShade;        // darkens the ground under the flat shapes, which are white
  ScopedTask Talking;
  int LastRandomIndex = -1;
  bool LastPhotoReshader = false;
};

inline EnumTable<Minigames::EGame> DescribeEnum(Minigames::EGame) {
  return NamesFrom(Minigames::EGame::None, {"None", "GalleryThumb", "GalleryOne", "Food", "Steps", "Photocamera"});
}

}  // namespace Atlas
