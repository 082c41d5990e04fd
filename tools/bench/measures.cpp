/*
 * Takes the measurements behind the benchmark's rows. ShowFirstPicture opens a real window and
 * ends the process once a picture is up, so that its caller can time the whole run. PlayFigures
 * and Growth drive the app through a Session instead, and return their figures as a line of text.
 * Frame times are in milliseconds, and frames are numbered from 1, so frame n is at index n - 1.
 */
#include "bench/measures.h"

#include <sys/resource.h>

#include <iostream>
#include <numeric>

#include "app/start.h"
#include "engine/core/clock.h"
#include "engine/core/waits.h"
#include "engine/platform/desktop_platform.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "play/bots/bot.h"
#include "play/bots/launcher_bot.h"
#include "play/inspection.h"

namespace bench {
namespace {

using namespace play;

long PeakMebibytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives this in KiB, so the shift by 10 makes it MiB.
  return usage.ru_maxrss >> 10;
}

}  // namespace

// Does not return: the process exits with 0 once the flow has given its line, or with 1 if the
// window's loop ends first.
void InWindow(bool withApp, const std::function<Task<std::string>()>& flow) {
  const TemporaryFolder folder;
  DesktopPlatform platform(VirtualPlatform::DeviceIn(folder.Path()));
  platform.device.assetsFolder = app::ShippedAssetsFolder();
  Window window("Tovalinka", platform.device.screenSize, false);
  Runtime runtime(platform);
  Use<Graphics>().ShowOn(window);
  if (withApp) app::Start();
  Start(AppLifetime(), [&]() -> Task<> {
    const std::string line = co_await flow();
    std::error_code ignored;
    // Removed by hand, because _Exit runs no destructors. For the same reason the line below has
    // to be flushed.
    std::filesystem::remove_all(folder.Path(), ignored);
    std::cout << line << '\n' << std::flush;
    std::_Exit(0);  // closing down is not part of the figure
  });
  window.Run(runtime);
  std::_Exit(1);
}

void ShowFirstPicture(bool ofTheApp) {
  // Without a display SDL draws offscreen; the last 0 leaves a driver that is already set in the
  // environment.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  InWindow(ofTheApp, [ofTheApp]() -> Task<std::string> {
    if (ofTheApp) co_await Until(IsInLauncher);
    co_await EndOfFrame();
    co_return "shown";
  });
}

std::string PlayFigures(const std::string& game, bool drawn) {
  // This comes first, since what follows works on the app that the session runs.
  Session session({.draw = drawn});
  std::vector<int64_t> loads;  // frame numbers
  Use<Scenes>().opening.Connect(session, [&](const std::string&) { loads.push_back(FrameCount()); });
  session.Wait(5);
  // Stays 0 for the launcher, where no icon is tapped, so the loop below then covers all frames
  // from the first.
  int64_t tapped = 0;
  if (game != "Launcher") {
    TapGameIcon(session, game);
    tapped = FrameCount();
    Solve(session, game == "Painting" ? 5 : 3);
  }

  const std::vector<float> all = session.TakeFrameTimes();
  // A scene's load takes its own frame, and the next one, in which its pictures are first drawn.
  std::vector<float> steady;
  // A load in frame 100 drops frames 100 and 101. Frames up to the tap are left out as well.
  for (int64_t frame = tapped + 1; frame <= std::ssize(all); ++frame) {
    if (std::ranges::count(loads, frame) + std::ranges::count(loads, frame - 1) == 0) steady.push_back(all[frame - 1]);
  }
  if (!drawn) return fmt::format("median frame {:.2f} ms", Percentile(steady, 0.5f));
  std::string figures = fmt::format("99% of frames within {:.1f} ms, longest {:.0f} ms; {} MiB at most",
                                    Percentile(steady, 0.99f), Percentile(steady, 1), PeakMebibytes());
  if (tapped == 0) return figures;
  // A frame that was computed faster than the screen's rate still stays up for a full period, so
  // it counts for at least that long.
  const auto onScreen = [](float sum, float frame) {
    return sum + std::max(frame, 1000.f / VirtualPlatform::kFrameRate);
  };
  // The sum runs from the frame of the tap to the one after the load, in which the scene is first
  // drawn. With a tap at 300 and a load at 340, it takes frames 300 to 341. The call to at throws
  // if fewer than two openings were recorded.
  const float opening = std::accumulate(all.begin() + tapped - 1, all.begin() + loads.at(1) + 1, 0.f, onScreen);
  return fmt::format("{}; {:.2f} s from tap to first scene", figures, opening / 1000);
}

std::string Growth(int rounds) {
  Session session;
  const auto visitAll = [&] {
    for (const char* game : {"Painting", "Math", "Words", "WordsEng", "Atlas"}) {
      Open(session, game);
      Use<Graphics>().Capture();
      Leave(session);
    }
    session.Wait(3);
    session.Forget();
  };
  visitAll();  // twice, so that the rating dialog has come and gone
  visitAll();
  // The baselines are taken after the two visits above, so what is loaded once and kept does not
  // count as growth.
  const double memory = ResidentMebibytes();
  const int nodes = CountNodes();
  const int textures = Texture::Count();
  for (int round = 0; round < rounds; ++round) visitAll();
  return fmt::format("{:+.1f} MiB, {:+} nodes, {:+} textures", ResidentMebibytes() - memory, CountNodes() - nodes,
                     Texture::Count() - textures);
}

std::string ShippedSize() {
  const auto assets = app::ShippedAssetsFolder();
  // The program is expected in "bin", beside the assets folder.
  auto bytes = file_size(assets.parent_path() / "bin/tovalinka");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
    if (entry.is_regular_file()) bytes += entry.file_size();
  }
  // These are decimal megabytes, unlike the MiB of the memory figures.
  return fmt::format("{:.0f} MB", static_cast<double>(bytes) / 1e6);
}

}  // namespace bench
