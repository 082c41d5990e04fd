/*
 * Turns a plain function into an endless task on a host component, which is looked up first so
 * that later calls share its node.
 */
#include "launcher/downloader/download_loop_host.h"

#include "engine/core/log.h"
#include "engine/core/waits.h"
#include "engine/scene/scenes.h"
#include "launcher/shell/object_cross_game_saver.h"

namespace Tovalinka {

TaskHandle DownloadLoopHost::StartLoop(const std::string& hostName, std::function<void()> step) {
  Ref<DownloadLoopHost> host = FindFirst<DownloadLoopHost>();
  if (!host) {
    Node& node = Node::Create(hostName);
    node.Add<ObjectCrossGameSaver>();
    host = node.Add<DownloadLoopHost>();
  }
  return Start(*host, [host, step = std::move(step)]() -> Task<> {
    while (true) {
      // Runs ahead of the wait, so the first pass needs no extra frame.
      Guarded(host.Get(), step);
      co_await NextFrame();
    }
  });
}

}  // namespace Tovalinka
