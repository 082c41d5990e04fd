// The popups' base, and those with little behaviour of their own. The back key reaches them through UiController.
#pragma once

#include "engine/ui/ui_image.h"
#include "foundation/scene_di/scene_object.h"
#include "words/names.h"

namespace Vyx::Puzzle {

class IPopup {
 public:
  virtual ~IPopup() = default;

  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void StartAnimation() = 0;
  virtual void FinishAnimation() = 0;
};

class Popup : public SceneObject, public IPopup {
 public:
  void Show() override {}
  // Lifts the block on the play field, and removes the popup.
  void Hide() override;
  void StartAnimation() override {}
  void FinishAnimation() override {}
  virtual void OnBackPressed() {}

  bool IsActived = true;
};

// Blocks the play field while it is shown.
class BlockingPopup : public Popup {
 public:
  void Show() override;
};

class MenuPopup : public Popup {};

class SettingsPopup : public BlockingPopup {};

class PuzzleLevelCompletePopup : public Popup {
 public:
  static void Describe(Type<PuzzleLevelCompletePopup>& type);

 private:
  Ref<UiImage> _imageWordPicture;
};

}  // namespace Vyx::Puzzle
