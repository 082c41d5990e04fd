/*
 * Plays a movie on a canvas of its own while the caller's task waits. MoviePlayer destroys the
 * whole tree when the movie ends, fails or is left by the back key, and that empties the reference
 * PlayMovie waits on. If the task is cancelled instead, ScopedNode's destructor removes the tree.
 */
#include "engine/video/movie_player.h"

#include <limits>

#include "engine/audio/mixer.h"
#include "engine/core/waits.h"
#include "engine/input/back_key.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/video/video_player.h"

namespace engine {
namespace {

class MoviePlayer : public VideoPlayer {
 protected:
  void OnCreate() override {
    GetRect().SetAnchors(Vec2(0), Vec2(1));
    GetRect().SetSizeDelta(Vec2(0));
    // Remembers the earlier setting, so that OnDestroy does not unmute music that was muted before
    // the movie.
    _musicWasMuted = std::exchange(Use<Mixer>().musicMuted, true);
    ended.Connect(*this, [this] { Leave(); });
    failed.Connect(*this, [this](const std::string&) { Leave(); });
    Use<BackKey>().Listen(*this, BackRank::Banner, [this] { Leave(); });
  }
  void OnDestroy() override {
    VideoPlayer::OnDestroy();
    Use<Mixer>().musicMuted = _musicWasMuted;
  }

 private:
  void Leave() const { Destroy(GetNode().Root()); }

  bool _musicWasMuted = false;
};

struct ScopedNode {
  ~ScopedNode() { Destroy(node); }

  Ref<Node> node;
};

}  // namespace

Task<> PlayMovie(std::filesystem::path file) {
  const ScopedNode screen{Node::Create("Movie")};
  KeepAcrossLoads(*screen.node);
  screen.node->Add<Canvas>().sortingLayer.rank = std::numeric_limits<int>::max();
  Node::Create("Picture", screen.node.Get()).Add<MoviePlayer>().file = std::filesystem::absolute(file);
  co_await Until([&] { return !screen.node; });
}

}  // namespace engine
