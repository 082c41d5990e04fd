// tovalinka: the app in a window.
#include <CLI/CLI.hpp>

#include "app/doorbell.h"
#include "app/program.h"
#include "app/start.h"
#include "engine/core/runtime.h"
#include "engine/platform/desktop_device.h"
#include "engine/platform/desktop_platform.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/storage/data_folder_claim.h"

namespace {

using namespace engine;

constexpr auto kName = "tovalinka";

struct Options {
  DesktopChoices desktop{.appName = "tovalinka"};
  std::filesystem::path assetsFolder = app::ShippedAssetsFolder();
  std::optional<IVec2> size;
  bool fullscreen = false;
};

// A child who clicks the icon twice sees the window that is already open.
std::optional<DataFolderClaim> Claim(const std::filesystem::path& folder) {
  // Only a folder in use is handled here; whatever else goes wrong passes on to main. The ring may
  // hold the caller for up to Doorbell::kPatience, three seconds, and the program ends either way,
  // since the error is thrown again with the outcome added.
  try {
    return std::make_optional<DataFolderClaim>(folder);
  } catch (const DataFolderInUse& error) {
    const bool heard = app::Doorbell::Ring(folder);
    throw DataFolderInUse(fmt::format("{}, {}", error.what(),
                                      heard ? "and its window was brought to the front" : "and it does not answer"));
  }
}

// These locals are destroyed in reverse, and that order matters: the runtime goes first, then the
// bell, whose thread calls into the window, then the window, and the claim outlives all three.
void Play(const Options& options) {
  DesktopPlatform platform(DesktopDevice(options.desktop));
  const auto claim = Claim(platform.device.dataFolder);
  Window window("Tovalinka", options.size, options.fullscreen);
  const app::Doorbell doorbell(platform.device.dataFolder, [&window] { window.AskToRaise(); });
  // The screen's size can be asked for only once the window exists, and the platform must be
  // complete before the runtime is built on it.
  platform.device.screenSize = window.ScreenSize();
  platform.device.assetsFolder = options.assetsFolder;

  Runtime runtime(platform);
  Use<Graphics>().ShowOn(window);
  app::Start();
  window.Run(runtime);
}

int Run(int argc, char** argv) {
  Options options;
  CLI::App flags("Tovalinka: learning games for children of three to seven.");
  // A malformed size throws std::invalid_argument from inside the parse: "50x50" is below the
  // least side of 64, so it ends below with status 2.
  flags.add_option_function<std::string>(
      "--size", [&](const std::string& text) { options.size = app::ParseScreenSize(text); },
      "The screen, as WIDTHxHEIGHT; 1280x720 by default");
  flags.add_flag("--fullscreen", options.fullscreen, "Fill the display");
  flags.add_option("--data-dir", options.desktop.dataFolder, "Keep progress, pictures and the cache in this folder");
  flags.add_option("--config", options.desktop.settingsFile, "The settings file")->check(CLI::ExistingFile);
  flags.add_option("--assets", options.assetsFolder, "The folder of the shipped packages")
      ->check(CLI::ExistingDirectory);
  try {
    // A request for help arrives as CLI::Success, which is itself a std::exception, so it has to
    // be caught first.
    flags.parse(argc, argv);
  } catch (const CLI::Success& help) {
    return flags.exit(help);
  } catch (const std::exception& error) {
    return app::Complain(kName, error, app::kBadInput);
  }
  Play(options);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    return app::Complain(kName, error, app::kFailed);
  }
}
