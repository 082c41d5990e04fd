// A film from its drawing to the screen.
#include "content_folder.h"
#include "engine/audio/mixer.h"
#include "engine/core/waits.h"
#include "engine/input/pointers.h"
#include "engine/render/graphics.h"
#include "engine/storage/files.h"
#include "engine/video/movie_player.h"
#include "engine/video/video_player.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// One second: a red square crosses the top of a blue picture.
struct BakedFilm : ContentFolder {
  BakedFilm() {
    Write("game/a.film.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
      <rect width="100" height="100" fill="#00f"/><g id="box"><rect width="50" height="50" fill="#f00"/></g></svg>)");
    Write("game/a.film.yaml", "{seconds: 1, sound: {tone: 440}, tracks: {box: {x: {0.3: 0, 0.6: 50}}}}");
  }
  void TestBody() override {}

  Bytes File() const { return Baked()->Read("a.ogv").value(); }
};

// The baker runs an engine of its own, so it must be done before the test's starts.
struct Film {
  const Bytes film = BakedFilm().File();
};

class Films : protected Film, public testing_support::EngineTest {
 protected:
  // Of the top left of the picture, its top right, and the bar beside it.
  static std::string Colors() {
    const Image screen = Use<Graphics>().Capture();
    std::string colors;
    for (const int x : {460, 820, 100}) {
      const Pixel pixel = screen.At(x, 540);
      colors += pixel.r > 230 && pixel.b < 25 ? 'R' : pixel.b > 230 && pixel.r < 25 ? 'B' : '.';
    }
    return colors;
  }
};

TEST_F(Films, AMoviePlaysOverEverythingWithItsSoundAndLeavesNothing) {
  WriteFile(folder.Path() / "movie", film);
  int sounds = 0;
  Use<Mixer>().started.Connect(AppLifetime(), [&](const std::string&) { ++sounds; });
  const TaskHandle movie = Start(AppLifetime(), PlayMovie(folder.Path() / "movie"));
  Wait(0.2f);
  EXPECT_EQ(Colors(), "RB.");
  EXPECT_TRUE(IsOverUi({5, 5}));
  EXPECT_TRUE(Use<Mixer>().musicMuted);
  Wait(0.7f);
  EXPECT_EQ(Colors(), "BR.");
  Wait(0.2f);
  EXPECT_FALSE(movie.IsRunning());
  EXPECT_FALSE(IsOverUi({5, 5}));
  EXPECT_FALSE(Use<Mixer>().musicMuted);
  EXPECT_EQ(sounds, 1);
}

TEST_F(Films, APlayerReportsItsEndOrItsFailureOnce) {
  Bytes damaged = film;
  damaged[film.size() - 200] ^= 1;
  Mount({}, {{"whole.ogv", film},
             {"cut.ogv", film.substr(0, film.size() - 100)},
             {"damaged.ogv", damaged},
             {"other.ogv", "....ftypmp42"}});
  std::vector<std::string> events;
  for (const std::string name : {"whole", "cut", "damaged", "other", "missing"}) {
    OpenScene("[{name: Film, VideoPlayer: " + name + "}]");
    const auto player = FindFirst<VideoPlayer>();
    player->ended.Connect(*player, [&events, name] { events.push_back(name + " ended"); });
    player->failed.Connect(*player, [&events, name](const std::string&) { events.push_back(name + " failed"); });
    Wait(1.5f);
  }
  EXPECT_THAT(events, ElementsAre("whole ended", "cut failed", "damaged failed", "other failed", "missing failed"));
}

}  // namespace
}  // namespace engine
