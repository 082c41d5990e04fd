// A game's icon in the menu. A tap plays the game or, after its package has failed to load, downloads it.
#pragma once

#include "launcher/loading/bundle_loader.h"

namespace Tovalinka {

enum class GameBundleStates { Default, NotLoaded, Loading, Loaded };

class GameLoader : public SceneObject {
 public:
  static void Describe(Type<GameLoader>& type);

  void OnClick();
  void OnSuccessDownload() { SetGameBundleState(GameBundleStates::Loaded); }
  void OnFailedDownload() { SetGameBundleState(GameBundleStates::NotLoaded); }
  void OnFailedPlay();

  GameBundleStates GameBundleState() const { return _gameBundleState; }
  void SetGameBundleState(GameBundleStates state);

 protected:
  void OnStart() override;

 private:
  void Play();
  void RemoveMenu();
  void Download();
  BundleLoader::Callback WhileAlive(void (GameLoader::*method)());

  Games _game = Games::Words;
  Ref<Slider> _slider;
  Ref<Node> _loaded;
  Ref<Node> _notLoaded;
  GameBundleStates _gameBundleState = GameBundleStates::Default;
  Ref<BundleLoader> _bundleLoader;
  Ref<UiControllerQuov> _uiController;
  Connection _gameOpening;
};

}  // namespace Tovalinka
