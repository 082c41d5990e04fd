// Plays a game from the package that ships with the app, and downloads packages one at a time.
#pragma once

#include <deque>
#include <functional>

#include "engine/core/task.h"
#include "engine/ui/slider.h"
#include "launcher/downloader/downloader.h"
#include "launcher/loading/disk_utils.h"
#include "launcher/loading/download_options.h"
#include "launcher/menu/ui_controller_quov.h"

namespace Tovalinka {

class BundleLoader : public SceneObject {
 public:
  using Callback = std::function<void()>;

  static void Describe(Type<BundleLoader>& type);

  // Replaces the launcher's scene with the game's, behind the loading overlay. When that fails the launcher stays;
  // when a later scene of the game fails, the game goes back to the launcher.
  void PlayGame(Games game, Callback onLoadingFailed);
  bool IsStartingGame() const { return _starting.IsRunning(); }
  // Every package ships with the app. It is not loaded when it failed, until a game is tapped again.
  bool IsBundleLoaded(Games game) const;

  // Exactly one of the two callbacks is called, possibly at once.
  void LoadGameNative(Games game, Ref<Slider> slider, Callback onSuccessDownload, Callback onFailedDownload);
  void StopAllLoadings();

 protected:
  void OnStart() override;
  void OnPause(bool paused) override;
  void OnQuit() override { StopAllLoadings(); }
  void OnDestroy() override { DetachFromDownloader(); }

 private:
  struct Job {
    DownloadOptions options;
    Ref<Slider> slider;
    Callback onSuccess;
    Callback onFailed;
  };

  Task<> Play(Games game, Callback onLoadingFailed);
  bool HasSpaceFor(const std::string& address) const;
  void StartFirstJob();
  bool IsRunningJob(const IDownloadFileInfo& file) const;
  void FinishFirstJob(const std::string& localPath);
  void FailJobs(const std::string& error);
  void DetachFromDownloader();
  void ShowFailure(const std::string& messageKey);

  Ref<IDiskUtils> _diskUtils;
  Ref<UiControllerQuov> _uiController;
  std::deque<Job> _loadingGames;  // the first is running
  TaskHandle _starting;
};

}  // namespace Tovalinka
