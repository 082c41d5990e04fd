// A progress bar that creeps on while a scene loads. Its values are per cent.
#pragma once

#include <string>

#include "engine/core/task.h"
#include "engine/ui/slider.h"
#include "words/names.h"

namespace Vyx::Puzzle {

class LoaderScroll : public Component {
 public:
  static void Describe(Type<LoaderScroll>& type);

  // Fills the bar, and ends once that has been seen.
  Task<> OnWalkEnd() const;

 protected:
  void OnEnable() override { _sloderScroller = Start(*this, Creep()); }
  void OnDisable() override { _sloderScroller.Cancel(); }
  void OnSceneLoaded(const std::string& scene) override;

 private:
  int Percent() const;
  void SetPercent(int value) const;
  Task<> Creep() const;

  Ref<Slider> _slider;
  int _frameDelay = 2;
  int _repeatDelay = 2;
  int _sceneLoadValie = 60;
  int _maxLoadValue = 80;
  int _maxSliderValue = 100;
  int _sliderStap = 10;
  std::string _loadedScene = "LevelScene";
  ScopedTask _sloderScroller;
};

}  // namespace Vyx::Puzzle
