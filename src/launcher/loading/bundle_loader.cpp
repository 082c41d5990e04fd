#include "launcher/loading/bundle_loader.h"

#include <charconv>

#include "engine/audio/mixer.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/type.h"
#include "engine/core/waits.h"
#include "engine/core/worker.h"
#include "engine/net/web.h"
#include "engine/scene/scenes.h"
#include "engine/storage/settings_store.h"
#include "launcher/downloader/url.h"
#include "launcher/loading/special_object_manager.h"
#include "launcher/localization/localization.h"
#include "launcher/shell/dont_destroy.h"
#include "launcher/shell/tovalinka_shared.h"

namespace Tovalinka {
namespace {

IDownloader& Downloader() { return SpecialObjectManager::Instance().Downloader(); }

std::string ShippedFile(const DownloadOptions& options) {
  return CurrentDevice().assetsFolder.string() + options.ShippedPath;
}

std::shared_ptr<Package> TryOpen(const std::string& path) {
  try {
    return Package::Open(path);
  } catch (const ContentError&) {
    return nullptr;
  }
}

// -1 when the server does not answer. The frame waits for it.
int PackageSizeInMb(const std::string& address) {
  WebResponse response = FetchNow({.method = "HEAD", .address = address, .timeout = 5});
  if (!response.Succeeded()) {
    LogError("{}", response.error);
    return -1;
  }
  const std::string& length = response.headers["content-length"];
  int64_t bytes = 0;
  std::from_chars(length.data(), length.data() + length.size(), bytes);
  return static_cast<int>(std::clamp<int64_t>(bytes >> 20, 0, INT32_MAX));
}

void SetShown(const Ref<Slider>& slider, bool shown) {
  if (slider) slider->GetNode().SetActive(shown);
}

// Outlives the launcher's scene. The booth of the game that failed shows the face of a package to be fetched, on the
// launcher that stands and on the one it comes back to, until a game is tapped again.
struct Visits : Service {
  std::optional<Games> mounted;
  std::optional<Games> failed;
};

// What a package that fails costs, wherever it fails. The sound tells the child that the tap was heard.
void Fail(Games game, const BundleLoader::Callback& onLoadingFailed = nullptr) {
  const DownloadOptions options = ConcreteOptions::Options(game);
  LogError("Bundle at path {} cannot be loaded.", ShippedFile(options));
  if (onLoadingFailed) onLoadingFailed();
  Settings().Delete(options.BundlePathKey);
  Use<Visits>().failed = game;
  Use<Mixer>().Play("WayBack");
}

// A package damaged beyond its first scene fails in the game, where the old scene stands: perhaps under the overlay,
// perhaps with no button on it. An exception out of the game's code, say at a damaged entry or at a step that could
// not be made, leaves it as broken. So the game goes back to the launcher by itself, once, and nothing of it runs on
// meanwhile to ask for scenes of its own.
void LeaveBrokenGame(const UiControllerQuov& ui) {
  auto& mounted = Use<Visits>().mounted;
  const std::string& scene = Use<Scenes>().CurrentName();
  // A first scene that fails keeps the launcher, and the way back is never a game's.
  if (!mounted || scene == kLauncherScene || scene == kCleanScene) return;
  Fail(*std::exchange(mounted, std::nullopt));
  DestroyUnsavedRoots({}, &ui.GetNode().Root());
  TovalinkaShared::Instance().LoaderManager()->ShowLoading();
  LoadScene(kCleanScene);
}

}  // namespace

void BundleLoader::Describe(Type<BundleLoader>& type) {
  type.Inject("DiskUtils", &BundleLoader::_diskUtils).Inject("UiControllerQuov", &BundleLoader::_uiController);
}

void BundleLoader::OnStart() {
  Downloader().CancelDownloadNotification();
  Downloader().Init();
  LogInfo("{}", _diskUtils->GetFreeSpaceInMb());
  Use<Visits>().mounted.reset();
  // The UI root lives on in the game, and goes when the game is left.
  UiControllerQuov& ui = *_uiController;
  Use<Scenes>().failed.Connect(ui, [&ui](const std::string& scene, const std::string&) {
    // The way back itself is damaged: what it does is done here instead.
    scene == kCleanScene ? ClearGameAway({}) : LeaveBrokenGame(ui);
  });
  Escaped().Connect(ui, [&ui](const Object*, const std::exception_ptr&) { LeaveBrokenGame(ui); });
}

bool BundleLoader::IsBundleLoaded(Games game) const { return Use<Visits>().failed != game; }

void BundleLoader::OnPause(bool paused) {
  if (paused) StopAllLoadings();
}

void BundleLoader::PlayGame(Games game, Callback onLoadingFailed) {
  DownloadOptions options = ConcreteOptions::Options(game);
  LogInfo("option key {}", options.BundlePathKey);
  TovalinkaShared::Instance().LoaderManager()->ShowLoading();
  LogInfo("Load game {}", EnumName(game));
  LogInfo("Load bundle path: {}, scene name:{}", ShippedFile(options), options.LoadScene);
  Use<Visits>().failed.reset();
  _starting = Start(*this, Play(game, std::move(onLoadingFailed)));
}

Task<> BundleLoader::Play(Games game, Callback onLoadingFailed) {
  const DownloadOptions options = ConcreteOptions::Options(game);
  const std::string path = ShippedFile(options);
  co_await EndOfFrame();
  if (const auto package = co_await ComputeOnWorker([path] { return TryOpen(path); })) {
    co_await EndOfFrame();
    Use<Assets>().Mount(package);
    SpecialObjectManager::Instance().MakeBundleDirty(package);
    Use<Visits>().mounted = game;
    // A scene that does load ends this task, together with the launcher's scene.
    co_await LoadSceneAsync(options.LoadScene);
    SpecialObjectManager::Instance().UnloadBundle();
  }
  Use<Visits>().mounted.reset();
  Fail(game, onLoadingFailed);
  TovalinkaShared::Instance().LoaderManager()->HideLoading();
}

void BundleLoader::LoadGameNative(Games game, Ref<Slider> slider, Callback onSuccessDownload,
                                  Callback onFailedDownload) {
  if (!IsNetworkReachable()) {
    LogWarning("No internet connection");
    return onFailedDownload();
  }
  DownloadOptions options = ConcreteOptions::Options(game);
  if (!HasSpaceFor(options.PackageAddress())) {
    ShowFailure("DOWNLOAD_DAILED_SPACE");
    return onFailedDownload();
  }
  _loadingGames.push_back({std::move(options), slider, std::move(onSuccessDownload), std::move(onFailedDownload)});
  if (_loadingGames.size() == 1) StartFirstJob();
}

bool BundleLoader::HasSpaceFor(const std::string& address) const {
  const int size = PackageSizeInMb(address);
  LogInfo("*************************BundleSize {}", size);
  const int freeSpace = _diskUtils->GetFreeSpaceInMb();
  LogInfo("*************************FreeSpace {}", freeSpace);
  return size < freeSpace;
}

void BundleLoader::StartFirstJob() {
  const Job& job = _loadingGames.front();
  job.slider->SetValue(0);
  SetShown(job.slider, true);
  const auto added = Downloader().AddDownload(job.options.PackageAddress());

  // A report that was queued before its job was cancelled still arrives, so each asks whether it is still wanted.
  const auto wanted = [self = Ref(*this)](const IDownloadFileInfo& file) { return self && self->IsRunningJob(file); };
  Downloader().DownloadSucceded = [this, wanted](IDownloadFileInfo& file, const std::string& localPath) {
    if (wanted(file)) FinishFirstJob(localPath);
  };
  Downloader().DownloadFailed = [this, wanted](IDownloadFileInfo& file, const std::string& error) {
    if (wanted(file)) FailJobs(error);
  };
  Downloader().ProgressChanged = [this, wanted](IDownloadFileInfo& file, float fraction) {
    if (wanted(file)) _loadingGames.front().slider->SetValue(fraction);
  };
  added->Start();
}

bool BundleLoader::IsRunningJob(const IDownloadFileInfo& file) const {
  return !_loadingGames.empty() && Url::Same(file.Url(), _loadingGames.front().options.PackageAddress());
}

void BundleLoader::FinishFirstJob(const std::string& localPath) {
  const Job job = std::move(_loadingGames.front());
  _loadingGames.pop_front();
  DetachFromDownloader();
  SetShown(job.slider, false);
  Settings().SetString(job.options.BundlePathKey, localPath);
  Settings().SetString(job.options.BundleVersionKey, job.options.FullVersion);
  if (!_loadingGames.empty()) StartFirstJob();
  job.onSuccess();
}

void BundleLoader::FailJobs(const std::string& error) {
  LogError("{}", error);
  StopAllLoadings();
  ShowFailure("DOWNLOAD_FAILED");
}

void BundleLoader::StopAllLoadings() {
  DetachFromDownloader();
  Downloader().StopAll();
  for (const Job& job : std::exchange(_loadingGames, {})) {
    SetShown(job.slider, false);
    job.onFailed();
  }
}

void BundleLoader::DetachFromDownloader() {
  Downloader().DownloadSucceded = nullptr;
  Downloader().DownloadFailed = nullptr;
  Downloader().ProgressChanged = nullptr;
}

void BundleLoader::ShowFailure(const std::string& messageKey) {
  _uiController->ShowSystemPopup(Localization::Get("DOWNLOAD_FAILED_HEADER"), Localization::Get(messageKey));
}

}  // namespace Tovalinka
