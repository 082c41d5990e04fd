/*
 * Moves a slider towards full while a scene loads. Creep adds a step at intervals up to a limit,
 * the awaited scene lifts the bar to a minimum, and OnWalkEnd fills it. The slider itself holds
 * the progress, so there is no second counter to keep in step.
 */
#include "words/word_ui/loader_scroll.h"

#include "engine/core/type.h"
#include "engine/core/waits.h"

namespace Vyx::Puzzle {

void LoaderScroll::Describe(Type<LoaderScroll>& type) {
  type.Field("_slider", &LoaderScroll::_slider)
      .Field("_frameDelay", &LoaderScroll::_frameDelay)
      .Field("_repeatDelay", &LoaderScroll::_repeatDelay)
      .Field("_sceneLoadValie", &LoaderScroll::_sceneLoadValie)
      .Field("_maxLoadValue", &LoaderScroll::_maxLoadValue)
      .Field("_maxSliderValue", &LoaderScroll::_maxSliderValue)
      .Field("_sliderStap", &LoaderScroll::_sliderStap)
      .Field("_loadedScene", &LoaderScroll::_loadedScene);
}

// Rounds rather than cuts off, so that a product just below a whole number does not lose a per
// cent.
int LoaderScroll::Percent() const {
  return static_cast<int>(std::lround(_slider->GetValue() * static_cast<float>(_maxSliderValue)));
}

void LoaderScroll::SetPercent(int value) const {
  _slider->SetValue(static_cast<float>(value) / static_cast<float>(_maxSliderValue));
}

Task<> LoaderScroll::Creep() const {
  while (true) {
    // The limit is tested before the step, so the bar can pass it: from 75 a step of 10 leads to
    // 85, and there it stops.
    if (Percent() < _maxLoadValue) SetPercent(Percent() + _sliderStap);
    co_await Seconds(static_cast<float>(_repeatDelay));
  }
}

void LoaderScroll::OnSceneLoaded(const std::string& scene) {
  // The larger value wins, so a bar that has crept to 70 does not fall back to 60.
  if (scene == _loadedScene) SetPercent(std::max(Percent(), _sceneLoadValie));
}

Task<> LoaderScroll::OnWalkEnd() const {
  // With the default values full lies above the limit of Creep, which therefore adds nothing more.
  SetPercent(_maxSliderValue);
  co_await Frames(_frameDelay);
}

}  // namespace Vyx::Puzzle
