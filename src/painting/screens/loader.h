// Makes every change of scene inside the painting game. The first menu's loader outlives the scenes, with its screen.
#pragma once

#include "engine/core/curve.h"
#include "engine/core/task.h"
#include "engine/ui/canvas_group.h"
#include "painting/names.h"

namespace Tintwork {

class ComicsUi;

class Loader : public Component {
 public:
  static void Describe(Type<Loader>& type);
  // Empty before the first menu's first frame.
  static Ref<Loader> Registered();

  // From either of the requests below until its scene is there. Meanwhile further requests are dropped.
  bool IsLoading() const { return _loading; }

  // Behind the loading screen.
  void LoadScene(std::string sceneName);
  // Carries the comics into the menu, where the pages fly off, the final picture flies into its story's button, and the
  // new stamps show. The comics are destroyed however it ends.
  void LoadMenuWithComics(ComicsUi& comicsUi, std::string currentStageName, std::string targetPreviewFile);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  Task<> LoadBehindScreen(std::string sceneName);
  Task<> ReturnWithComics(Ref<ComicsUi> comicsUi, std::string currentStageName, std::string targetPreviewFile);

  Ref<Node> _loadingScreen;
  Ref<CanvasGroup> _canvasGroup;
  float _fadeDuration = 0.1f;
  Curve _showFadeCurve;
  Curve _hideFadeCurve;
  bool _loading = false;
  ScopedTask _flow;
};

// The loading screen's spinner.
class SystemFaderRotator : public Component {
 protected:
  void OnUpdate() override;
};

}  // namespace Tintwork
